// Which areas a windowless control marks when its place, size or visibility changes, and when they are
// painted: after the running event returns.
#include "ComponentsFixture.h"

#include <functional>
#include <ostream>

namespace components_test {
namespace {

using namespace components;

// Runs each change of a shape in one of two ways. Called directly, it leaves its marks on the
// form, where they are compared with the expected rectangles; called inside RunEvent, it is
// painted once the event returns, and the frame and the host's record of presented areas are
// compared instead. The fixture shows one red shape at this rectangle beforehand, so every test
// starts from a painted form with nothing marked.
constexpr Rect kShapeRect{6, 6, 5, 4};

struct PropertyChange {
    const char* name;
    std::function<void(TControl&)> change;
    // Written out by hand from kShapeRect with the changed property replaced, so both must be
    // altered together.
    Rect after; // the control's rectangle after the change
};

std::ostream& operator<<(std::ostream& out, const PropertyChange& c) {
    return out << "{name " << c.name << ", after " << c.after << '}';
}

class MarkingTest : public FormTest {
  protected:
    // The base set-up has to run first, as it provides the form. Show comes last to paint the new
    // shape; without it the marks of its insertion would mix with those under test.
    void SetUp() override {
        FormTest::SetUp();
        shape = form->AddShape(kShapeRect, kRed);
        Show();
    }
    TShape* shape = nullptr;
};

class NewValueTest : public MarkingTest, public ::testing::WithParamInterface<PropertyChange> {};

TEST_P(NewValueTest, MarksTheOldAndTheNewRectangle) {
    GetParam().change(*shape);
    EXPECT_EQ(shape->BoundsRect(), GetParam().after);
    // The mask is a union, so overlap counts once: for LeftByOne, columns 6 to 10 and 7 to 11 give
    // one area of 6 x 4 pixels.
    EXPECT_EQ(Marked(), Mask({kShapeRect, GetParam().after}));
}

TEST_P(NewValueTest, IsPaintedWhenTheEventReturnsAndPresented) {
    form->RunEvent([&] { GetParam().change(*shape); });
    EXPECT_TRUE(form->Marked().isEmpty());
    EXPECT_EQ(Presented(), Mask({kShapeRect, GetParam().after}));
    EXPECT_TRUE(AreaIs(Frame(), GetParam().after, kRed));
    // Whatever the shape gave up must be white again. For NarrowerWidth those are columns 8 to 10,
    // which only the old rectangle covers.
    EXPECT_TRUE(AllOutsideAre(Frame(), Mask({GetParam().after}), kWhite));
}

// The cases cover a new rectangle apart from the old one (Left, Top, AllBounds), overlapping it
// (LeftByOne), around it (WiderWidth, TallerHeight) and inside it (NarrowerWidth, LowerHeight).
INSTANTIATE_TEST_SUITE_P(
    Shape, NewValueTest,
    ::testing::Values(PropertyChange{"Left", [](TControl& c) { c.SetLeft(30); }, {30, 6, 5, 4}},
                      PropertyChange{"Top", [](TControl& c) { c.SetTop(30); }, {6, 30, 5, 4}},
                      PropertyChange{"LeftByOne", [](TControl& c) { c.SetLeft(7); }, {7, 6, 5, 4}},
                      PropertyChange{"WiderWidth", [](TControl& c) { c.SetWidth(12); }, {6, 6, 12, 4}},
                      PropertyChange{"NarrowerWidth", [](TControl& c) { c.SetWidth(2); }, {6, 6, 2, 4}},
                      PropertyChange{"TallerHeight", [](TControl& c) { c.SetHeight(9); }, {6, 6, 5, 9}},
                      PropertyChange{"LowerHeight", [](TControl& c) { c.SetHeight(1); }, {6, 6, 5, 1}},
                      PropertyChange{"AllBounds",
                                     [](TControl& c) {
                                         c.SetBounds({40, 20, 3, 7});
                                     },
                                     {40, 20, 3, 7}}),
    [](const auto& info) { return std::string(info.param.name); });

// Needs no expected rectangle, since the shape must still be at kShapeRect afterwards.
struct NoChange {
    const char* name;
    std::function<void(TControl&)> change;
};

// The change is code: the name says which property is set to the value it has.
std::ostream& operator<<(std::ostream& out, const NoChange& c) {
    return out << "{name " << c.name << '}';
}

class SameValueTest : public MarkingTest, public ::testing::WithParamInterface<NoChange> {};

TEST_P(SameValueTest, MarksNothingAndPaintsNothing) {
    form->RunEvent([&] {
        GetParam().change(*shape);
        // Looked at inside the event, because the paint at its end clears the marks and would hide
        // a needless one.
        EXPECT_TRUE(form->Marked().isEmpty());
    });
    EXPECT_EQ(shape->BoundsRect(), kShapeRect);
    EXPECT_TRUE(host.presented.empty());
}

// The numbers repeat kShapeRect's 6, 6, 5 and 4; if that rectangle changes, these must follow or
// they become real changes.
INSTANTIATE_TEST_SUITE_P(Shape, SameValueTest,
                         ::testing::Values(NoChange{"Left", [](TControl& c) { c.SetLeft(6); }},
                                           NoChange{"Top", [](TControl& c) { c.SetTop(6); }},
                                           NoChange{"Width", [](TControl& c) { c.SetWidth(5); }},
                                           NoChange{"Height", [](TControl& c) { c.SetHeight(4); }},
                                           NoChange{"Bounds", [](TControl& c) { c.SetBounds(kShapeRect); }},
                                           NoChange{"Visible", [](TControl& c) { c.SetVisible(true); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MarkingTest, BecomingHiddenMarksTheRectangleAndUncoversThePanel) {
    shape->SetVisible(false);
    EXPECT_EQ(Marked(), Mask({kShapeRect}));
    // The change was made outside an event, so it takes an empty one to get the marked area
    // painted.
    form->RunEvent([] {});
    EXPECT_TRUE(AllOutsideAre(Frame(), Mask({}), kWhite));
}

TEST_F(MarkingTest, AHiddenControlMarksNothingWhenItMovesOrChangesSize) {
    form->RunEvent([&] { shape->SetVisible(false); });
    // Hiding the shape presented its old place; that record is dropped so that the check below
    // sees the moves alone.
    host.presented.clear();
    form->RunEvent([&] {
        shape->SetLeft(20);
        shape->SetTop(25);
        shape->SetWidth(9);
        shape->SetHeight(3);
        shape->SetBounds({30, 10, 4, 4});
        EXPECT_TRUE(form->Marked().isEmpty());
    });
    EXPECT_TRUE(host.presented.empty());
    EXPECT_TRUE(AllOutsideAre(Frame(), Mask({}), kWhite));
}

TEST_F(MarkingTest, BecomingVisibleMarksOnlyWhereTheControlIsNow) {
    form->RunEvent([&] { shape->SetVisible(false); });
    // Moved while hidden, which marks nothing, so neither kShapeRect nor the move may show up in
    // the marks below.
    shape->SetBounds({30, 10, 4, 4});
    shape->SetVisible(true);
    EXPECT_EQ(Marked(), Mask({{30, 10, 4, 4}}));
    form->RunEvent([] {});
    EXPECT_TRUE(AreaIs(Frame(), {30, 10, 4, 4}, kRed));
    EXPECT_TRUE(AllOutsideAre(Frame(), Mask({{30, 10, 4, 4}}), kWhite));
}

TEST_F(MarkingTest, NothingIsPaintedWhileTheEventRuns) {
    // A copy, to compare with the frame while the event is still running.
    const Bitmap before = Frame();
    form->RunEvent([&] {
        shape->SetLeft(30);
        shape->SetVisible(false);
        shape->SetVisible(true);
        EXPECT_TRUE(SamePixels(before, Frame()));
        EXPECT_TRUE(host.presented.empty());
    });
    EXPECT_TRUE(AreaIs(Frame(), {30, 6, 5, 4}, kRed));
    // Hiding and showing again cancel out, but the move remains, so the old place must be cleared.
    EXPECT_TRUE(AreaIs(Frame(), kShapeRect, kWhite));
}

TEST_F(MarkingTest, EveryChangeOfOneEventIsPaintedTogether) {
    TShape* other = form->AddShape({40, 30, 3, 3}, kBlue);
    // Paints the second shape's insertion, and the next line forgets it, leaving only the changes
    // of the event under test.
    form->RunEvent([] {});
    host.presented.clear();
    form->RunEvent([&] {
        shape->SetLeft(7);
        shape->SetLeft(8);
        other->SetTop(20);
    });
    // The stop at 7 needs no rectangle of its own: its columns 7 to 11 lie within 6 to 10 and 8 to
    // 12 together.
    EXPECT_EQ(Presented(), Mask({kShapeRect, {8, 6, 5, 4}, {40, 30, 3, 3}, {40, 20, 3, 3}}));
    EXPECT_TRUE(AreaIs(Frame(), {8, 6, 5, 4}, kRed));
    EXPECT_TRUE(AreaIs(Frame(), {40, 20, 3, 3}, kBlue));
    EXPECT_TRUE(AllOutsideAre(Frame(), Mask({{8, 6, 5, 4}, {40, 20, 3, 3}}), kWhite));
}

} // namespace
} // namespace components_test
