// The application object: creating the window (its reference, the main window, OnCreate as the last step),
// running it, and the standard error report for an error that escapes any handler.
#include "ComponentsFixture.h"

#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace components_test {
namespace {

using namespace components;

// A window whose creation handler records what it finds. Its handler is bound before its components are
// made, as a layout binds it, so running it any earlier than the end of creation would show.
class RecordingForm : public TForm {
  public:
    struct Seen {
        TObject* sender;
        bool referenceSet;
        int componentsFound;
    };

    static inline RecordingForm* Form1 = nullptr; // the program-wide reference CreateForm sets
    static constexpr const char* kNames[] = {"Panel1", "Shape1", "PaintBox1", "Timer1", "UpDown1"};

    explicit RecordingForm(TApplication& application) : TForm(application) {
        OnCreate = [this](TObject* sender) {
            int found = 0;
            for (const char* name : kNames)
                found += FindComponent(name) ? 1 : 0;
            seen.push_back({sender, Form1 == this, found});
            shape->SetLeft(20); // a change made at creation, to be painted when the window first shows
        };
        TPanel* panel = CreatePanel("Panel1");
        panel->SetBounds({0, 0, 32, 24});
        shape = CreateComponent<TShape>("Shape1");
        shape->SetBounds({4, 4, 3, 3});
        shape->Brush.Color = kRed;
        shape->Pen.Color = kRed;
        panel->InsertControl(*shape);
        panel->InsertControl(*CreateComponent<TPaintBox>("PaintBox1", *this));
        CreateComponent<TTimer>("Timer1", *this);
        panel->InsertWindowedControl(*CreateComponent<TUpDown>("UpDown1", *this));
    }

    std::vector<Seen> seen;
    TShape* shape = nullptr;
};

class ApplicationTest : public ::testing::Test {
  protected:
    void SetUp() override { RecordingForm::Form1 = nullptr; }
    testing_support::FakeHost host;
    TApplication app{host};
};

TEST_F(ApplicationTest, CreateFormSetsTheReferenceAndRunsOnCreateOnceAsTheLastStep) {
    app.CreateForm(RecordingForm::Form1);
    RecordingForm* form = RecordingForm::Form1;
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->seen.size(), 1u);
    EXPECT_EQ(form->seen[0].sender, form);
    EXPECT_TRUE(form->seen[0].referenceSet);
    EXPECT_EQ(form->seen[0].componentsFound, 5);
}

TEST_F(ApplicationTest, TheFirstFormCreatedIsTheMainForm) {
    EXPECT_EQ(app.MainForm(), nullptr);
    RecordingForm* first = nullptr;
    RecordingForm* second = nullptr;
    app.CreateForm(first);
    app.CreateForm(second);
    EXPECT_NE(first, second);
    EXPECT_EQ(app.MainForm(), first);
}

// The form paints once its window is first shown, and then the whole panel with what OnCreate changed:
// nothing is painted twice at start.
TEST_F(ApplicationTest, WhatOnCreateChangedIsPaintedWhenTheWindowIsFirstShown) {
    app.CreateForm(RecordingForm::Form1);
    const Bitmap& frame = RecordingForm::Form1->Frame();
    EXPECT_EQ(frame.width(), 0) << "painted before the window was shown";
    EXPECT_TRUE(host.presented.empty());
    app.Run();
    ASSERT_EQ(frame.width(), 32);
    EXPECT_TRUE(AreaIs(frame, {20, 4, 3, 3}, kRed));
    EXPECT_TRUE(AreaIs(frame, {4, 4, 3, 3}, kWhite));
}

