// What painting costs: one animation tick in the busiest state, one electron moved, the whole panel.
// Besides time, each benchmark reports the pixels written per paint, the pixels of the marked areas and the
// heap allocations per iteration.
#include "hosts/headless/HeadlessHost.h"
#include "hosts/headless/SimulatedMouse.h"
#include "measure/AllocationCounter.h"
#include "src/JFET.h"
#include "src/Program.h"

#include <benchmark/benchmark.h>

namespace {

// The window started headless, at a chosen bias.
struct Window {
    headless::HeadlessHost host;
    std::unique_ptr<jfet::Program> program;
    jfet::TForm1* form = nullptr;

    Window(int gateVolts, int drainVolts) {
        jfet::Ugs = jfet::Uds = jfet::Pinched = jfet::ChannelOpen = 0;
        program = jfet::Program::Start(host);
        form = jfet::Form1;
        for (int i = 0; i < drainVolts; ++i)
            click(*form->UpDown2);
        for (int i = 0; i < gateVolts; ++i)
            click(*form->UpDown1);
        host.presented.reserve(4096);
    }
    void click(components::TUpDown& upDown) {
        headless::ClickArrow(*form, upDown, components::TUpDown::Arrow::Up);
    }
};

long long markedPixels(const components::MarkedArea& marked) {
    long long pixels = 0;
    for (const components::Rect& rect : marked.region().rects())
        pixels += rect.area();
    return pixels;
}

// Runs `change` and the paint it needs once per iteration and reports, per iteration, the pixels written, the
// pixels of the marked areas and the heap allocations of change and paint together.
template <class Change>
void measurePaints(benchmark::State& state, Window& window, Change change) {
    jfet::TForm1& form = *window.form;
    std::uint64_t written = 0;
    long long marked = 0;
    long allocations = 0;
    for (auto _ : state) {
        window.host.presented.clear(); // the fake host's record is not the program's allocation
        const testing_support::AllocationCounter counter;
        change(form);
        marked += markedPixels(form.Marked());
        form.PaintMarkedAreas();
        allocations += counter.count();
        written += form.LastPaintPixelWrites();
    }
    auto perIteration = [&](double value) { return benchmark::Counter(value / double(state.iterations())); };
    state.counters["pixels_written"] = perIteration(double(written));
    state.counters["pixels_marked"] = perIteration(double(marked));
    state.counters["written_per_marked"] = marked ? double(written) / double(marked) : 0.0;
    state.counters["allocations"] = perIteration(double(allocations));
}

// One tick at U_GS 0 V, U_DS 1 V: all 29 electrons visible and moving over the depletion drawing.
void BM_TickBusiest(benchmark::State& state) {
    Window window(0, 1);
    measurePaints(state, window, [](jfet::TForm1& form) { form.cas(form.Timer1); });
}
BENCHMARK(BM_TickBusiest);

// One electron moved one pixel: two small rectangles repainted, never the whole panel.
void BM_MoveOneElectron(benchmark::State& state) {
    Window window(0, 1);
    int step = 1;
    measurePaints(state, window, [&step](jfet::TForm1& form) {
        form.Shape15->SetLeft(form.Shape15->Left() + step);
        step = -step;
    });
}
BENCHMARK(BM_MoveOneElectron);

// The whole panel, as when the window is first shown.
void BM_PaintWholePanel(benchmark::State& state) {
    Window window(2, 5);
    measurePaints(state, window, [](jfet::TForm1& form) { form.InvalidateAll(); });
}
BENCHMARK(BM_PaintWholePanel);

// A click on U_DS, with its three immediate repaints.
void BM_ClickDrainVoltage(benchmark::State& state) {
    Window window(1, 3);
    jfet::TForm1& form = *window.form;
    components::TUpDown& upDown = *form.UpDown2;
    bool up = true;
    for (auto _ : state) {
        headless::ClickArrow(form, upDown,
                             up ? components::TUpDown::Arrow::Up : components::TUpDown::Arrow::Down);
        up = !up;
    }
}
BENCHMARK(BM_ClickDrainVoltage);

} // namespace

BENCHMARK_MAIN();
