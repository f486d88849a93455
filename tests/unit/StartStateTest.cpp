// The window as it opens: every control at its place, the stacking order, the start state and what
// FormCreate built.
#include "PanelPixels.h"
#include "WindowData.h"
#include "WindowFixture.h"

#include "components/HostWindow.h"
#include "src/Program.h"
#include "src/TransistorState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace unit_test {
namespace {

using components::TControl;

class StartState : public WindowTest {
  protected:
    [[nodiscard]] TControl* Control(std::string_view name) const {
        return dynamic_cast<TControl*>(form->FindComponent(name));
    }
};

bool HasKind(components::TComponent* component, Kind kind) {
    switch (kind) {
    case Kind::Image:
        return dynamic_cast<components::TImage*>(component) != nullptr;
    case Kind::PaintBox:
        return dynamic_cast<components::TPaintBox*>(component) != nullptr;
    case Kind::Label:
        return dynamic_cast<components::TLabel*>(component) != nullptr;
    case Kind::Shape:
        return dynamic_cast<components::TShape*>(component) != nullptr;
    case Kind::UpDown:
        return dynamic_cast<components::TUpDown*>(component) != nullptr;
    }
    return false;
}

TEST_F(StartState, EveryControlHasItsKindPlaceAndSize) {
    for (const ControlPlace& expected : kControls) {
        SCOPED_TRACE(std::string(expected.name));
        components::TComponent* component = form->FindComponent(expected.name);
        ASSERT_NE(component, nullptr) << "no component of that name";
        EXPECT_TRUE(HasKind(component, expected.kind));
        auto* control = dynamic_cast<TControl*>(component);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->BoundsRect(), expected.bounds);
        EXPECT_TRUE(control->Visible());
        EXPECT_EQ(control->Parent(), form->Panel1);
    }
}

TEST_F(StartState, EveryElectronIsARedDotAtItsStartingPlace) {
    for (const ElectronStart& expected : kElectrons) {
        SCOPED_TRACE(std::string(expected.name));
        auto* shape = dynamic_cast<TShape*>(form->FindComponent(expected.name));
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->BoundsRect(), (Rect{expected.left, expected.top, 5, 5}));
        EXPECT_EQ(shape->Shape, components::stCircle);
        EXPECT_EQ(shape->Brush.Color, kRed);
        EXPECT_EQ(shape->Pen.Color, kRed);
        EXPECT_TRUE(shape->Visible());
        EXPECT_EQ(shape->Parent(), form->Panel1);
    }
}

TEST_F(StartState, FieldsReferToTheNamedComponents) {
    const std::pair<components::TComponent*, std::string_view> fields[] = {
        {form->Image1, "Image1"},       {form->Image2, "Image2"},       {form->Label1, "Label1"},
        {form->Label2, "Label2"},       {form->Label4, "Label4"},       {form->Label5, "Label5"},
        {form->Label6, "Label6"},       {form->Timer1, "Timer1"},       {form->PaintBox1, "PaintBox1"},
        {form->PaintBox2, "PaintBox2"}, {form->PaintBox3, "PaintBox3"}, {form->Shape1, "Shape1"},
        {form->Shape2, "Shape2"},       {form->Shape3, "Shape3"},       {form->Shape4, "Shape4"},
        {form->Shape15, "Shape15"},     {form->Shape36, "Shape36"},     {form->Shape37, "Shape37"},
        {form->Panel1, "Panel1"},       {form->UpDown1, "UpDown1"},     {form->UpDown2, "UpDown2"},
    };
    for (const auto& [field, name] : fields) {
        SCOPED_TRACE(std::string(name));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->Name(), name);
        EXPECT_EQ(field, form->FindComponent(name));
    }
    EXPECT_EQ(form->FindComponent("Shape5"), nullptr);
    EXPECT_EQ(form->FindComponent("Shape6"), nullptr);
}

// The window is titled "JFET", its frame is the whole panel, and beyond the panel it shows the form's white.
TEST_F(StartState, TheWindowIsTitledAndShowsWhiteBeyondThePanel) {
    components::HostWindow& window = program->Window();
    EXPECT_EQ(window.Title(), "JFET");
    EXPECT_EQ(window.BeyondColor(), kWhite);
    EXPECT_EQ(form->ClientPanel(), form->Panel1);
    EXPECT_EQ(form->Panel1->BoundsRect(), kPanel);
    EXPECT_EQ(Frame().width(), 497);
    EXPECT_EQ(Frame().height(), 609);
}

