// A stand-in for the app library that lets the Win32 host run without Qt: its view is a child
// window that shows a frame counter. Frames are drawn off-screen and then presented, as a real
// engine does, so the first one exists while the host window is still hidden.
//
// Environment switches for the smoke test: BRANTEL_STUB_FAIL makes the engine fail to start,
// BRANTEL_STUB_LOG names a file that receives the arguments, what the first frame saw and
// whether a DLL that lies only in the current folder can be loaded by its bare name
// (BRANTEL_STUB_PROBE_DLL names it), and BRANTEL_STUB_CLOSE_AFTER_FIRST_FRAME closes the host
// window once it is shown.

#include "engine.h"
#include "stub_dependency.h"
#include "stub_engine_observations.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

// Holds only the name it was requested under. The engine owns each registrar, so the pointer it
// hands out stays valid until the engine is destroyed.
struct BrantelPluginRegistrar {
    std::string name;
};

// One engine for each view. BrantelEngineCreate makes it, viewProc reaches it through the view's
// GWLP_USERDATA, and BrantelEngineDestroy frees it.
struct BrantelEngine {
    HWND parent = nullptr;
    HWND view = nullptr;
    // The last rendered off-screen bitmap, owned here. Each render replaces it and present copies
    // it, so WM_PAINT never draws, it only copies.
    HBITMAP frame = nullptr;
    int frameNumber = 0;
    std::vector<std::string> arguments;
    // One-shot: render clears it before calling it, so a callback runs for a single frame unless
    // it is set again.
    BrantelFrameCallback nextFrame = nullptr;
    void *nextFrameData = nullptr;
    // Makes the first-frame log line and the close request happen once per engine.
    bool firstFrameSeen = false;
    std::vector<std::unique_ptr<BrantelPluginRegistrar>> registrars;
};

namespace {

// Posted rather than sent, so rendering happens from the message loop after the caller has
// returned.
constexpr UINT kRenderMessage = WM_APP + 1;
constexpr wchar_t kViewClass[] = L"BrantelStubEngineView";

// Shared by every engine in the process. The smoke test reads it live through
// BrantelStubGetObservations.
BrantelStubObservations observations{};

// Appends only when the text and its terminator fit, and otherwise leaves the buffer unchanged.
// For example, with capacity 32 and 31 characters used, even one character is dropped, because 31
// + 1 is not below 32.
void appendText(char *buffer, std::size_t capacity, const std::string &text) {
    const std::size_t used = std::strlen(buffer);
    if (used + text.size() < capacity)
        std::memcpy(buffer + used, text.c_str(), text.size() + 1);
}

void recordRegistration(const std::string &entry) {
    // An empty buffer marks the first entry; every later entry gets one space before it.
    std::string text = observations.registrations[0] ? " " + entry : entry;
    appendText(observations.registrations, sizeof observations.registrations, text);
}

// An unset variable, an empty one, or a value of 1024 characters or more all give an empty string,
// so callers treat each of these as off.
std::wstring environment(const wchar_t *name) {
    wchar_t value[1024];
    const DWORD length = GetEnvironmentVariableW(name, value, 1024);
    return length > 0 && length < 1024 ? std::wstring(value, length) : std::wstring();
}

// Reopens the file for appending on every line, so lines build up across engines and each line is
// closed to disk at once. Without BRANTEL_STUB_LOG it does nothing.
void log(const std::string &line) {
    const std::wstring path = environment(L"BRANTEL_STUB_LOG");
    if (path.empty())
        return;
    if (FILE *file = _wfopen(path.c_str(), L"ab")) {
        std::fprintf(file, "%s\n", line.c_str());
        std::fclose(file);
    }
}

// Writes each byte as two lowercase hex digits, high nibble first, so any argument logs as a
// single token. The bytes 0x41 0xFF become "41ff".
std::string hex(const std::string &bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0xF];
    }
    return text;
}

void drawLine(HDC dc, int x, int y, const std::wstring &text) {
    TextOutW(dc, x, y, text.c_str(), static_cast<int>(text.size()));
}

