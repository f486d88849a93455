// The conformance cases on the headless host: each case drives the program through the host seam as a
// window would (presses and releases in client units, waits on the simulated clock, hiding, sizes, the wheel,
// keys, density, refused wake-ups, the error report, the close), keeps a screen of what was put on it, and
// holds that screen to the renders of the snapshot steps after some number of ticks.
//   conformance_headless TABLE [CASE...]
#include "ConformanceTable.h"

#include "hosts/headless/HeadlessHost.h"
#include "src/JFET.h"
#include "src/Program.h"
#include "src/TransistorState.h"
#include "tools/snapshot/ArrowClick.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

namespace conformance {
namespace {

using components::Rect;

constexpr Rect kChannel{184, 43, 236, 122}; // where the electrons move, in panel pixels
constexpr int kBar = 17;                    // the scroll bars' thickness, in window units

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void Require(bool holds, const Step& step, const std::string& what) {
    if (!holds)
        throw Failure("line " + std::to_string(step.line) + " (" + step.verb + "): " + what);
}

std::unique_ptr<jfet::Program> StartFresh(headless::HeadlessHost& host) {
    jfet::Ugs = jfet::Uds = jfet::Pinched = jfet::ChannelOpen = 0;
    return jfet::Program::Start(host);
}

std::size_t HashOf(const components::Bitmap& bitmap, const Rect& area) {
    std::size_t hash = 0;
    for (int y = area.y; y < area.bottom(); ++y)
        for (int x = area.x; x < area.right(); ++x)
            hash = hash * 1000003u ^ bitmap.pixel(x, y).pixel();
    return hash;
}

// Where a render of the snapshot steps may differ from the screen: nowhere but in the channel, whose
// electrons stand as the headless host puts them after some number of ticks (tried up to `ticks`).
struct Reference {
    components::Bitmap frame;
    std::set<std::size_t> channels;
};

Reference Render(const std::vector<std::string>& steps, int ticks) {
    headless::HeadlessHost host;
    std::unique_ptr<jfet::Program> program = StartFresh(host);
    jfet::TForm1& form = *jfet::Form1;
    for (const std::string& step : steps)
        snapshot::ClickStep(form, step); // SnapshotSteps let only click steps through
    Reference reference{form.Frame(), {}};
    reference.channels.insert(HashOf(form.Frame(), kChannel));
    for (int tick = 0; tick < ticks && form.Timer1->IsTicking(); ++tick) {
        host.Advance(form.Timer1->Interval());
        reference.channels.insert(HashOf(form.Frame(), kChannel));
    }
    return reference;
}

// The renders a case's expectations need, made before its program starts: only one program runs at a time.
// Keyed by the step's line; an `expect-any` has one render for each count it allows.
using References = std::map<int, std::vector<Reference>>;

std::vector<std::string> Words(const std::vector<std::string>& words, std::size_t from) {
    return {words.begin() + std::ptrdiff_t(std::min(from, words.size())), words.end()};
}

References RenderExpectations(const Case& c) {
    int waited = 0;
    for (const Step& step : c.steps)
        if (step.verb == "wait")
            waited += std::stoi(step.words.at(0));
    const int ticks = waited / 10 + 50; // no timer ticks more often than every 10 ms
    References references;
    for (const Step& step : c.steps) {
        if (step.verb == "expect") {
            const auto steps = SnapshotSteps(step.words);
            Require(steps.has_value(), step, "not a snapshot step");
            references[step.line].push_back(Render(*steps, ticks));
        } else if (step.verb == "expect-any") {
            // N..M*STEP, then the steps that follow it.
            const std::string& range = step.words.at(0);
            const std::size_t dots = range.find(".."), star = range.find('*');
            Require(dots != std::string::npos && star != std::string::npos && dots < star, step,
                    "not N..M*STEP");
            const int low = std::stoi(range.substr(0, dots)), high = std::stoi(range.substr(dots + 2, star));
            for (int count = low; count <= high; ++count) {
                std::vector<std::string> words{std::to_string(count) + range.substr(star)};
                for (const std::string& word : Words(step.words, 1))
                    words.push_back(word);
                const auto steps = SnapshotSteps(words);
                Require(steps.has_value(), step, "not a snapshot step");
                references[step.line].push_back(Render(*steps, ticks));
            }
        }
    }
    return references;
}

// One case's program, its window as a host would show it, and the screen of what was put on it.
class CaseRun {
  public:
    CaseRun(const Table& table, References references) : m_table(table), m_references(std::move(references)) {
        m_host.closeReportsAtOnce = false;
        m_program = StartFresh(m_host);
        m_screen = components::Bitmap(window().Frame().width(), window().Frame().height(),
                                      components::TColor::fromRgb(255, 0, 255));
        fit();
    }

