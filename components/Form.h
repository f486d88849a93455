#pragma once

#include "Accessible.h"
#include "AccessibleTexts.h"
#include "DrawingTypes.h"
#include "Host.h"
#include "Keyboard.h"
#include "MarkedArea.h"
#include "Object.h"
#include "Panel.h"
#include "drawing/Bitmap.h"
#include "drawing/Canvas.h"
#include "drawing/ClipRegion.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace components {

class TApplication;
class TimerQueue;
class TWinControl;

// The window: it owns its components for its whole life, keeps its panel's pixels in a frame of its own,
// and runs every event (mouse, timer) so that the areas the event marked are painted when it returns.
class TForm : public TComponent {
  public:
    explicit TForm(TApplication& application);
    ~TForm() override;

    std::string Caption;
    TColor Color = clWhite;
    TFont Font;
    Rect DesignedBounds;    // outer place and size on the screen, border and title bar included
    bool AutoScroll = true; // scroll bars when the client area is smaller than the panel
    TNotifyEvent OnCreate;
    // The unit's catalogue of what assistive technology is told, in each language (see AccessibilityModel);
    // without one, controls are named by their component names and values are plain numbers.
    const AccessibleTexts* Texts = nullptr;

    [[nodiscard]] Host& GetHost() const;
    [[nodiscard]] TimerQueue& Timers() const;

    // Creates a component owned by the window, named `name`.
    template <class T, class... Args>
    T* CreateComponent(std::string_view name, Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        raw->SetName(name);
        m_components.push_back(std::move(component));
        return raw;
    }
    // The panel that holds every visible control; it lies at the client area's origin.
    TPanel* CreatePanel(std::string_view name);
    [[nodiscard]] TPanel* ClientPanel() const { return m_panel; }
    [[nodiscard]] TComponent* FindComponent(std::string_view name) const;

    // Runs one event: an error that escapes it goes to the standard error report, then the areas it marked
    // are painted.
    template <class F>
    void RunEvent(F&& event) {
        ++m_eventDepth;
        try {
            event();
        } catch (const std::exception& error) {
            DeferReport(error.what());
        } catch (...) {
            DeferReport(kUnknownError);
        }
        --m_eventDepth;
        if (m_eventDepth == 0)
            reportDeferred();
        PaintMarkedAreas();
        if (m_eventDepth == 0)
            tellAccessibleChanges();
    }
    // A failure of the platform's (no timer to be had) that the running event does not stop for: it is shown
    // in the standard error report once the event is over, so the handler's work is all on screen first; at
    // once when no event runs. Of one event's failures, the first is reported.
    void DeferReport(const std::string& message);
    // Runs OnCreate as the last step of the window's creation.
    void DoCreate();

    // Paints every marked area into the frame at once and hands the areas to the host for showing. Called
    // while a paint is under way (from a paint handler), it does nothing: the paint under way finishes first.
    // Before the window is first shown it does nothing either: the marks wait for the first showing, which
    // paints the whole panel once.
    void PaintMarkedAreas();
    // Marks the whole panel, as when the window is first shown or uncovered.
    void InvalidateAll();
    // The whole panel painted and handed to the host, as when the window is first shown or uncovered; from
    // the first showing on, the marked areas are painted as they come.
    void PaintWholePanel();
    [[nodiscard]] const Bitmap& Frame() const { return m_frame; }
    [[nodiscard]] const MarkedArea& Marked() const { return m_marked; }
    // Pixel writes of the last paint, for measuring.
    [[nodiscard]] std::uint64_t LastPaintPixelWrites() const { return m_lastPaintWrites; }

    // Mouse input from the host, in panel coordinates. The control the button went down on receives the
    // moves and the release.
    void MouseDown(int x, int y);
    void MouseMove(int x, int y);
    void MouseUp(int x, int y);
    void MouseCaptureLost();
    // Whether a control holds the mouse: the button went down on it and has not come up.
    [[nodiscard]] bool HasMouseCapture() const { return m_mouseCapture != nullptr; }

    // The keyboard. Tab moves the focus to the next tab stop in TabOrder (Shift+Tab to the previous one);
    // from none it goes to the first (the last), and from the last round to the first, as in any window.
    // Escape leaves none focused. Any other key goes to the focused control; a key that no control takes is
    // not taken either (the window scrolls with it). Returns whether the window took the key.
    bool KeyDown(const KeyPress& press);
    // The mouse button went down somewhere (any button): the focus ring hides until the next key.
    void MouseUsed();
    // The tab stops that can take the focus (visible), in TabOrder.
    [[nodiscard]] std::vector<TWinControl*> TabStops() const;
    [[nodiscard]] TWinControl* FocusedControl() const { return m_focused; }
    // Gives the focus to a tab stop, or to none with nullptr. The ring shows only once the keyboard is used.
    void SetFocusedControl(TWinControl* control);
    // Whether the focus ring is drawn: a control has the focus and the keyboard was used after the last
    // press of a mouse button.
    [[nodiscard]] bool FocusRingShown() const { return m_focused != nullptr && m_keyboardInUse; }

    // A change assistive technology must be told of, about a component (nullptr: the window); it is handed
    // to the host once the running event is over and painted.
    void NoteAccessibleChange(AccessibleChange change, const TComponent* about);

  private:
    static constexpr const char* kUnknownError = "An unknown error occurred";
    // Shows the deferred error, if any, in the standard error report.
    void reportDeferred();
    void paintMarkedOnce();
    // The panel's ring follows the focus and whether the keyboard is in use.
    void updateFocusRing();
    void setKeyboardInUse(bool inUse);
    bool moveFocus(bool backwards);
    // Hands the changes noted during the event to the application, which tells the host.
    void tellAccessibleChanges();

    static constexpr int kMaxPaintPasses = 3;
    void ensureFrame();

    TApplication& m_application;
    std::vector<std::unique_ptr<TComponent>> m_components;
    TPanel* m_panel = nullptr;
    MarkedArea m_marked;
    ClipRegion m_painting;
    Bitmap m_frame;
    TWinControl* m_mouseCapture = nullptr;
    TWinControl* m_focused = nullptr;
    bool m_keyboardInUse = false;
    struct NotedChange {
        AccessibleChange change;
        const TComponent* about;
    };
    std::vector<NotedChange> m_notedChanges;
    std::uint64_t m_lastPaintWrites = 0;
    bool m_inPaint = false;
    bool m_shown = false;
    int m_eventDepth = 0;
    std::optional<std::string> m_deferredReport;
};

} // namespace components
