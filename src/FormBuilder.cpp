// Makes the window's components from its layout, with every setting, in the stacking order.
#include "src/FormLayout.h"
#include "src/JFET.h"

#include "resources/Resources.h"

#include <cassert>

namespace jfet {

namespace {

// The choice has two branches only: Circuit gets the circuit picture and every other value gets
// the characteristics, so a third Picture enumerator would need its own branch here.
const components::RunLengthBitmap& BuiltInPicture(layout::Picture picture) {
    return picture == layout::Picture::Circuit ? resources::circuitPicture()
                                               : resources::characteristicsPicture();
}

// The label font: bold, 16 pixels high, in the window-text colour.
components::TFont LabelFont() {
    // The font holds the address of the glyph resource, so that object has to outlive the labels
    // that use it.
    components::TFont font;
    font.Color = components::clWindowText;
    font.Glyphs = &resources::labelFont();
    return font;
}

} // namespace

void TForm1::CreateComponentsFromLayout() {
    const layout::WindowLayout& window = layout::Window();
    Caption = window.caption;
    DesignedBounds = window.outerBounds;
    Color = components::clWhite;

    // The panel comes before the other controls because the paint boxes and labels below read its
    // colour, and every control is inserted into it at the end.
    Panel1 = CreatePanel("Panel1");
    Panel1->Color = components::clWhite;
    Panel1->SetBounds(window.panelBounds);

    // The timer is created stopped; the interval from the layout is only its starting pace.
    Timer1 = CreateComponent<TTimer>("Timer1", *this);
    Timer1->SetEnabled(false);
    Timer1->SetInterval(window.timerInterval);
    Timer1->OnTimer = [this](TObject* sender) { cas(sender); };

    for (const layout::ImageLayout& entry : layout::Images()) {
        // The chained assignment also stores the new control in the form's own member, so later
        // code can reach Image1 by field as well as by name.
        TImage* image = this->*entry.field = CreateComponent<TImage>(entry.name);
        image->SetBounds(entry.bounds);
        image->SetPicture(BuiltInPicture(entry.picture));
    }
    for (const layout::PaintBoxLayout& entry : layout::PaintBoxes()) {
        TPaintBox* box = this->*entry.field = CreateComponent<TPaintBox>(entry.name, *this);
        box->SetBounds(entry.bounds);
        box->Font = Font;
        box->Color = Panel1->Color;
        box->KeepDrawing = entry.keepDrawing;
        // The handler is copied out of the table entry as a member pointer and called on the
        // captured form, so the form must outlive the paint box's event.
        box->OnPaint = [this, handler = entry.onPaint](TObject* sender) { (this->*handler)(sender); };
    }
    for (const layout::LabelLayout& entry : layout::Labels()) {
        TLabel* label = this->*entry.field = CreateComponent<TLabel>(entry.name);
        label->SetBounds({entry.position.X, entry.position.Y, 0, 0});
        label->Color = Panel1->Color;
        label->SetFont(LabelFont());
        label->SetCaption(entry.caption);
    }
    for (const layout::ShapeLayout& entry : layout::Shapes()) {
        TShape* shape = this->*entry.field = CreateComponent<TShape>(entry.name);
        shape->SetBounds(entry.bounds);
        shape->Shape = entry.kind;
        shape->Brush.Color = entry.color;
        shape->Pen.Color = entry.color;
    }
    for (const layout::UpDownLayout& entry : layout::UpDowns()) {
        TUpDown* upDown = this->*entry.field = CreateComponent<TUpDown>(entry.name, *this);
        upDown->SetBounds(entry.bounds);
        upDown->Min = 0;
        upDown->Max = entry.max;
        upDown->Increment = 1;
        // The keyboard reaches both up-downs, in the layout's TabOrder.
        upDown->TabStop = true;
        upDown->SetTabOrder(entry.tabOrder);
        upDown->OnClick = [this, handler = entry.onClick](TObject* sender, TUDBtnType button) {
            (this->*handler)(sender, button);
        };
    }

    // This needs a second pass: the up-downs are created after the labels, so their fields were
    // not yet set in the label loop. Label2, for example, gets UpDown2 as its FocusControl here.
    for (const layout::LabelLayout& entry : layout::Labels())
        if (entry.readoutOf)
            (this->*entry.field)->FocusControl = this->*entry.readoutOf;
    Texts = &m_texts;

    // Insertion follows the list, bottom control first. Each name must equal one given to
    // CreateComponent above, and a control left out of the list is created but not put on the
    // panel by this loop.
    for (std::string_view name : layout::StackingOrder()) {
        components::TComponent* component = FindComponent(name);
        auto* control = component ? component->AsControl() : nullptr;
        assert(control && "the stacking order names a control the layout does not have");
        Panel1->InsertControl(*control);
    }
    // The up-downs are windowed controls, so they take a separate insertion call and have no place
    // in the stacking list.
    for (const layout::UpDownLayout& entry : layout::UpDowns())
        Panel1->InsertWindowedControl(*(this->*entry.field));

    OnCreate = [this](TObject* sender) { FormCreate(sender); };
}

} // namespace jfet
