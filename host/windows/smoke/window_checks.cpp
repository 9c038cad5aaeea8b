/*
 * Drives a real MainWindow in this process against the stub engine loaded from data/app.so and
 * reports each observed behaviour as one check. The stub exposes counters and texts through
 * BrantelStubGetObservations, the recording setter captures frame-attribute calls, and the
 * AppsUseLightTheme registry value is rewritten to steer the frame colours. The sequence depends
 * on its order: creation, showing, resizes, DPI change, focus, messages, minimise, colours, a
 * second window, then close and teardown, each step starting from the state the previous one left.
 */
#include "window_checks.h"

#include "command_line.h"
#include "dpi.h"
#include "engine_project.h"
#include "main_window.h"
#include "message_pump.h"
#include "recorded_frame_attributes.h"
#include "stub_engine_observations.h"
#include "wide_text.h"

#include <windows.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The per-user key whose AppsUseLightTheme value the checks write and delete to change the theme
// setting.
constexpr const wchar_t *kPersonalizeKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
constexpr const wchar_t *kTitle = L"Brantel Mobile Vavuvizud";

// Formats as "left,top widthxheight", the same shape as the other overload, so a RECT and an
// origin plus size compare as text; RECT {12,12,1612,912} gives "12,12 1600x900".
std::string describe(const RECT &rect) {
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + " " + std::to_string(rect.right - rect.left) +
           "x" + std::to_string(rect.bottom - rect.top);
}

std::string describe(host::Point origin, host::Size size) {
    return std::to_string(origin.x) + "," + std::to_string(origin.y) + " " + std::to_string(size.width) + "x" +
           std::to_string(size.height);
}

// A zero rectangle comes back when GetWindowRect fails, as for a destroyed window.
RECT windowRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

std::string outerSize(HWND window) {
    const RECT rect = windowRect(window);
    return std::to_string(rect.right - rect.left) + "x" + std::to_string(rect.bottom - rect.top);
}

std::string sizeText(host::Size size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

// EnumChildWindows also visits the children of children, so the list holds every window below the
// given one.
std::vector<HWND> children(HWND window) {
    std::vector<HWND> found;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM list) {
            reinterpret_cast<std::vector<HWND> *>(list)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// Where the child lies in its parent's client area, against the client area itself.
std::string childPlacement(HWND window, HWND child) {
    RECT placed = windowRect(child);
    // Converts the child's screen rectangle into the parent's client coordinates so it can be set
    // against GetClientRect.
    MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT *>(&placed), 2);
    RECT client{};
    GetClientRect(window, &client);
    return "child " + describe(placed) + ", client " + describe(client);
}

bool childFillsClientArea(HWND window, HWND child) {
    RECT placed = windowRect(child);
    MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT *>(&placed), 2);
    RECT client{};
    GetClientRect(window, &client);
    return EqualRect(&placed, &client);
}

// An empty value deletes AppsUseLightTheme; when the key cannot be opened or created nothing
// changes and no error is reported.
void setLightTheme(std::optional<DWORD> value) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kPersonalizeKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return;
    if (value)
        RegSetValueExW(key, L"AppsUseLightTheme", 0, REG_DWORD, reinterpret_cast<const BYTE *>(&*value),
                       sizeof *value);
    else
        RegDeleteValueW(key, L"AppsUseLightTheme");
    RegCloseKey(key);
}

