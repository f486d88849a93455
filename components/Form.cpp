#include "Form.h"

#include "Application.h"
#include "WinControl.h"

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
        if (m_mouseCapture || !m_panel)
            return;
        m_mouseCapture = m_panel->WindowedControlAt(x, y);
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

} // namespace components
