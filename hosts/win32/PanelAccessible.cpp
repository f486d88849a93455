#include "PanelAccessible.h"

#include "Utf16.h"

#include "components/HostWindow.h"

namespace win32host {

namespace {

using components::AccessibleElement;
using components::AccessibleRole;

HRESULT Text(const std::string& text, BSTR* out) {
    if (out == nullptr)
        return E_POINTER;
    *out = nullptr;
    if (text.empty())
        return S_FALSE;
    const std::wstring wide = Utf16(text);
    *out = SysAllocStringLen(wide.data(), UINT(wide.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

HRESULT Nothing(BSTR* out) {
    if (out == nullptr)
        return E_POINTER;
    *out = nullptr;
    return S_FALSE;
}

void SetChild(VARIANT* out, long id) {
    out->vt = VT_I4;
    out->lVal = id;
}

void SetEmpty(VARIANT* out) {
    out->vt = VT_EMPTY;
}

long RoleOf(AccessibleRole role) {
    switch (role) {
    case AccessibleRole::SpinButton:
        return ROLE_SYSTEM_SPINBUTTON;
    case AccessibleRole::Label:
        return ROLE_SYSTEM_STATICTEXT;
    case AccessibleRole::Window:
        break;
    }
    return ROLE_SYSTEM_CLIENT;
}

} // namespace

PanelAccessible::PanelAccessible(HWND window, components::HostWindow& hostWindow)
    : m_window(window), m_hostWindow(&hostWindow) {}

HRESULT PanelAccessible::QueryInterface(REFIID id, void** object) {
    if (object == nullptr)
        return E_POINTER;
    if (id == IID_IUnknown || id == IID_IDispatch || id == __uuidof(IAccessible)) {
        *object = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG PanelAccessible::AddRef() {
    return ULONG(InterlockedIncrement(&m_references));
}

ULONG PanelAccessible::Release() {
    const LONG left = InterlockedDecrement(&m_references);
    if (left == 0)
        delete this;
    return ULONG(left);
}

HRESULT PanelAccessible::GetTypeInfoCount(UINT* count) {
    if (count == nullptr)
        return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT PanelAccessible::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
    if (info != nullptr)
        *info = nullptr;
    return E_NOTIMPL;
}

HRESULT PanelAccessible::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
    return E_NOTIMPL;
}

HRESULT PanelAccessible::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) {
    return E_NOTIMPL;
}

template <typename Answer>
HRESULT PanelAccessible::forElement(const VARIANT& child, Answer answer) const {
    if (m_hostWindow == nullptr)
        return RPC_E_DISCONNECTED;
    const components::AccessibilityModel& model = m_hostWindow->Accessibility();
    if (child.vt != VT_I4 || child.lVal < 0 || child.lVal >= model.ElementCount())
        return E_INVALIDARG;
    return answer(model.Element(int(child.lVal)), int(child.lVal));
}

template <typename TextOf>
HRESULT PanelAccessible::textFor(const VARIANT& child, BSTR* out, TextOf text) const {
    return forElement(child, [&](const AccessibleElement& element, int) { return Text(text(element), out); });
}

template <typename NumberOf>
HRESULT PanelAccessible::numberFor(const VARIANT& child, VARIANT* out, NumberOf number) const {
    if (out == nullptr)
        return E_POINTER;
    return forElement(child, [&](const AccessibleElement& element, int) -> HRESULT {
        SetChild(out, number(element));
        return S_OK;
    });
}

HRESULT PanelAccessible::emptied(VARIANT* out) const {
    if (out == nullptr)
        return E_POINTER;
    SetEmpty(out);
    return m_hostWindow ? S_OK : RPC_E_DISCONNECTED;
}

// The window's standard object is the client's parent, as for every client area.
HRESULT PanelAccessible::get_accParent(IDispatch** parent) {
    if (parent == nullptr)
        return E_POINTER;
    *parent = nullptr;
    if (m_hostWindow == nullptr)
        return RPC_E_DISCONNECTED;
    return CreateStdAccessibleObject(m_window, OBJID_WINDOW, IID_IDispatch, reinterpret_cast<void**>(parent));
}

HRESULT PanelAccessible::get_accChildCount(long* count) {
    if (count == nullptr)
        return E_POINTER;
    if (m_hostWindow == nullptr)
        return RPC_E_DISCONNECTED;
    *count = m_hostWindow->Accessibility().ElementCount() - 1;
    return S_OK;
}

// Every child is a simple element, spoken of through this object and its id.
HRESULT PanelAccessible::get_accChild(VARIANT child, IDispatch** object) {
    if (object == nullptr)
        return E_POINTER;
    *object = nullptr;
    return forElement(child, [](const AccessibleElement&, int) -> HRESULT { return S_FALSE; });
}

HRESULT PanelAccessible::get_accName(VARIANT child, BSTR* name) {
    return textFor(child, name, [](const AccessibleElement& element) { return element.name; });
}

// A spin button's value is its value text, with its unit; the other elements have none.
HRESULT PanelAccessible::get_accValue(VARIANT child, BSTR* value) {
    return textFor(child, value, [](const AccessibleElement& element) {
        return element.role == AccessibleRole::SpinButton ? element.valueText : std::string();
    });
}

// The window's is the whole state. Active Accessibility knows no range: a spin button's description gives
// its limits as its value is written.
HRESULT PanelAccessible::get_accDescription(VARIANT child, BSTR* description) {
    return textFor(child, description, [](const AccessibleElement& element) {
        if (element.role == AccessibleRole::SpinButton)
            return element.rangeText;
        return element.description;
    });
}

HRESULT PanelAccessible::get_accRole(VARIANT child, VARIANT* role) {
    return numberFor(child, role, [](const AccessibleElement& element) { return RoleOf(element.role); });
}

HRESULT PanelAccessible::get_accState(VARIANT child, VARIANT* state) {
    return numberFor(child, state, [this](const AccessibleElement& element) { return stateOf(element); });
}

// Focused only while the window has the system's focus; a spin button is unavailable while the error
// report shows; an element scrolled out of the client area is off screen.
long PanelAccessible::stateOf(const AccessibleElement& element) const {
    long flags = element.role == AccessibleRole::Label ? STATE_SYSTEM_READONLY : STATE_SYSTEM_FOCUSABLE;
    if (element.focused && windowFocused())
        flags |= STATE_SYSTEM_FOCUSED;
    if (element.role == AccessibleRole::SpinButton && m_hostWindow->ReportShowing())
        flags |= STATE_SYSTEM_UNAVAILABLE;
    RECT client;
    GetClientRect(m_window, &client);
    const components::Rect place = m_hostWindow->DevicePixelsCovering(element.place);
    if (place.right() <= client.left || place.x >= client.right || place.bottom() <= client.top ||
        place.y >= client.bottom)
        flags |= STATE_SYSTEM_OFFSCREEN;
    return flags;
}

HRESULT PanelAccessible::get_accHelp(VARIANT, BSTR* help) {
    return m_hostWindow ? Nothing(help) : RPC_E_DISCONNECTED;
}

HRESULT PanelAccessible::get_accHelpTopic(BSTR* file, VARIANT, long* topic) {
    if (topic != nullptr)
        *topic = 0;
    return m_hostWindow ? Nothing(file) : RPC_E_DISCONNECTED;
}

HRESULT PanelAccessible::get_accKeyboardShortcut(VARIANT, BSTR* shortcut) {
    return m_hostWindow ? Nothing(shortcut) : RPC_E_DISCONNECTED;
}

// The model's focused element, while the window has the system's focus.
HRESULT PanelAccessible::get_accFocus(VARIANT* focused) {
    if (const HRESULT ready = emptied(focused); ready != S_OK)
        return ready;
    if (!windowFocused())
        return S_FALSE;
    SetChild(focused, m_hostWindow->Accessibility().FocusedElement());
    return S_OK;
}

HRESULT PanelAccessible::get_accSelection(VARIANT* selected) {
    const HRESULT ready = emptied(selected);
    return ready != S_OK ? ready : S_FALSE;
}

// The catalogue names no actions: a spin button's default action (one step up) goes without a name.
HRESULT PanelAccessible::get_accDefaultAction(VARIANT child, BSTR* action) {
    return forElement(child, [action](const AccessibleElement&, int) { return Nothing(action); });
}

// Taking the focus moves the model's focus there (the window's own element: onto no control) and gives the
// window the system's focus.
HRESULT PanelAccessible::accSelect(long flags, VARIANT child) {
    return forElement(child, [&](const AccessibleElement& element, int index) -> HRESULT {
        if (flags != SELFLAG_TAKEFOCUS)
            return E_INVALIDARG;
        if (element.role == AccessibleRole::Label)
            return S_FALSE;
        if (!windowFocused())
            SetFocus(m_window);
        return m_hostWindow->Accessibility().Focus(index) ? S_OK : S_FALSE;
    });
}

// The model's place, from window units through the window's mapping to screen pixels.
HRESULT PanelAccessible::accLocation(long* left, long* top, long* width, long* height, VARIANT child) {
    if (left == nullptr || top == nullptr || width == nullptr || height == nullptr)
        return E_POINTER;
    return forElement(child, [&](const AccessibleElement& element, int) -> HRESULT {
        const components::Rect device = m_hostWindow->DevicePixelsCovering(element.place);
        POINT origin{device.x, device.y};
        ClientToScreen(m_window, &origin);
        *left = origin.x;
        *top = origin.y;
        *width = device.width;
        *height = device.height;
        return S_OK;
    });
}

namespace {

// Where a move among the children goes from `index` (the window's own element for CHILDID_SELF): a child's
// id, kNoNeighbour where the move leads nowhere the client knows, or kBadDirection.
constexpr int kNoNeighbour = -1;
constexpr int kBadDirection = -2;

int NeighbourOf(int index, long direction, int last) {
    int to = kNoNeighbour;
    if (index == CHILDID_SELF) {
        if (direction == NAVDIR_FIRSTCHILD)
            to = 1;
        else if (direction == NAVDIR_LASTCHILD)
            to = last;
        // else: the window's standard object knows the client's neighbours
    } else if (direction == NAVDIR_NEXT) {
        to = index + 1;
    } else if (direction == NAVDIR_PREVIOUS) {
        to = index - 1;
    } else if (direction != NAVDIR_FIRSTCHILD && direction != NAVDIR_LASTCHILD) {
        return kBadDirection;
    }
    return to >= 1 && to <= last ? to : kNoNeighbour;
}

} // namespace

// Among the children in the model's order; from the window's own element to its first or last child.
HRESULT PanelAccessible::accNavigate(long direction, VARIANT start, VARIANT* end) {
    if (const HRESULT ready = emptied(end); ready != S_OK)
        return ready;
    return forElement(start, [&](const AccessibleElement&, int index) -> HRESULT {
        const int to = NeighbourOf(index, direction, m_hostWindow->Accessibility().ElementCount() - 1);
        if (to == kBadDirection)
            return E_INVALIDARG;
        if (to == kNoNeighbour)
            return S_FALSE;
        SetChild(end, to);
        return S_OK;
    });
}

HRESULT PanelAccessible::accHitTest(long x, long y, VARIANT* child) {
    if (const HRESULT ready = emptied(child); ready != S_OK)
        return ready;
    POINT point{x, y};
    ScreenToClient(m_window, &point);
    RECT client;
    GetClientRect(m_window, &client);
    if (!PtInRect(&client, point))
        return S_FALSE;
    const components::Rect units = m_hostWindow->UnitsCovering({point.x, point.y, 1, 1});
    SetChild(child, m_hostWindow->Accessibility().ElementAt(units.x, units.y));
    return S_OK;
}

// A spin button's default action is one click on its upper arrow.
HRESULT PanelAccessible::accDoDefaultAction(VARIANT child) {
    return forElement(child, [this](const AccessibleElement& element, int index) -> HRESULT {
        if (element.role != AccessibleRole::SpinButton)
            return DISP_E_MEMBERNOTFOUND;
        return m_hostWindow->Accessibility().Increment(index) ? S_OK : E_FAIL;
    });
}

HRESULT PanelAccessible::put_accName(VARIANT, BSTR) {
    return m_hostWindow ? E_NOTIMPL : RPC_E_DISCONNECTED;
}

HRESULT PanelAccessible::put_accValue(VARIANT, BSTR) {
    return m_hostWindow ? E_NOTIMPL : RPC_E_DISCONNECTED;
}

std::string UserLocaleName() {
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    const int length = GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH);
    std::string tag;
    // A locale's name is ASCII letters, digits and hyphens.
    for (int i = 0; i + 1 < length; ++i)
        tag.push_back(name[i] < 0x80 ? char(name[i]) : '?');
    return tag;
}

void NotifyAccessibilityChanged(HWND window, const components::HostWindow& hostWindow,
                                const components::AccessibleEvent& event) {
    switch (event.change) {
    case components::AccessibleChange::Value:
        NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, window, OBJID_CLIENT, event.element);
        // The readout shows the new value: its name is what it shows.
        for (const int label : hostWindow.Accessibility().LabelsOf(event.element))
            NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window, OBJID_CLIENT, label);
        break;
    case components::AccessibleChange::Description:
        NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, window, OBJID_CLIENT, event.element);
        break;
    case components::AccessibleChange::Focus:
        if (GetFocus() == window)
            NotifyWinEvent(EVENT_OBJECT_FOCUS, window, OBJID_CLIENT, event.element);
        break;
    }
}

} // namespace win32host
