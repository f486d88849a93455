// What painting costs: one animation tick in the busiest state, hot and after a sleep of one tick interval,
// one electron moved, the whole panel. Besides time, each benchmark reports per paint the pixels written, the
// pixels of the marked areas, the presents and the rectangles handed to the host, and the heap allocations.
#include "hosts/headless/HeadlessHost.h"
#include "hosts/headless/SimulatedMouse.h"
#include "measure/AllocationCounter.h"
#include "src/JFET.h"
#include "src/Program.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

namespace {

// The busiest state: U_GS 0 V keeps all 29 electrons visible, U_DS 8 V is the fastest pace (a tick every
// 20 ms) and the deepest depletion drawing under them.
constexpr int kBusiestGateVolts = 0;
constexpr int kBusiestDrainVolts = 8;
constexpr auto kFastestTickInterval = std::chrono::milliseconds(20);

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
        host.puts.reserve(4096);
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

// Per iteration: what the change marked, what the paint wrote, what reached the host.
struct PaintCounts {
    std::uint64_t written = 0;
    long long marked = 0;
    long long presents = 0;
    long long rectangles = 0;
    long long puts = 0;
    long long pixelsPut = 0;
    long allocations = 0;

    void report(benchmark::State& state) const {
        auto perIteration = [&](double value) {
            return benchmark::Counter(value / double(state.iterations()));
        };
        state.counters["pixels_written"] = perIteration(double(written));
        state.counters["pixels_marked"] = perIteration(double(marked));
        state.counters["written_per_marked"] = marked ? double(written) / double(marked) : 0.0;
        state.counters["presents"] = perIteration(double(presents));
        state.counters["rects_presented"] = perIteration(double(rectangles));
        state.counters["puts"] = perIteration(double(puts));
        state.counters["pixels_put"] = perIteration(double(pixelsPut));
        state.counters["allocations"] = perIteration(double(allocations));
    }
};

// Runs `change` and the paint it needs once per iteration. With `pause`, the clock stops and the thread
// sleeps that long before each iteration, as between two real ticks: the caches are then as cold as they are
// on screen.
template <class Change>
void measurePaints(benchmark::State& state, Window& window, Change change,
                   std::chrono::milliseconds pause = std::chrono::milliseconds(0)) {
    jfet::TForm1& form = *window.form;
    PaintCounts counts;
    for (auto _ : state) {
        if (pause.count() > 0) {
            state.PauseTiming();
            std::this_thread::sleep_for(pause);
            state.ResumeTiming();
        }
        window.host.presented.clear(); // the fake host's record is not the program's allocation
        window.host.puts.clear();
        const int presentsBefore = window.host.presents;
        const testing_support::AllocationCounter counter;
        change(form);
        counts.marked += markedPixels(form.Marked());
        form.PaintMarkedAreas();
        counts.allocations += counter.count();
        counts.written += form.LastPaintPixelWrites();
        counts.presents += window.host.presents - presentsBefore;
        counts.rectangles += static_cast<long long>(window.host.presented.size());
        counts.puts += static_cast<long long>(window.host.puts.size());
        for (const components::FramePut& put : window.host.puts)
            counts.pixelsPut += put.target.area();
    }
    counts.report(state);
}

void tick(jfet::TForm1& form) {
    form.cas(form.Timer1);
}

// One tick in the busiest state, back to back with warm caches.
void BM_TickBusiest(benchmark::State& state) {
    Window window(kBusiestGateVolts, kBusiestDrainVolts);
    measurePaints(state, window, tick);
}
BENCHMARK(BM_TickBusiest);

// One tick in the busiest state after sleeping one tick interval, as on screen.
void BM_TickBusiestCold(benchmark::State& state) {
    Window window(kBusiestGateVolts, kBusiestDrainVolts);
    measurePaints(state, window, tick, kFastestTickInterval);
}
BENCHMARK(BM_TickBusiestCold)->Iterations(200);

// One tick in the busiest state with the paint's areas merged for a host whose rectangle costs the argument's
// pixels: the puts and their pixels against the slack (the Windows host's is hosts/win32's kPutSlackPixels).
void BM_TickBusiestPutSlack(benchmark::State& state) {
    Window window(kBusiestGateVolts, kBusiestDrainVolts);
    window.host.Window()->SetPutSlack(state.range(0));
    measurePaints(state, window, tick);
}
BENCHMARK(BM_TickBusiestPutSlack)->Arg(0)->Arg(256)->Arg(512)->Arg(768)->Arg(1024)->Arg(2048);

// One tick at U_DS 1 V, the slowest pace with all electrons moving.
void BM_TickSlowest(benchmark::State& state) {
    Window window(0, 1);
    measurePaints(state, window, tick);
}
BENCHMARK(BM_TickSlowest);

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
