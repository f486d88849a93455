#pragma once

#include <windows.h>

#include <oleacc.h>

#include "components/Accessible.h"

#include <string>

namespace components {
class HostWindow;
}

namespace win32host {

// The client area as Active Accessibility sees it: one IAccessible whose own element (CHILDID_SELF) is the
// model's window and whose simple children, ids 1 to n, are the model's other elements in its order (the
// spin buttons in tab order, then their readouts), so a child's id is its index in the model. Whatever it
// says it reads from the model when asked, in the model's language; its actions go to the model. A client
// may hold it after the window has gone: Detach cuts it off, and every call answers RPC_E_DISCONNECTED then.
class PanelAccessible final : public IAccessible {
  public:
    PanelAccessible(HWND window, components::HostWindow& hostWindow);
    PanelAccessible(const PanelAccessible&) = delete;
    PanelAccessible& operator=(const PanelAccessible&) = delete;

    void Detach() { m_hostWindow = nullptr; }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    // IDispatch: no type information; clients call IAccessible's methods directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override;
    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focused) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selected) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

  private:
    ~PanelAccessible() = default; // Release deletes it

    // The answer `answer(element, index)` gives for the element a child id names: RPC_E_DISCONNECTED once
    // the window has gone, E_INVALIDARG for an id that names none.
    template <typename Answer>
    HRESULT forElement(const VARIANT& child, Answer answer) const;
    // A text property, `text(element)`: S_FALSE and no string where it is empty.
    template <typename TextOf>
    HRESULT textFor(const VARIANT& child, BSTR* out, TextOf text) const;
    // A number property (a role, a state), `number(element)` as VT_I4.
    template <typename NumberOf>
    HRESULT numberFor(const VARIANT& child, VARIANT* out, NumberOf number) const;
    // Empties an answer that names an element or none (VT_EMPTY): S_OK, or the error to answer at once.
    HRESULT emptied(VARIANT* out) const;
    [[nodiscard]] long stateOf(const components::AccessibleElement& element) const;
    [[nodiscard]] bool windowFocused() const { return GetFocus() == m_window; }

    LONG m_references = 1;
    HWND m_window;
    components::HostWindow* m_hostWindow;
};

// Tells the system's clients of a change the model reports (Host::AccessibilityChanged): a value's change,
// with the name of its readout, the description's and the keyboard focus.
void NotifyAccessibilityChanged(HWND window, const components::HostWindow& hostWindow,
                                const components::AccessibleEvent& event);

// The user's locale as a tag ("cs-CZ"), for the model's language (LanguageOfTag); empty when the system
// tells none.
[[nodiscard]] std::string UserLocaleName();

} // namespace win32host