// Draws a whole frame into a new bitmap the size of the client area, swaps it into engine.frame,
// then invalidates the view. The frame appears only when WM_PAINT runs present.
void render(BrantelEngine &engine) {
    RECT client{};
    GetClientRect(engine.view, &client);
    // A zero-sized client area, such as that of a minimised view, is clamped to 1 x 1, so a bitmap
    // is still made and the frame still counts.
    const int width = client.right > 0 ? client.right : 1;
    const int height = client.bottom > 0 ? client.bottom : 1;

    HDC screen = GetDC(engine.view);
    HDC dc = CreateCompatibleDC(screen);
    // Made compatible with the screen DC, not with the memory DC, because a fresh memory DC would
    // give a monochrome bitmap.
    HBITMAP frame = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(engine.view, screen);
    HGDIOBJ previousBitmap = SelectObject(dc, frame);

    HBRUSH background = CreateSolidBrush(RGB(30, 43, 69));
    FillRect(dc, &client, background);
    DeleteObject(background);
    HBRUSH accent = CreateSolidBrush(RGB(247, 177, 91));
    const RECT band{0, 0, width, 12};
    FillRect(dc, &band, accent);
    DeleteObject(accent);

    // Counted before the text is drawn, so the first frame reads Frame 1.
    ++engine.frameNumber;
    ++observations.framesRendered;
    // The negative height asks for a character height of 28 pixels rather than a cell height.
    HFONT font = CreateFontW(-28, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH, L"Tahoma");
    HGDIOBJ previousFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 255, 255));
    drawLine(dc, 40, 48, L"Stub engine");
    drawLine(dc, 40, 96, L"Frame " + std::to_wstring(engine.frameNumber));
    drawLine(dc, 40, 144, L"View " + std::to_wstring(width) + L" x " + std::to_wstring(height));
    drawLine(dc, 40, 192, L"Arguments " + std::to_wstring(engine.arguments.size()));
    SelectObject(dc, previousFont);
    DeleteObject(font);

    // The bitmap is deselected before it becomes engine.frame, because present must select it into
    // a DC of its own.
    SelectObject(dc, previousBitmap);
    DeleteDC(dc);
    if (engine.frame)
        DeleteObject(engine.frame);
    engine.frame = frame;
    // FALSE leaves the background alone, and WM_ERASEBKGND is claimed as well, so the old frame is
    // never wiped before the copy.
    InvalidateRect(engine.view, nullptr, FALSE);

    // The callback is taken and cleared before it runs, so a callback that sets a new one keeps it
    // for the next frame.
    if (BrantelFrameCallback callback = engine.nextFrame) {
        engine.nextFrame = nullptr;
        const bool firstFrame = !engine.firstFrameSeen;
        engine.firstFrameSeen = true;
        // Visibility is read before and after the call, so the log shows whether the host showed
        // its window because of this frame.
        const bool visibleBefore = IsWindowVisible(engine.parent);
        callback(engine.nextFrameData);
        if (firstFrame) {
            log("first-frame parent-visible-before=" + std::to_string(visibleBefore) +
                " parent-visible-after=" + std::to_string(IsWindowVisible(engine.parent) != 0));
            // Posted, so the host closes only after this render and its callback have returned.
            if (!environment(L"BRANTEL_STUB_CLOSE_AFTER_FIRST_FRAME").empty())
                PostMessageW(engine.parent, WM_CLOSE, 0, 0);
        }
    }
}

// Copies the last frame as it is. Before the first render there is no frame, and the paint only
// validates the area.
void present(BrantelEngine &engine) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(engine.view, &paint);
    if (engine.frame) {
        HDC source = CreateCompatibleDC(dc);
        HGDIOBJ previous = SelectObject(source, engine.frame);
        BITMAP size{};
        GetObjectW(engine.frame, sizeof size, &size);
        BitBlt(dc, 0, 0, size.bmWidth, size.bmHeight, source, 0, 0, SRCCOPY);
        SelectObject(source, previous);
        DeleteDC(source);
    }
    EndPaint(engine.view, &paint);
}

LRESULT CALLBACK viewProc(HWND view, UINT message, WPARAM wparam, LPARAM lparam) {
    // Stays null until BrantelEngineCreate stores the engine after CreateWindowW. Messages that
    // arrive during creation therefore go to DefWindowProcW, and nothing renders until a render is
    // queued.
    auto *engine = reinterpret_cast<BrantelEngine *>(GetWindowLongPtrW(view, GWLP_USERDATA));
    if (engine) {
        switch (message) {
        case kRenderMessage:
            render(*engine);
            return 0;
        case WM_SIZE:
            // A resize only queues a render. Each posted message renders one frame at the size the
            // view has when it runs.
            PostMessageW(view, kRenderMessage, 0, 0);
            return 0;
        case WM_PAINT:
            present(*engine);
            return 0;
        case WM_ERASEBKGND:
            // Returning 1 claims the background is erased, so Windows never paints over the frame.
            return 1;
        }
    }
    return DefWindowProcW(view, message, wparam, lparam);
}

// Runs on every create. A second RegisterClassW with the same name fails, the result is ignored,
// and the first class stays in use.
void registerViewClass() {
    WNDCLASSW viewClass{};
    viewClass.lpfnWndProc = viewProc;
    viewClass.hInstance = GetModuleHandleW(nullptr);
    viewClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    viewClass.lpszClassName = kViewClass;
    RegisterClassW(&viewClass);
}

} // namespace