TEST_F(ApplicationTest, RunPaintsTheMainFormWholeThenHandsItToTheHostAndReturns) {
    app.Initialize();
    app.CreateForm(RecordingForm::Form1);
    host.presented.clear();
    app.Run();
    EXPECT_EQ(host.windowsOpened, 1);
    ASSERT_NE(host.Window(), nullptr);
    EXPECT_EQ(&host.Window()->Frame(), &RecordingForm::Form1->Frame());
    // Painted whole before the window opened, presented never before it: the window's first paint shows it.
    EXPECT_EQ(host.presents, 0);
    PixelMask shown(32, 24);
    for (const components::FramePut& put : host.puts)
        shown.add(put.source);
    EXPECT_EQ(shown, PixelMask(32, 24, {{0, 0, 32, 24}}));
    EXPECT_TRUE(AreaIs(RecordingForm::Form1->Frame(), {20, 4, 3, 3}, kRed));
}

// Where an error can escape a handler of the program.
enum class Source { Create, Click, Tick, Paint };

const char* nameOf(Source source) {
    switch (source) {
    case Source::Create:
        return "Create";
    case Source::Click:
        return "Click";
    case Source::Tick:
        return "Tick";
    case Source::Paint:
        return "Paint";
    }
    return "?";
}

struct ErrorCase {
    const char* name;
    Source source;
};

std::ostream& operator<<(std::ostream& out, const ErrorCase& c) {
    return out << "{name " << c.name << ", source " << nameOf(c.source) << '}';
}

// A window whose handlers each fail the first time when told to; each counts its runs.
class FailingForm : public TestForm {
  public:
    static inline Source failIn = Source::Click;

    explicit FailingForm(TApplication& application) : TestForm(application) {
        OnCreate = [this](TObject*) { Run(Source::Create); };
        dot = AddShape({10, 10, 3, 3}, kRed);
        box = AddPaintBox({30, 4, 10, 10}, [this](TObject*) { Run(Source::Paint); });
        upDown = AddUpDown({44, 10, 17, 25}, 10);
        upDown->OnClick = [this](TObject*, TUDBtnType) { Run(Source::Click); };
        timer = AddTimer(50, [this](TObject*) { Run(Source::Tick); });
    }

    void Run(Source source) {
        ++runs[int(source)];
        if (source == failIn && runs[int(source)] == 1)
            throw std::runtime_error(std::string(Names[int(source)]) + " went wrong");
    }

    static constexpr const char* Names[] = {"OnCreate", "OnClick", "OnTimer", "OnPaint"};
    int runs[4] = {};
    TShape* dot = nullptr;
    TPaintBox* box = nullptr;
    TUpDown* upDown = nullptr;
    TTimer* timer = nullptr;
};

class EscapingErrorTest : public ::testing::TestWithParam<ErrorCase> {
  protected:
    void SetUp() override {
        FailingForm::failIn = GetParam().source;
        app.CreateForm(form);
        app.Run();
    }
    // Makes the handler of `source` run once more.
    void Trigger(Source source) {
        switch (source) {
        case Source::Create:
            break; // runs once only, at creation
        case Source::Click:
            form->MouseDown(50, 15);
            form->MouseUp(50, 15);
            break;
        case Source::Tick:
            form->timer->SetEnabled(true);
            host.Advance(50);
            form->timer->SetEnabled(false);
            break;
        case Source::Paint:
            form->RunEvent([&] { form->box->Repaint(); });
            break;
        }
    }

    testing_support::FakeHost host;
    TApplication app{host};
    FailingForm* form = nullptr;
};

TEST_P(EscapingErrorTest, GoesToTheErrorReportWithItsMessage) {
    Trigger(GetParam().source);
    const std::string expected = std::string(FailingForm::Names[int(GetParam().source)]) + " went wrong";
    EXPECT_EQ(host.errors, (std::vector<std::string>{expected}));
}

