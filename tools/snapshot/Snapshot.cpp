// jfet_snapshot OUT.bmp [STEP...]
// Starts the window without a screen and writes its pixels after the steps, each one of:
//   gs+ gs- ds+ ds-   a click on the U_GS or U_DS up-down's upper or lower arrow
//   tick:N            N ms of running time (the timer ticks on the way)
#include "components/Application.h"
#include "src/JFET.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// A host that never shows a window: timers run on a simulated clock.
class HeadlessHost : public components::Host {
  public:
    components::SystemTimerId StartSystemTimer(int intervalMs,
                                               components::SystemTimerClient& client) override {
        m_timers[m_nextId] = {intervalMs, m_now + intervalMs, &client};
        return m_nextId++;
    }
    void StopSystemTimer(components::SystemTimerId id) override { m_timers.erase(id); }
    void Present(const components::Rect&) override {}
    void ShowError(const std::string& message) override {
        std::fprintf(stderr, "error: %s\n", message.c_str());
    }
    int RunMessageLoop(components::TForm&) override { return 0; }

    void Advance(long ms) {
        long end = m_now + ms;
        for (;;) {
            auto next = m_timers.end();
            for (auto it = m_timers.begin(); it != m_timers.end(); ++it)
                if (it->second.due <= end && (next == m_timers.end() || it->second.due < next->second.due))
                    next = it;
            if (next == m_timers.end())
                break;
            m_now = next->second.due;
            next->second.due += next->second.interval;
            next->second.client->SystemTimerTick();
        }
        m_now = end;
    }

  private:
    struct Timer {
        int interval;
        long due;
        components::SystemTimerClient* client;
    };
    long m_now = 0;
    int m_nextId = 1;
    std::map<int, Timer> m_timers;
};

void click(jfet::TForm1& form, components::TUpDown& upDown, bool upper) {
    int x = upDown.Left() + upDown.Width() / 2;
    int y = upDown.Top() + (upper ? 3 : upDown.Height() - 3);
    form.MouseDown(x, y);
    form.MouseUp(x, y);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: jfet_snapshot OUT.bmp [gs+|gs-|ds+|ds-|tick:MS]...\n");
        return 2;
    }
    HeadlessHost host;
    components::TApplication application(host);
    application.Initialize();
    jfet::TForm1* form = nullptr;
    application.CreateForm(form);
    form->InvalidateAll();
    form->PaintMarkedAreas();
    for (int i = 2; i < argc; ++i) {
        std::string step = argv[i];
        if (step == "gs+" || step == "gs-")
            click(*form, *form->UpDown1, step == "gs+");
        else if (step == "ds+" || step == "ds-")
            click(*form, *form->UpDown2, step == "ds+");
        else if (step.rfind("tick:", 0) == 0)
            host.Advance(std::stol(step.substr(5)));
        else {
            std::fprintf(stderr, "unknown step: %s\n", step.c_str());
            return 2;
        }
    }
    std::vector<std::uint8_t> bmp = form->Frame().toBmp();
    FILE* out = std::fopen(argv[1], "wb");
    if (!out || std::fwrite(bmp.data(), 1, bmp.size(), out) != bmp.size()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    std::fclose(out);
    return 0;
}
