// Painting allocates nothing: counted by replacing the global operator new in this executable alone.
#include "ComponentsFixture.h"

#include "measure/AllocationCounter.h"

#include <array>
#include <vector>

namespace components_test {
namespace {

using namespace components;
using testing_support::AllocationCounter;

// A busy tick: forty dots and blocks move one pixel over a paint box that draws with every operation of
// the canvas, over a picture, with a label beside them.
class PaintAllocationTest : public FormTest {
  protected:
    void SetUp() override {
        FormTest::SetUp();
        form->AddImage(TestForm::kInner, SolidBitmap(TestForm::kInner.width, TestForm::kInner.height, kBlue));
        box = form->AddPaintBox({4, 4, 56, 40}, [this](TObject*) { DrawEverything(*box->Canvas); });
        for (int i = 0; i < 40; ++i) {
            TShapeType kind = i % 4 == 0 ? stRectangle : stCircle;
            shapes.push_back(form->AddShape({4 + (i * 7) % 48, 4 + (i * 5) % 36, 5, 5}, kRed, kind));
        }
        form->AddLabel(40, 38, "W I");
        timer = form->AddTimer(20, [this](TObject*) {
            for (TShape* shape : shapes)
                shape->SetLeft(shape->Left() + (step % 2 == 0 ? 1 : -1));
            ++step;
        });
        host.presented.reserve(100000); // the fake host's record is not part of the paint
        host.puts.reserve(100000);
        Show();
    }

    void DrawEverything(TCanvas& canvas) {
        canvas.Pen.Color = kGreen;
        canvas.Pen.Width = 1;
        canvas.Brush.Color = kYellow;
        canvas.Brush.Style = bsSolid;
        canvas.FillRect({1, 1, 10, 6});
        canvas.Rectangle(12, 2, 20, 9);
        const std::array<TPoint, 5> wedge{{{2, 20}, {30, 12}, {50, 18}, {40, 36}, {6, 30}}};
        canvas.Polygon(wedge);
        canvas.Ellipse(20, 20, 31, 31);
        canvas.Pen.Width = 2;
        canvas.MoveTo(0, 39);
        canvas.LineTo(55, 2);
        canvas.Pen.Width = 1;
        canvas.LineTo(10, 10);
    }

    TPaintBox* box = nullptr;
    std::vector<TShape*> shapes;
    TTimer* timer = nullptr;
    int step = 0;
};

TEST_F(PaintAllocationTest, ATickThatMovesManyShapesAllocatesNothing) {
    timer->SetEnabled(true);
    host.Advance(20); // a first tick outside the count
    ASSERT_EQ(step, 1);
    const Bitmap before = Frame();
    long allocations = 0;
    {
        AllocationCounter counter;
        host.Advance(20 * 9);
        allocations = counter.count();
    }
    EXPECT_EQ(step, 10);
    EXPECT_FALSE(SamePixels(before, Frame())) << "the ticks painted nothing";
    EXPECT_EQ(allocations, 0);
}

TEST_F(PaintAllocationTest, ARepaintAllocatesNothing) {
    long allocations = 0;
    {
        AllocationCounter counter;
        form->RunEvent([&] {
            for (TShape* shape : shapes)
                shape->SetTop(shape->Top() + 1);
            box->Repaint();
        });
        allocations = counter.count();
    }
    EXPECT_EQ(allocations, 0);
}

TEST_F(PaintAllocationTest, MoreScatteredAreasThanAPaintKeepsApartAllocateNothing) {
    std::vector<TShape*> dots;
    for (int y = 3; y < 44 && dots.size() < 200; y += 3)
        for (int x = 3; x < 60 && dots.size() < 200; x += 3)
            dots.push_back(form->AddShape({x, y, 1, 1}, kGreen));
    form->RunEvent([] {});
    long allocations = 0;
    {
        AllocationCounter counter;
        form->RunEvent([&] {
            for (TShape* dot : dots)
                dot->SetLeft(dot->Left() + 1);
        });
        allocations = counter.count();
    }
    EXPECT_EQ(allocations, 0);
}

TEST_F(PaintAllocationTest, TheCounterSeesAnAllocation) {
    long allocations = 0;
    {
        AllocationCounter counter;
        void* volatile block = ::operator new(16); // a call, which the compiler may not leave out
        allocations = counter.count();
        ::operator delete(block);
    }
    EXPECT_EQ(allocations, 1);
}

} // namespace
} // namespace components_test