// The window scrolls where it is smaller than the panel, and opens where it was designed to, client area and
// all, on a screen that holds it.
TEST_F(StartState, TheWindowScrollsWhenSmallerThanThePanelAndOpensAtItsDesignedPlace) {
    components::HostWindow& window = *host->Window();
    const components::ScrollGeometry small = window.LayoutScrolling({300, 300}, {17, 17});
    EXPECT_TRUE(small.horizontal);
    EXPECT_TRUE(small.vertical);
    EXPECT_EQ(small.maxX, 497 - 283);
    EXPECT_EQ(small.maxY, 609 - 283);
    const components::ScrollGeometry whole = window.LayoutScrolling({497, 609}, {17, 17});
    EXPECT_FALSE(whole.horizontal || whole.vertical);
    // The designed outer window is 506 x 643 at (234, 66): borders of 4 or 5 pixels and a 30-pixel title bar.
    EXPECT_EQ(window.OpeningClientArea({0, 0, 1280, 1024}, {4, 30, 5, 4}), (Rect{238, 96, 497, 609}));
}

// Until the first click no timer runs: the window waits without a wake-up, and however long it waits, nothing
// moves and nothing is painted.
TEST_F(StartState, NothingRunsBeforeTheFirstClick) {
    EXPECT_FALSE(form->Timer1->IsTicking());
    EXPECT_EQ(host->RunningTimers(), 0u);
    EXPECT_EQ(host->WakeUpAt(), components::kNoWakeUp);
    const Bitmap before = Frame();
    const int presents = host->presents;
    host->Advance(60 * 1000);
    EXPECT_EQ(host->presents, presents);
    EXPECT_TRUE(before == Frame()) << "the window changed while it waited";
}

// Each arrow steps its voltage by one volt from 0 to its maximum and no further, the upper one up.
TEST_F(StartState, EachUpDownStepsByOneVoltWithinItsRange) {
    struct Expected {
        TUpDown* upDown;
        int max;
    };
    for (const Expected& e : {Expected{form->UpDown1, 4}, Expected{form->UpDown2, 8}}) {
        SCOPED_TRACE(e.upDown->Name());
        ClickDown(*e.upDown);
        EXPECT_EQ(e.upDown->Position(), 0);
        for (int volts = 1; volts <= e.max + 2; ++volts) {
            ClickUp(*e.upDown);
            EXPECT_EQ(e.upDown->Position(), std::min(volts, e.max));
        }
        for (int volts = e.max - 1; volts >= -2; --volts) {
            ClickDown(*e.upDown);
            EXPECT_EQ(e.upDown->Position(), std::max(volts, 0));
        }
    }
}