extern "C" {

// The stub runs any number of times side by side.
int BrantelEngineActivateRunningInstance(const BrantelEngineProject *) { return 0; }

// The engine stays in a unique_ptr until the view exists, so the return after a failed
// CreateWindowW frees it. On success the caller owns the engine and must pass it to
// BrantelEngineDestroy.
BrantelEngine *BrantelEngineCreate(const BrantelEngineProject *project, void *parentWindow, int width,
                                   int height) {
    if (!environment(L"BRANTEL_STUB_FAIL").empty()) {
        std::fputs("The stub engine was asked to fail.\n", stderr);
        return nullptr;
    }
    auto engine = std::make_unique<BrantelEngine>();
    engine->parent = static_cast<HWND>(parentWindow);
    // Each argument is copied and logged as hex on its own line, which the smoke test compares
    // with what it sent.
    for (int i = 0; i < project->argumentCount; ++i) {
        engine->arguments.emplace_back(project->arguments[i]);
        log("argument " + hex(project->arguments[i]));
    }
    log("dependency " + std::to_string(BrantelStubDependencyAnswer()));
    if (const std::wstring probe = environment(L"BRANTEL_STUB_PROBE_DLL"); !probe.empty()) {
        // A bare name is searched in the process's DLL directories, so the result shows whether
        // the current folder is one of them. A loaded module is freed at once.
        const HMODULE loaded = LoadLibraryW(probe.c_str());
        log(std::string("probe-dll-loaded=") + (loaded ? "1" : "0"));
        if (loaded)
            FreeLibrary(loaded);
    }
    registerViewClass();
    engine->view = CreateWindowW(kViewClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, width, height, engine->parent,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!engine->view) {
        std::fputs("The stub engine cannot create its view.\n", stderr);
        return nullptr;
    }
    // From here on, viewProc finds the engine through the view.
    SetWindowLongPtrW(engine->view, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(engine.get()));
    ++observations.enginesCreated;
    return engine.release();
}

void BrantelEngineDestroy(BrantelEngine *engine) {
    if (!engine)
        return;
    // The view is destroyed before the delete, so viewProc can no longer reach the engine, and a
    // queued render dies with the window.
    DestroyWindow(engine->view);
    if (engine->frame)
        DeleteObject(engine->frame);
    delete engine;
    ++observations.enginesDestroyed;
}

void *BrantelEngineGetView(BrantelEngine *engine) { return engine ? engine->view : nullptr; }

void BrantelEngineSetNextFrameCallback(BrantelEngine *engine, BrantelFrameCallback callback, void *userData) {
    engine->nextFrame = callback;
    engine->nextFrameData = userData;
}

// Only queues a render. The frame and any next-frame callback come when the message loop reaches
// it.
void BrantelEngineForceRedraw(BrantelEngine *engine) { PostMessageW(engine->view, kRenderMessage, 0, 0); }

// Counts every message offered but consumes only BRANTEL_STUB_CONSUMED_MESSAGE. Returning 0 leaves
// result untouched, so the host handles the message itself.
int BrantelEngineHandleMessage(BrantelEngine *, void *, uint32_t message, uintptr_t, intptr_t, intptr_t *result) {
    ++observations.messagesOffered;
    if (message != BRANTEL_STUB_CONSUMED_MESSAGE)
        return 0;
    *result = BRANTEL_STUB_CONSUMED_RESULT;
    return 1;
}

void BrantelEngineReloadSystemFonts(BrantelEngine *) { ++observations.fontReloads; }

// Each call adds one character. Once minimizedCalls holds 31 characters, further calls are
// dropped.
void BrantelEngineSetWindowMinimized(BrantelEngine *, int minimized) {
    appendText(observations.minimizedCalls, sizeof observations.minimizedCalls, minimized ? "1" : "0");
}

// Each call makes a new registrar, even for a name asked for before.
BrantelPluginRegistrar *BrantelEngineGetPluginRegistrar(BrantelEngine *engine, const char *registrarName) {
    if (!engine) {
        std::fputs("Cannot get plugin registrar on an engine that isn't running; call Run first.\n", stderr);
        return nullptr;
    }
    // Each registrar sits behind its own unique_ptr, so the returned pointer survives the vector
    // growing.
    engine->registrars.push_back(std::make_unique<BrantelPluginRegistrar>(BrantelPluginRegistrar{registrarName}));
    recordRegistration(std::string("registrar:") + registrarName);
    return engine->registrars.back().get();
}

// Only records the plugin's name; the registrar passed in is not used.
void BrantelPluginRegistrarRegister(BrantelPluginRegistrar *, const char *pluginName) {
    recordRegistration(std::string("plugin:") + pluginName);
}

void BrantelEngineResyncOutputStreams(void) {}

// Returns the live, process-wide record, which keeps changing as engines run.
const BrantelStubObservations *BrantelStubGetObservations(void) { return &observations; }

} // extern "C"