    void Run(const Step& step) {
        act(step);
        takePuts();
    }
    void Finish() {
        if (m_closed)
            return;
        window().Close();
        if (m_host.quitStatus != 0)
            throw Failure("closing the window did not end the program with status 0");
    }

  private:
    components::HostWindow& window() const { return m_program->Window(); }
    void act(const Step& step);

    // The system's paint of the whole client area, as after a resize or a window shown again.
    void expose() {
        const components::Showing showing =
            window().ShowingFor(window().DevicePixelsCovering({0, 0, m_client.width, m_client.height}));
        m_host.puts.insert(m_host.puts.end(), showing.puts.begin(), showing.puts.end());
    }
    // What the program put on screen since the last look, copied from its frame.
    void takePuts() {
        const components::Bitmap& frame = window().Frame();
        for (const components::FramePut& put : m_host.puts) {
            const Rect area = put.source.intersected(frame.rect());
            for (int y = area.y; y < area.bottom(); ++y)
                std::copy_n(frame.scanline(y) + area.x, area.width, m_screen.scanline(y) + area.x);
        }
        m_host.puts.clear();
    }
    void resize(components::Size client) {
        m_client = client;
        window().LayoutScrolling(client, {kBar, kBar});
        expose();
    }
    void fit() { resize(window().ClientSizeForPanel()); }

    // The client point over a panel point, in window units.
    std::pair<double, double> clientAt(const ArrowPoint& point) const {
        const double units = window().Scale().unitsPerPanelPixel();
        const components::TPoint scroll = window().ScrollPosition();
        return {(point.x + 0.5) * units - scroll.X, (point.y + 0.5) * units - scroll.Y};
    }
    const ArrowPoint& arrow(const Step& step) const {
        auto found = m_table.arrows.find(step.words.at(0));
        Require(found != m_table.arrows.end(), step, "no such arrow");
        return found->second;
    }
    bool shows(const Reference& reference) const {
        const components::Bitmap& frame = reference.frame;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                if (!kChannel.contains(x, y) && m_screen.pixel(x, y) != frame.pixel(x, y))
                    return false;
        return reference.channels.contains(HashOf(m_screen, kChannel));
    }
    void expectShowsOneOf(const Step& step) {
        takePuts();
        const std::vector<Reference>& choices = m_references.at(step.line);
        Require(std::any_of(choices.begin(), choices.end(), [&](const Reference& r) { return shows(r); }),
                step, "the screen differs from the headless render");
    }
    void expectScroll(const Step& step) {
        const components::ScrollGeometry geometry = window().LayoutScrolling(m_client, {kBar, kBar});
        const int x = std::min(std::stoi(step.words[0]), geometry.maxX);
        const int y = std::min(std::stoi(step.words[1]), geometry.maxY);
        const components::TPoint at = window().ScrollPosition();
        Require(at.X == x && at.Y == y, step,
                "scrolled to " + std::to_string(at.X) + ", " + std::to_string(at.Y) + " instead of " +
                    std::to_string(x) + ", " + std::to_string(y));
    }

