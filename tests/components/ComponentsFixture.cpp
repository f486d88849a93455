/*
 * Builds the window that component tests draw on and checks what was painted there. Each Add
 * method makes a component under a fresh name, sets it up and, except for the timer, inserts it
 * into the client panel, where later controls lie above earlier ones. A test usually adds its
 * controls, calls Show for one full paint, then changes something and compares the frame or
 * Presented with what it expects. When it ends, TearDown checks that the panel's border still has
 * the panel's colour.
 */
#include "ComponentsFixture.h"

namespace components_test {

using namespace components;

Bitmap SolidBitmap(int width, int height, TColor color) {
    return Bitmap(width, height, color);
}

TestForm::TestForm(TApplication& application) : TForm(application) {
    Caption = "Test";
    TPanel* panel = CreatePanel("Panel1");
    panel->Color = clWhite;
    panel->SetBounds({0, 0, kWidth, kHeight});
}

// One counter serves all kinds, so an image followed by a shape are named "Image1" and "Shape2",
// and no number is used twice in a form.
std::string TestForm::NextName(std::string_view kind) {
    return std::string(kind) + std::to_string(++m_made);
}

TImage* TestForm::AddImage(const Rect& bounds, Bitmap picture) {
    auto* image = CreateComponent<TImage>(NextName("Image"));
    image->SetBounds(bounds);
    image->SetPicture(std::move(picture));
    ClientPanel()->InsertControl(*image);
    return image;
}

TShape* TestForm::AddShape(const Rect& bounds, TColor color, TShapeType kind) {
    return AddShape(bounds, color, color, kind);
}

TShape* TestForm::AddShape(const Rect& bounds, TColor pen, TColor brush, TShapeType kind) {
    auto* shape = CreateComponent<TShape>(NextName("Shape"));
    shape->SetBounds(bounds);
    shape->Shape = kind;
    shape->Pen.Color = pen;
    shape->Brush.Color = brush;
    ClientPanel()->InsertControl(*shape);
    return shape;
}

TPaintBox* TestForm::AddPaintBox(const Rect& bounds, TNotifyEvent onPaint) {
    auto* box = CreateComponent<TPaintBox>(NextName("PaintBox"), *this);
    box->SetBounds(bounds);
    // Copied when the box is added; a later change of the panel's colour does not reach it.
    box->Color = ClientPanel()->Color;
    box->OnPaint = std::move(onPaint);
    ClientPanel()->InsertControl(*box);
    return box;
}

TPaintBox* TestForm::AddBackdrop(TColor color) {
    backdrop = color;
    // The handler reads the member at each paint rather than capturing the parameter, which is
    // what lets a test change the colour later. Two backdrops on one form would share it.
    return AddPaintBox(kInner, [this](TObject* sender) {
        TCanvas& canvas = *static_cast<TPaintBox*>(sender)->Canvas;
        canvas.Brush.Color = backdrop;
        // Canvas coordinates start at the box's own corner, so the fill begins at 0, 0 although
        // the box sits at 2, 2 on the panel.
        canvas.FillRect({0, 0, kInner.width, kInner.height});
    });
}

TLabel* TestForm::AddLabel(int left, int top, std::string_view caption, TColor ink) {
    auto* label = CreateComponent<TLabel>(NextName("Label"));
    label->SetBounds({left, top, 0, 0});
    label->Color = ClientPanel()->Color;
    label->SetFont(TinyLabelFont(ink));
    label->SetCaption(caption);
    ClientPanel()->InsertControl(*label);
    return label;
}

TUpDown* TestForm::AddUpDown(const Rect& bounds, int max) {
    auto* upDown = CreateComponent<TUpDown>(NextName("UpDown"), *this);
    upDown->SetBounds(bounds);
    upDown->Min = 0;
    upDown->Max = max;
    ClientPanel()->InsertWindowedControl(*upDown);
    return upDown;
}

TTimer* TestForm::AddTimer(int interval, TNotifyEvent onTimer) {
    auto* timer = CreateComponent<TTimer>(NextName("Timer"), *this);
    timer->SetEnabled(false);
    timer->OnTimer = std::move(onTimer);
    timer->SetInterval(interval);
    return timer;
}

void FormTest::TearDown() {
    const Bitmap& frame = form->Frame();
    if (frame.width() == 0)
        return; // nothing was ever painted
    // The mask below is built for 64 by 48, so the size has to match before pixels are compared.
    ASSERT_EQ(frame.width(), kWidth);
    ASSERT_EQ(frame.height(), kHeight);
    EXPECT_TRUE(AllOutsideAre(frame, Mask({TestForm::kInner}), form->ClientPanel()->Color))
        << "the guard border was written";
}

void FormTest::Show() {
    if (app.MainWindow())
        form->PaintWholePanel();
    else
        app.Run();
    // Cleared last, so the full paint itself does not count in Presented. Reported errors are
    // kept, and tests read them after Show.
    host.presented.clear();
}

PixelMask FormTest::Presented() const {
    PixelMask mask(kWidth, kHeight);
    for (const Rect& rect : host.presented)
        mask.add(rect);
    return mask;
}

} // namespace components_test