// The labels size themselves to their text in the label font: a bold 16-pixel face on a 20-row line.
TEST_F(StartState, LabelsAreAutoSizedInTheLabelFont) {
    for (const LabelText& expected : kLabels) {
        SCOPED_TRACE(std::string(expected.name));
        auto* label = dynamic_cast<components::TLabel*>(form->FindComponent(expected.name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->Caption(), expected.caption);
        EXPECT_EQ(label->Width(), expected.width);
        EXPECT_EQ(label->Height(), expected.height);
    }
}

TEST_F(StartState, LabelsDrawTheirCaptionsInInk) {
    // Every label's rectangle holds dark ink on the label's white, shaded between the two at the glyphs'
    // edges, and no other colour.
    for (const LabelText& expected : kLabels) {
        SCOPED_TRACE(std::string(expected.name));
        auto* label = dynamic_cast<components::TLabel*>(form->FindComponent(expected.name));
        ASSERT_NE(label, nullptr);
        int ink = 0;
        int white = 0;
        for (int y = label->Top(); y < label->Top() + label->Height(); ++y)
            for (int x = label->Left(); x < label->Left() + label->Width(); ++x) {
                const TColor pixel = At(x, y);
                ASSERT_TRUE(pixel.red() == pixel.green() && pixel.green() == pixel.blue())
                    << "a colour at (" << x << ", " << y << ")";
                ink += pixel.red() < 128 ? 1 : 0;
                white += pixel == kWhite ? 1 : 0;
            }
        EXPECT_GT(ink, 20) << "hardly any ink in the label";
        EXPECT_GT(white, label->Width() * label->Height() / 2) << "the label's ground is not white";
    }
}

TEST_F(StartState, StackingOrderBottomToTop) {
    std::vector<std::string_view> names;
    for (const TControl* control : form->Panel1->Controls())
        names.push_back(control->Name());
    EXPECT_EQ(names, std::vector<std::string_view>(kStackingOrder.begin(), kStackingOrder.end()));

    std::vector<std::string_view> windowed;
    for (const components::TWinControl* control : form->Panel1->WindowedControls())
        windowed.push_back(control->Name());
    std::sort(windowed.begin(), windowed.end());
    EXPECT_EQ(windowed, (std::vector<std::string_view>{"UpDown1", "UpDown2"}));
}

TEST_F(StartState, StateVariablesAreZeroBeforeTheFirstClick) {
    EXPECT_EQ(CurrentState(), (StateVariables{0, 0, 0, 0}));
}

TEST_F(StartState, ElectronListIsInNumberOrder) {
    for (std::size_t k = 0; k < kElectrons.size(); ++k) {
        SCOPED_TRACE("Electrons[" + std::to_string(k) + "]");
        ASSERT_NE(form->Electrons[k], nullptr);
        EXPECT_EQ(form->Electrons[k]->Name(), kElectrons[k].name);
    }
    EXPECT_EQ(form->Electrons[8], form->Shape15);
    EXPECT_EQ(form->Electrons[0], form->Shape7);
    EXPECT_EQ(form->Electrons[28], form->Shape35);
}

TEST_F(StartState, HomeRowsAreTheStartingTops) {
    for (std::size_t k = 0; k < kElectrons.size(); ++k) {
        SCOPED_TRACE(std::string(kElectrons[k].name));
        EXPECT_EQ(form->HomeTop[k], kElectrons[k].top);
    }
    EXPECT_EQ(form->HomeTop[8], 82);
}

TEST_F(StartState, CharacteristicTable) {
    for (int ugs = 0; ugs <= 4; ++ugs)
        for (int uds = 0; uds <= 8; ++uds) {
            SCOPED_TRACE("Characteristic[" + std::to_string(ugs) + "][" + std::to_string(uds) + "]");
            EXPECT_EQ(form->Characteristic[ugs][uds],
                      (components::TPoint{OperatingColumn(uds), kOperatingRow[ugs][uds]}));
        }
}

TEST_F(StartState, BothReadoutsSayZeroVolts) {
    EXPECT_EQ(form->Label1->Caption(), "0 V");
    EXPECT_EQ(form->Label2->Caption(), "0 V");
}

TEST_F(StartState, NoSilverBlocks) {
    for (TShape* block : {form->Shape1, form->Shape2, form->Shape3, form->Shape4}) {
        SCOPED_TRACE(block->Name());
        EXPECT_EQ(block->Width(), 0);
        EXPECT_EQ(block->Height(), 28);
        EXPECT_EQ(block->Shape, components::stRectangle);
        EXPECT_EQ(block->Brush.Color, kSilver);
        EXPECT_EQ(block->Pen.Color, kSilver);
    }
    // Nothing silver but the picture's own layers anywhere in the channel block.
    for (int y = 43; y <= 164; ++y)
        for (int x = 184; x <= 419; ++x) {
            if (At(x, y) == kSilver) {
                ASSERT_EQ(PictureBeneath(x, y), kSilver) << "silver at panel (" << x << ", " << y << ")";
            }
        }
}

// The disc of each dot is red and the dots stand at their starting places; around each dot the picture shows.
TEST_F(StartState, DotsAreDrawnAtTheirStartingPlaces) {
    for (const ElectronStart& e : kElectrons) {
        SCOPED_TRACE(std::string(e.name));
        // The disc inscribed in the 5 x 5 square: its middle row and column, and the 3 x 3 core.
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(At(e.left + i, e.top + 2), kRed) << "middle row, column " << i;
            EXPECT_EQ(At(e.left + 2, e.top + i), kRed) << "middle column, row " << i;
        }
        for (int y = 1; y <= 3; ++y)
            for (int x = 1; x <= 3; ++x)
                EXPECT_EQ(At(e.left + x, e.top + y), kRed);
        // Just outside the square nothing of the dot shows.
        for (int i = -1; i <= 5; ++i)
            for (const auto& [x, y] : {std::pair{e.left + i, e.top - 1}, std::pair{e.left + i, e.top + 5},
                                       std::pair{e.left - 1, e.top + i}, std::pair{e.left + 5, e.top + i}})
                if (!UnderVisibleElectron(*form, x, y)) {
                    EXPECT_EQ(At(x, y), PictureBeneath(x, y)) << "at panel (" << x << ", " << y << ")";
                }
    }
}

