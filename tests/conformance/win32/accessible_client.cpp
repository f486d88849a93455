// accessible_client: what a screen reader finds in the program's window through Active Accessibility,
// printed one line per element or event, in UTF-8.
//   accessible_client tree            every element of the client area: id, role, name, value, description,
//                                     state (focusable, focused, unavailable, read-only) and place in client
//                                     pixels (left top width height), tab-separated
//   accessible_client focus           the element get_accFocus names, or "none"
//   accessible_client act ACTION ID   on element ID: "default" (accDoDefaultAction) or "focus" (accSelect
//   with
//                                     SELFLAG_TAKEFOCUS); prints the result
//   accessible_client watch READY     hooks the window's value, name, description and focus events out of
//                                     context, creates the file READY once hooked, and prints each event
//                                     with the text it reads then ("value ID TEXT", "name ID TEXT",
//                                     "description ID TEXT", "focus ID") until
//                                     the window is gone (or after two minutes)
// Exits 1 when no window of the program shows or its client area gives no IAccessible, 2 on bad use.
#include <windows.h>

#include <oleacc.h>

#include "tests/support/AccessibleClient.h"

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

using testing_support::Child;
using testing_support::Utf8;

HWND g_window = nullptr;

// A text property: "-" when the element has none.
template <typename Getter>
std::string TextOf(Getter get) {
    BSTR text = nullptr;
    const HRESULT result = get(&text);
    std::string out = result == S_OK && text != nullptr ? Utf8(text) : "-";
    SysFreeString(text);
    return out;
}

const char* RoleName(long role) {
    switch (role) {
    case ROLE_SYSTEM_CLIENT:
        return "client";
    case ROLE_SYSTEM_SPINBUTTON:
        return "spinbutton";
    case ROLE_SYSTEM_STATICTEXT:
        return "text";
    default:
        return "other";
    }
}

std::string StateNames(long state) {
    static constexpr struct {
        long flag;
        const char* name;
    } kStates[] = {{STATE_SYSTEM_FOCUSABLE, "focusable"},
                   {STATE_SYSTEM_FOCUSED, "focused"},
                   {STATE_SYSTEM_UNAVAILABLE, "unavailable"},
                   {STATE_SYSTEM_READONLY, "read-only"},
                   {STATE_SYSTEM_OFFSCREEN, "offscreen"}};
    std::string names;
    for (const auto& entry : kStates)
        if (state & entry.flag)
            names += (names.empty() ? "" : ",") + std::string(entry.name);
    return names.empty() ? "-" : names;
}

IAccessible* ClientObject() {
    g_window = FindWindowW(L"JfetMainWindow", nullptr);
    if (g_window == nullptr)
        return nullptr;
    IAccessible* client = nullptr;
    if (FAILED(AccessibleObjectFromWindow(g_window, DWORD(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&client))))
        return nullptr;
    return client;
}

void PrintElement(IAccessible& client, long id) {
    VARIANT child = Child(id);
    VARIANT role, state;
    VariantInit(&role);
    VariantInit(&state);
    client.get_accRole(child, &role);
    client.get_accState(child, &state);
    long left = 0, top = 0, width = 0, height = 0;
    client.accLocation(&left, &top, &width, &height, child);
    POINT origin{0, 0};
    ClientToScreen(g_window, &origin);
    std::printf("%ld\t%s\t%s\t%s\t%s\t%s\t%ld %ld %ld %ld\n", id,
                role.vt == VT_I4 ? RoleName(role.lVal) : "-",
                TextOf([&](BSTR* out) { return client.get_accName(child, out); }).c_str(),
                TextOf([&](BSTR* out) { return client.get_accValue(child, out); }).c_str(),
                TextOf([&](BSTR* out) { return client.get_accDescription(child, out); }).c_str(),
                state.vt == VT_I4 ? StateNames(state.lVal).c_str() : "-", left - origin.x, top - origin.y,
                width, height);
}

int Tree(IAccessible& client) {
    long count = 0;
    if (FAILED(client.get_accChildCount(&count)))
        return 1;
    for (long id = 0; id <= count; ++id)
        PrintElement(client, id);
    return 0;
}

int Focus(IAccessible& client) {
    VARIANT focused;
    VariantInit(&focused);
    client.get_accFocus(&focused);
    if (focused.vt == VT_I4)
        std::printf("%ld\n", focused.lVal);
    else
        std::printf("none\n");
    return 0;
}

int Act(IAccessible& client, const wchar_t* action, long id) {
    HRESULT result = E_INVALIDARG;
    if (std::wcscmp(action, L"default") == 0)
        result = client.accDoDefaultAction(Child(id));
    else if (std::wcscmp(action, L"focus") == 0)
        result = client.accSelect(SELFLAG_TAKEFOCUS, Child(id));
    else
        return 2;
    std::printf("%s\n", result == S_OK ? "done" : "refused");
    return 0;
}

// The element's present text for a value or name event, read back as a client reads it on hearing one.
void CALLBACK Heard(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
    if (window != g_window || object != OBJID_CLIENT)
        return;
    IAccessible* source = nullptr;
    VARIANT id;
    VariantInit(&id);
    std::string text;
    if (event != EVENT_OBJECT_FOCUS &&
        SUCCEEDED(AccessibleObjectFromEvent(window, DWORD(object), DWORD(child), &source, &id))) {
        text = TextOf([&](BSTR* out) {
            return event == EVENT_OBJECT_VALUECHANGE         ? source->get_accValue(id, out)
                   : event == EVENT_OBJECT_DESCRIPTIONCHANGE ? source->get_accDescription(id, out)
                                                             : source->get_accName(id, out);
        });
        source->Release();
    }
    const char* name = event == EVENT_OBJECT_VALUECHANGE         ? "value"
                       : event == EVENT_OBJECT_NAMECHANGE        ? "name"
                       : event == EVENT_OBJECT_DESCRIPTIONCHANGE ? "description"
                       : event == EVENT_OBJECT_FOCUS             ? "focus"
                                                                 : nullptr;
    if (name == nullptr)
        return;
    std::printf("%s %ld%s%s\n", name, long(child), text.empty() ? "" : " ", text.c_str());
    std::fflush(stdout);
}

int Watch(const wchar_t* ready) {
    g_window = FindWindowW(L"JfetMainWindow", nullptr);
    if (g_window == nullptr)
        return 1;
    DWORD process = 0;
    GetWindowThreadProcessId(g_window, &process);
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_VALUECHANGE, nullptr, &Heard,
                                         process, 0, WINEVENT_OUTOFCONTEXT);
    if (hook == nullptr)
        return 1;
    HANDLE file =
        CreateFileW(ready, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE)
        CloseHandle(file);
    const ULONGLONG end = GetTickCount64() + 120000;
    while (IsWindow(g_window) && GetTickCount64() < end) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
    }
    UnhookWinEvent(hook);
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2)
        return 2;
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    int status = 2;
    const std::wstring command = argv[1];
    if (command == L"watch" && argc == 3) {
        status = Watch(argv[2]);
    } else if (command == L"tree" || command == L"focus" || (command == L"act" && argc == 4)) {
        IAccessible* client = ClientObject();
        if (client == nullptr) {
            std::printf("no IAccessible for the program's client area\n");
            status = 1;
        } else {
            status = command == L"tree"    ? Tree(*client)
                     : command == L"focus" ? Focus(*client)
                                           : Act(*client, argv[2], std::wcstol(argv[3], nullptr, 10));
            client->Release();
        }
    }
    std::fflush(stdout);
    CoUninitialize();
    return status;
}