    const Table& m_table;
    References m_references;
    headless::HeadlessHost m_host;
    std::unique_ptr<jfet::Program> m_program;
    components::Bitmap m_screen;
    components::Size m_client;
    std::pair<double, double> m_pressedAt{0, 0};
    bool m_closed = false;
};

components::Key KeyNamed(const Step& step) {
    static const std::map<std::string, components::Key> kKeys{
        {"Up", components::Key::Up},         {"Down", components::Key::Down},
        {"Left", components::Key::Left},     {"Right", components::Key::Right},
        {"PageUp", components::Key::PageUp}, {"PageDown", components::Key::PageDown},
        {"Home", components::Key::Home},     {"End", components::Key::End}};
    auto found = kKeys.find(step.words.at(0));
    Require(found != kKeys.end(), step, "no such key");
    return found->second;
}

void CaseRun::act(const Step& step) {
    const std::string& verb = step.verb;
    components::HostWindow& w = window();
    if (verb == "click" || verb == "press") {
        m_pressedAt = clientAt(arrow(step));
        w.ButtonDown(m_pressedAt.first, m_pressedAt.second);
        if (verb == "click")
            w.ButtonUp(m_pressedAt.first, m_pressedAt.second);
    } else if (verb == "release") {
        w.ButtonUp(m_pressedAt.first, m_pressedAt.second);
    } else if (verb == "release-outside") {
        const double outside = m_client.width + 50.0;
        w.PointerMove(outside, m_pressedAt.second);
        w.ButtonUp(outside, m_pressedAt.second);
    } else if (verb == "lose-pointer") {
        w.PointerLost();
    } else if (verb == "wait") {
        m_host.Advance(std::stoi(step.words[0]));
    } else if (verb == "hide") {
        w.WindowHidden();
    } else if (verb == "show") {
        expose();
    } else if (verb == "resize") {
        if (step.words.size() == 1 && step.words[0] == "fit")
            fit();
        else if (step.words.size() == 2)
            resize({std::stoi(step.words[0]), std::stoi(step.words[1])});
        else
            Require(false, step, "resize W H or resize fit");
    } else if (verb == "wheel") {
        static const std::map<std::string, std::pair<int, int>> kDirections{
            {"down", {0, 1}}, {"up", {0, -1}}, {"right", {1, 0}}, {"left", {-1, 0}}};
        auto direction = kDirections.find(step.words[0]);
        Require(direction != kDirections.end(), step, "no such direction");
        const int amount = std::stoi(step.words[1]);
        for (int turn = std::stoi(step.words[2]); turn > 0; --turn)
            w.Wheel(direction->second.first * amount, direction->second.second * amount);
        expose();
    } else if (verb == "key") {
        if (w.KeyDown(KeyNamed(step)))
            expose();
    } else if (verb == "density") {
        const double density = std::stod(step.words[0]);
        w.SetScreen(density, density);
        fit();
    } else if (verb == "refuse-wakeups") {
        m_host.refuseTimers = true;
    } else if (verb == "expect-report") {
        std::string text;
        for (const std::string& word : step.words)
            text += (text.empty() ? "" : " ") + word;
        Require(w.ReportShowing() && !m_host.errors.empty() && m_host.errors.back() == text, step,
                m_host.errors.empty() ? "no report shows" : "the report says " + m_host.errors.back());
    } else if (verb == "dismiss") {
        Require(w.ReportShowing(), step, "no report to close");
        w.ReportClosed();
    } else if (verb == "close") {
        w.Close();
        m_closed = true;
        Require(m_host.quitStatus == 0, step, "the program did not end with status 0");
    } else if (verb == "expect" || verb == "expect-any") {
        expectShowsOneOf(step);
    } else if (verb == "expect-scroll") {
        expectScroll(step);
    }
}

// Runs the named cases, or all; prints each one's outcome. Returns how many failed.
int RunCases(const Table& table, const std::set<std::string>& names) {
    int failed = 0, run = 0;
    for (const Case& c : table.cases) {
        if (!names.empty() && !names.contains(c.name))
            continue;
        ++run;
        try {
            CaseRun caseRun(table, RenderExpectations(c));
            for (const Step& step : c.steps)
                caseRun.Run(step);
            caseRun.Finish();
            std::printf("PASS %s\n", c.name.c_str());
        } catch (const std::exception& failure) {
            ++failed;
            std::printf("FAIL %s: %s\n", c.name.c_str(), failure.what());
        }
    }
    std::printf("%d passed, %d failed\n", run - failed, failed);
    return run == 0 ? 1 : failed;
}

} // namespace
} // namespace conformance

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: conformance_headless TABLE [CASE...]\n");
        return 2;
    }
    std::ifstream file(argv[1]);
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    const std::optional<conformance::Table> table = conformance::ReadTable(text.str(), error);
    if (!file || !table) {
        std::fprintf(stderr, "conformance_headless: %s\n", table ? "cannot read the table" : error.c_str());
        return 2;
    }
    return conformance::RunCases(*table, std::set<std::string>(argv + 2, argv + argc)) == 0 ? 0 : 1;
}