TEST_P(EscapingErrorTest, TheProgramGoesOn) {
    const Source source = GetParam().source;
    Trigger(source);
    const int runsBefore = form->runs[int(source)];
    Trigger(source);
    if (source != Source::Create) {
        EXPECT_EQ(form->runs[int(source)], runsBefore + 1);
    }
    // The next events are handled and painted.
    form->RunEvent([&] { form->dot->SetLeft(20); });
    EXPECT_TRUE(AreaIs(form->Frame(), {20, 10, 3, 3}, kRed));
    EXPECT_TRUE(AreaIs(form->Frame(), {10, 10, 3, 3}, kWhite));
    form->MouseDown(50, 15);
    form->MouseUp(50, 15);
    EXPECT_EQ(form->upDown->Position(), source == Source::Click ? 3 : 1);
    EXPECT_EQ(host.errors.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Handlers, EscapingErrorTest,
                         ::testing::Values(ErrorCase{"OnCreate", Source::Create},
                                           ErrorCase{"OnClick", Source::Click},
                                           ErrorCase{"OnTimer", Source::Tick},
                                           ErrorCase{"OnPaint", Source::Paint}),
                         [](const auto& info) { return std::string(info.param.name); });

// A paint box that fails while the panel is painted, with a dot above it and a picture beside it.
class PaintErrorTest : public FormTest {
  protected:
    void SetUp() override {
        FormTest::SetUp();
        box = form->AddPaintBox({10, 10, 20, 20}, [this](TObject*) {
            box->Canvas->Brush.Color = kYellow;
            box->Canvas->FillRect({0, 0, 20, 20});
            if (failNext) {
                failNext = false;
                throw std::runtime_error("cannot draw");
            }
        });
        dot = form->AddShape({14, 14, 3, 3}, kRed);
        form->AddImage({34, 10, 8, 8}, SolidBitmap(8, 8, kBlue));
    }
    TPaintBox* box = nullptr;
    TShape* dot = nullptr;
    bool failNext = true;
};

TEST_F(PaintErrorTest, TheRestOfThePanelIsStillPainted) {
    Show();
    EXPECT_EQ(host.errors, (std::vector<std::string>{"cannot draw"}));
    EXPECT_TRUE(AreaIs(Frame(), {14, 14, 3, 3}, kRed));
    EXPECT_TRUE(AreaIs(Frame(), {34, 10, 8, 8}, kBlue));
    EXPECT_TRUE(AreaIs(Frame(), {10, 10, 4, 20}, kYellow));
}

TEST_F(PaintErrorTest, TheCanvasDrawsNothingOnceThePaintIsOver) {
    Show();
    EXPECT_FALSE(box->Canvas->IsPainting());
    const Bitmap after = Frame();
    box->Canvas->Brush.Color = kGreen;
    box->Canvas->FillRect({0, 0, 20, 20}); // outside a paint: nowhere
    EXPECT_TRUE(SamePixels(after, Frame()));
}

TEST_F(PaintErrorTest, AnErrorOfAnyKindIsReportedAndPaintingGoesOn) {
    failNext = false;
    bool thrown = false;
    form->AddPaintBox({44, 30, 4, 4}, [&](TObject*) {
        if (!std::exchange(thrown, true))
            throw 42;
    });
    Show();
    EXPECT_EQ(host.errors.size(), 1u);
    form->RunEvent([&] { dot->SetLeft(20); });
    EXPECT_TRUE(AreaIs(Frame(), {20, 14, 3, 3}, kRed));
    EXPECT_EQ(host.errors.size(), 1u);
}

TEST_F(PaintErrorTest, AFailingRepaintIsReportedAndTheHandlerThatCalledItGoesOn) {
    failNext = false;
    Show();
    bool wentOn = false;
    form->RunEvent([&] {
        failNext = true;
        dot->SetLeft(20);
        box->Repaint();
        wentOn = true;
    });
    EXPECT_TRUE(wentOn);
    EXPECT_EQ(host.errors, (std::vector<std::string>{"cannot draw"}));
    EXPECT_TRUE(AreaIs(Frame(), {20, 14, 3, 3}, kRed));
    EXPECT_TRUE(AreaIs(Frame(), {14, 14, 3, 3}, kYellow));
}

} // namespace
} // namespace components_test