// Stores the setting as REG_SZ text; the expected record treats this like an absent value.
void setLightThemeAsText(const wchar_t *text) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kPersonalizeKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return;
    RegSetValueExW(key, L"AppsUseLightTheme", 0, REG_SZ, reinterpret_cast<const BYTE *>(text),
                   static_cast<DWORD>((wcslen(text) + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
}

// True only while Win32Window's class is registered for this program's module.
bool windowClassRegistered() {
    WNDCLASSEXW info{};
    info.cbSize = sizeof info;
    return GetClassInfoExW(GetModuleHandleW(nullptr), Win32Window::kClassName, &info) != 0;
}

// GetModuleHandleW only finds a library already loaded, so this is null unless the window's engine
// loaded the stub; the address passes through a plain function pointer before the cast to the
// stub's function type.
const BrantelStubObservations *stubObservations(const host::EngineProject &project) {
    HMODULE stub = GetModuleHandleW(wideFromUtf8(project.appLibraryPath).c_str());
    const FARPROC address = stub ? GetProcAddress(stub, "BrantelStubGetObservations") : nullptr;
    if (!address)
        return nullptr;
    return reinterpret_cast<BrantelStubGetObservationsFunction>(reinterpret_cast<void (*)()>(address))();
}

void checkEnvironment(const WindowExpectations &expected, CheckReport &report) {
    const unsigned dpi = dpiForMonitorNearest(POINT{10, 10});
    report.check(dpi == expected.dpi, "monitor DPI is " + std::to_string(expected.dpi), "it is " + std::to_string(dpi));
    // Checks the thread's awareness, which must already be per-monitor when the window checks
    // begin.
    const DPI_AWARENESS awareness = GetAwarenessFromDpiAwarenessContext(GetThreadDpiAwarenessContext());
    report.check(awareness == DPI_AWARENESS_PER_MONITOR_AWARE, "the manifest makes the program per-monitor DPI aware",
                 "awareness " + std::to_string(static_cast<int>(awareness)));
}

// The frame colours as the host must set them for each state of the user's setting.
void checkFrameColoursFollowTheSetting(MainWindow &window, CheckReport &report) {
    // Set in every case; the entry for attribute 20 comes before them only when the setting is a
    // DWORD, with 0 recorded as 0x1 and 1 as 0x0.
    const std::string caption = "35=0x5bb1f7/4 36=0xffffff/4";
    struct Case {
        const char *name;
        std::function<void()> set;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"0 (dark apps)", [] { setLightTheme(0); }, "20=0x1/4 " + caption},
        {"1 (light apps)", [] { setLightTheme(1); }, "20=0x0/4 " + caption},
        {"absent", [] { setLightTheme(std::nullopt); }, caption},
        {"not a number", [] { setLightThemeAsText(L"0"); }, caption},
    };
    // The record is cleared after the setting changes and before SendMessageW, which runs the
    // window procedure before returning, so it holds only the calls for this one message.
    for (const Case &c : cases) {
        c.set();
        clearRecordedFrameAttributes();
        SendMessageW(window.handle(), WM_DWMCOLORIZATIONCOLORCHANGED, 0, 0);
        const std::string recorded = recordedFrameAttributes(window.handle());
        report.check(recorded == c.expected,
                     std::string("colourisation change with AppsUseLightTheme ") + c.name + " sets " + c.expected,
                     "recorded " + recorded);
    }
    // Leaves the setting absent for the steps that follow.
    setLightTheme(std::nullopt);
}

} // namespace