TEST_F(StartState, OverlaysShowTheZeroState) {
    EXPECT_TRUE(DiagramShowsOnlyMarkerAt(Frame(), {56, 265}));
    EXPECT_TRUE(MeterShowsOnlyNeedleTo(Frame(), {0, 23}));
    // The depletion drawing adds nothing at 0 V and 0 V.
    EXPECT_TRUE(ShowsPictureBesideElectrons(*form, kChannelBox));
}

// The window as first shown is exactly what painting the whole panel from the start state gives.
TEST_F(StartState, FirstFrameIsAFullPaintOfTheStartState) {
    EXPECT_TRUE(form->Marked().isEmpty());
    EXPECT_EQ(host->windowsOpened, 1);
    EXPECT_TRUE(FrameMatchesFullRepaint(*form));
}

TEST_F(StartState, NothingMovesWithoutAClick) {
    const Bitmap before = Frame();
    host->Advance(10'000);
    EXPECT_TRUE(SameFrame(before, Frame()));
    for (const ElectronStart& e : kElectrons)
        EXPECT_EQ(Electron(e.number).BoundsRect(), (Rect{e.left, e.top, 5, 5})) << e.name;
}

// A host that looks at the window when it is handed over, before it is first shown.
class OpenWatchingHost : public testing_support::FakeHost {
  public:
    void OpenWindow(components::HostWindow& window) override {
        sawForm1 = jfet::Form1;
        sawFrame = &window.Frame();
        presentsBeforeOpen = presents;
        frameWidthAtOpen = window.Frame().width();
        if (jfet::Form1) {
            sawFirstHomeTop = jfet::Form1->HomeTop[0];
            sawPoint = jfet::Form1->Characteristic[0][1];
            sawElectron = jfet::Form1->Electrons[8];
        }
        testing_support::FakeHost::OpenWindow(window);
    }
    jfet::TForm1* sawForm1 = nullptr;
    const components::Bitmap* sawFrame = nullptr;
    int presentsBeforeOpen = 0;
    int frameWidthAtOpen = 0;
    int sawFirstHomeTop = 0;
    components::TPoint sawPoint;
    components::TShape* sawElectron = nullptr;
};

// FormCreate runs once the components exist with their settings (it reads their Tops), and the whole panel is
// painted, before the host is handed the window to show; the start returns, and closing ends the program.
TEST(StartUp, FormCreateRunsAfterTheComponentsAndBeforeTheWindowShows) {
    jfet::Ugs = jfet::Uds = jfet::Pinched = jfet::ChannelOpen = 0;
    OpenWatchingHost host;
    std::unique_ptr<jfet::Program> program = jfet::Program::Start(host);
    EXPECT_EQ(host.windowsOpened, 1);
    ASSERT_NE(host.sawForm1, nullptr);
    EXPECT_EQ(host.sawFrame, &host.sawForm1->Frame());
    EXPECT_EQ(host.frameWidthAtOpen, 497) << "the panel was not painted before the window showed";
    EXPECT_EQ(host.presentsBeforeOpen, 0) << "presented before there was a window to show it";
    EXPECT_EQ(host.sawFirstHomeTop, 81);
    EXPECT_EQ(host.sawPoint, (components::TPoint{96, 195}));
    EXPECT_NE(host.sawElectron, nullptr);
    EXPECT_TRUE(host.errors.empty());
    EXPECT_EQ(host.quitStatus, -1) << "the start returned without waiting for the window to close";
    program->Window().Close();
    EXPECT_EQ(host.quitStatus, 0);
    program.reset();
    EXPECT_EQ(jfet::Form1, nullptr) << "the window went with the program";
    EXPECT_EQ(host.Window(), nullptr);
    EXPECT_EQ(host.RunningTimers(), 0u);
}

} // namespace
} // namespace unit_test
