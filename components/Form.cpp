#include "Form.h"

#include "Application.h"
#include "WinControl.h"

#include <algorithm>

namespace components {

TForm::TForm(TApplication& application) : m_application(application) {}

// Components go in the reverse order of their creation, the timers and up-downs stopping their system timers.
TForm::~TForm() {
    while (!m_components.empty())
        m_components.pop_back();
}

Host& TForm::GetHost() const {
    return m_application.GetHost();
}

TPanel* TForm::CreatePanel(std::string_view name) {
    m_panel = CreateComponent<TPanel>(name, m_marked);
    return m_panel;
}

TComponent* TForm::FindComponent(std::string_view name) const {
    for (const auto& component : m_components)
        if (component->Name() == name)
            return component.get();
    return nullptr;
}

void TForm::DoCreate() {
    RunEvent([this] {
        if (OnCreate)
            OnCreate(this);
    });
}

TimerQueue& TForm::Timers() const {
    return m_application.Timers();
}

void TForm::DeferReport(const std::string& message) {
    if (!m_deferredReport)
        m_deferredReport = message;
    if (m_eventDepth == 0)
        reportDeferred();
}

// The report is modal on most desktops: a held arrow lets go first, so it does not go on repeating, and
// reporting, behind it.
void TForm::reportDeferred() {
    if (!m_deferredReport)
        return;
    const std::string message = std::move(*m_deferredReport);
    m_deferredReport.reset();
    MouseCaptureLost();
    m_application.ShowException(message);
}

void TForm::ensureFrame() {
    const Rect& panel = m_panel->BoundsRect();
    if (m_frame.width() != panel.right() || m_frame.height() != panel.bottom()) {
        m_frame = Bitmap(panel.right(), panel.bottom(), Color);
        // A new frame holds nothing of the panel yet.
        InvalidateAll();
    }
}

void TForm::PaintMarkedAreas() {
    if (m_inPaint || !m_panel || !m_shown)
        return;
    // A paint can leave areas marked again (a failing paint handler's report lets go of a held arrow, which
    // marks it): they are painted by another pass. The passes are few, so a handler that marks on every paint
    // cannot hold the program here; what it marks then waits for the next event.
    for (int pass = 0; pass < kMaxPaintPasses && !m_marked.isEmpty(); ++pass)
        paintMarkedOnce();
}

void TForm::paintMarkedOnce() {
    ensureFrame();
    m_inPaint = true;
    m_painting.clear();
    for (const Rect& rect : m_marked.region().rects())
        m_painting.add(rect);
    m_marked.clear();
    std::optional<std::string> failure;
    try {
        m_lastPaintWrites = m_panel->PaintArea(m_painting, m_frame);
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = kUnknownError;
    }
    m_inPaint = false;
    m_application.PresentPaint(*this, m_painting.rects());
    // Reported once the paint is over, so whatever the report changes is painted too.
    if (failure)
        DeferReport(*failure);
}

void TForm::InvalidateAll() {
    if (m_panel)
        m_panel->MarkArea(m_panel->BoundsRect());
}

void TForm::PaintWholePanel() {
    m_shown = true;
    InvalidateAll();
    PaintMarkedAreas();
}

void TForm::MouseDown(int x, int y) {
    RunEvent([&] {
        setKeyboardInUse(false);
        if (m_mouseCapture || !m_panel)
            return;
        m_mouseCapture = m_panel->WindowedControlAt(x, y);
        // A press on a tab stop gives it the focus; a press anywhere else leaves none focused.
        SetFocusedControl(m_mouseCapture && m_mouseCapture->TabStop ? m_mouseCapture : nullptr);
        if (m_mouseCapture)
            m_mouseCapture->MouseDown(x - m_mouseCapture->Left(), y - m_mouseCapture->Top());
    });
}

void TForm::MouseMove(int x, int y) {
    if (!m_mouseCapture)
        return;
    RunEvent([&] { m_mouseCapture->MouseMove(x - m_mouseCapture->Left(), y - m_mouseCapture->Top()); });
}

void TForm::MouseUp(int x, int y) {
    if (!m_mouseCapture)
        return;
    TWinControl* control = std::exchange(m_mouseCapture, nullptr);
    RunEvent([&] { control->MouseUp(x - control->Left(), y - control->Top()); });
}

void TForm::MouseCaptureLost() {
    if (!m_mouseCapture)
        return;
    TWinControl* control = std::exchange(m_mouseCapture, nullptr);
    RunEvent([&] { control->MouseCaptureLost(); });
}

void TForm::MouseUsed() {
    RunEvent([this] { setKeyboardInUse(false); });
}

void TForm::KeyboardUsed() {
    RunEvent([this] { setKeyboardInUse(true); });
}

bool TForm::KeyDown(const KeyPress& press) {
    bool taken = false;
    RunEvent([&] {
        switch (press.key) {
        case Key::Tab:
            taken = moveFocus(press.shift);
            break;
        case Key::Escape:
            taken = m_focused != nullptr;
            SetFocusedControl(nullptr);
            break;
        default:
            taken = m_focused != nullptr && m_focused->KeyDown(press);
            break;
        }
        if (taken)
            setKeyboardInUse(true);
    });
    return taken;
}

std::vector<TWinControl*> TForm::TabStops() const {
    std::vector<TWinControl*> stops;
    if (!m_panel)
        return stops;
    for (TWinControl* control : m_panel->WindowedControls())
        if (control->TabStop)
            stops.push_back(control);
    // A stable insertion sort: a panel has a handful of stops, and std::stable_sort's merging would add 2 kB
    // to the WebAssembly module.
    const auto before = [](const TWinControl* a, const TWinControl* b) {
        return a->TabOrder() < b->TabOrder();
    };
    for (auto next = stops.begin(); next != stops.end(); ++next)
        std::rotate(std::upper_bound(stops.begin(), next, *next, before), next, next + 1);
    return stops;
}

// From none to the first (the last), and round from the last to the first, as Tab goes in a window.
bool TForm::moveFocus(bool backwards) {
    std::vector<TWinControl*> stops = TabStops();
    std::erase_if(stops, [](const TWinControl* control) { return !control->Visible(); });
    if (stops.empty())
        return false;
    const int count = int(stops.size());
    const auto at = std::find(stops.begin(), stops.end(), m_focused);
    int next = backwards ? count - 1 : 0;
    if (at != stops.end())
        next = (int(at - stops.begin()) + (backwards ? count - 1 : 1)) % count;
    SetFocusedControl(stops[std::size_t(next)]);
    return true;
}

void TForm::SetFocusedControl(TWinControl* control) {
    if (control == m_focused)
        return;
    m_focused = control;
    updateFocusRing();
    NoteAccessibleChange(AccessibleChange::Focus, control);
}

void TForm::setKeyboardInUse(bool inUse) {
    if (inUse == m_keyboardInUse)
        return;
    m_keyboardInUse = inUse;
    updateFocusRing();
}

void TForm::updateFocusRing() {
    if (m_panel)
        m_panel->SetFocusRing(FocusRingShown() ? std::optional<Rect>(m_focused->BoundsRect()) : std::nullopt);
}

void TForm::NoteAccessibleChange(AccessibleChange change, const TComponent* about) {
    m_notedChanges.push_back({change, about});
    if (m_eventDepth == 0)
        tellAccessibleChanges();
}

// A change noted while the changes are being told (a host reading the model changes nothing, but a
// handler might) waits for the next round.
void TForm::tellAccessibleChanges() {
    while (!m_notedChanges.empty()) {
        const std::vector<NotedChange> changes = std::exchange(m_notedChanges, {});
        for (const NotedChange& noted : changes)
            m_application.AccessibleChanged(*this, noted.change, noted.about);
    }
}

} // namespace components