void runWindowChecks(const WindowExpectations &expected, CheckReport &report) {
    checkEnvironment(expected, report);
    // Starts from an absent setting, so creation is expected to set only the caption colours.
    setLightTheme(std::nullopt);

    const host::EngineProject project = host::engineProjectBeside(programPath(), {});
    auto window = std::make_unique<MainWindow>(project);
    // Clears the record so frameOnCreation holds only the calls made by create.
    clearRecordedFrameAttributes();
    const bool created = window->create(kTitle, host::kInitialOrigin, host::kInitialSize);
    report.check(created, "the window is created with the stub engine");
    const BrantelStubObservations *stub = stubObservations(project);
    report.check(stub != nullptr, "the stub engine is loaded from data/app.so");
    // Every later step needs both the window and the stub's observations.
    if (!created || !stub)
        return;
    HWND handle = window->handle();
    // Makes the close at the end post WM_QUIT, which the last pump waits for.
    window->setQuitOnClose(true);

    report.check(!IsWindowVisible(handle), "the window is hidden when creation returns");
    const std::string frameOnCreation = recordedFrameAttributes(handle);
    report.check(frameOnCreation == "35=0x5bb1f7/4 36=0xffffff/4",
                 "on creation without AppsUseLightTheme only the caption colours are set", "recorded " + frameOnCreation);
    const std::string geometry = describe(windowRect(handle));
    report.check(geometry == describe(expected.origin, expected.size),
                 "the window is created at " + describe(expected.origin, expected.size), "it is at " + geometry);

    // Stays -1 if the window never becomes visible; otherwise it holds the frame count at the
    // first pass that saw it visible.
    int framesWhenShown = -1;
    const bool shown = pumpUntil(
        [&] {
            if (!IsWindowVisible(handle))
                return false;
            framesWhenShown = stub->framesRendered;
            return true;
        },
        10000);
    report.check(shown && framesWhenShown >= 1, "the window is shown once the engine has drawn its first frame",
                 shown ? "shown after " + std::to_string(framesWhenShown) + " frames" : "never shown");
    // The size from the command line may be below the minimum, as 1600x900 against 1010x920, and
    // showing must keep it.
    report.check(outerSize(handle) == sizeText(expected.size),
                 "showing keeps the first size " + sizeText(expected.size) + ", even below the minimum",
                 "it is " + outerSize(handle));

    const std::string registrations = stub->registrations;
    const std::string expectedRegistrations =
        "registrar:SecureStoragePlugin plugin:SecureStoragePlugin registrar:BiometricCheckPlugin "
        "plugin:BiometricCheckPlugin registrar:ErrorReporterPlugin registrar:SharePlugin plugin:SharePlugin "
        "registrar:UrlLauncherPlugin plugin:UrlLauncherPlugin";
    report.check(registrations == expectedRegistrations, "the plug-ins are registered in their order",
                 "registered " + registrations);

    const std::vector<HWND> content = children(handle);
    report.check(content.size() == 1, "the engine's view is the only child",
                 std::to_string(content.size()) + " children");
    if (content.empty())
        return;
    HWND view = content.front();
    report.check(childFillsClientArea(handle, view), "the view fills the client area", childPlacement(handle, view));

    // Widening only: with 1600x900 and a minimum of 1010x920, the request is 1700x900 and the
    // expected result 1700x920.
    const host::Size wider{expected.size.width + 100, expected.size.height};
    SetWindowPos(handle, nullptr, 0, 0, wider.width, wider.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const host::Size widerAtLeastMinimum{wider.width, std::max(wider.height, expected.minimum.height)};
    report.check(outerSize(handle) == sizeText(widerAtLeastMinimum),
                 "the first resize, even in width only, brings the height up to the minimum",
                 "it is " + outerSize(handle));

    // 100 wider and 80 taller, as 1700x980, is above the minimum in both directions, so no
    // clamping is expected.
    const host::Size larger{expected.size.width + 100, expected.size.height + 80};
    SetWindowPos(handle, nullptr, 0, 0, larger.width, larger.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    report.check(outerSize(handle) == sizeText(larger) && childFillsClientArea(handle, view),
                 "the view follows a resize to " + sizeText(larger),
                 outerSize(handle) + ", " + childPlacement(handle, view));

    // 200x150 is below the minimum in both directions and must be raised to it exactly.
    SetWindowPos(handle, nullptr, 0, 0, 200, 150, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    report.check(outerSize(handle) == sizeText(expected.minimum),
                 "the window cannot be made smaller than " + sizeText(expected.minimum), "it is " + outerSize(handle));
    report.check(childFillsClientArea(handle, view), "the view fills the client area at the minimum size",
                 childPlacement(handle, view));

    // With a minimum of 1010x920 this is 40,50 1310x980; the same DPI goes in both words of wparam
    // so only the move is tested.
    RECT suggested{40, 50, 40 + expected.minimum.width + 300, 50 + expected.minimum.height + 60};
    SendMessageW(handle, WM_DPICHANGED, MAKEWPARAM(expected.dpi, expected.dpi), reinterpret_cast<LPARAM>(&suggested));
    report.check(describe(windowRect(handle)) == describe(suggested),
                 "a DPI change moves the window to the suggested rectangle", "it is at " + describe(windowRect(handle)));

    // Clears the focus first so the check sees the WM_ACTIVATE handler set it.
    SetFocus(nullptr);
    SendMessageW(handle, WM_ACTIVATE, WA_ACTIVE, 0);
    report.check(GetFocus() == view, "activating the window gives the view the focus");

    const int offeredBefore = stub->messagesOffered;
    // The stub answers this message itself; its result must come back as the window procedure's
    // result.
    const LRESULT consumed = SendMessageW(handle, BRANTEL_STUB_CONSUMED_MESSAGE, 0, 0);
    report.check(consumed == BRANTEL_STUB_CONSUMED_RESULT && stub->messagesOffered > offeredBefore,
                 "messages are offered to the engine first, which may answer them",
                 "result " + std::to_string(consumed));
    SendMessageW(handle, WM_FONTCHANGE, 0, 0);
    // Exactly one reload is expected, since this is the only WM_FONTCHANGE the checks send.
    report.check(stub->fontReloads == 1, "a font change reloads the engine's system fonts",
                 std::to_string(stub->fontReloads) + " reloads");

    ShowWindow(handle, SW_MINIMIZE);
    // Waits for the stub's call record to read "1" after minimising and "10" after restoring; the
    // pumps give posted messages a chance to be handled before the record is read.
    pumpUntil([&] { return std::string(stub->minimizedCalls) == "1"; }, 3000);
    ShowWindow(handle, SW_RESTORE);
    pumpUntil([&] { return std::string(stub->minimizedCalls) == "10"; }, 3000);
    report.check(std::string(stub->minimizedCalls) == "10", "the engine is told when the window is minimised and restored",
                 std::string("calls \"") + stub->minimizedCalls + "\"");

    checkFrameColoursFollowTheSetting(*window, report);

    {
        // The second window lives only in this block; its destructor runs while the first window
        // lives, so the class must survive it.
        MainWindow second(project);
        const bool secondCreated = second.create(kTitle, host::kInitialOrigin, host::kInitialSize);
        report.check(secondCreated && windowClassRegistered(), "a second window shares the registered class");
    }
    report.check(windowClassRegistered(), "the class stays registered while a window lives");

    bool quitSeen = false;
    PostMessageW(handle, WM_CLOSE, 0, 0);
    // quitSeen serves both as the pump's done condition and as the flag it sets on WM_QUIT.
    pumpUntil([&] { return quitSeen; }, 5000, &quitSeen);
    report.check(quitSeen && !IsWindow(handle), "closing the window destroys it and ends the message loop");
    // Every engine created, including the second window's, must be destroyed by now.
    report.check(stub->enginesDestroyed == stub->enginesCreated, "closing the window ends its engine",
                 std::to_string(stub->enginesCreated) + " created, " + std::to_string(stub->enginesDestroyed) +
                     " destroyed");
    // Destroying the last Win32Window is expected to unregister the class.
    window.reset();
    report.check(!windowClassRegistered(), "the class is unregistered with the last window");
}
