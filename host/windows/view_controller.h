#pragma once

#include "engine.h"
#include "engine_library.h"
#include "engine_project.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>

// The engine and its root view, owned by the host window. The engine lives exactly as long as
// this object.
class ViewController {
public:
    // Starts the engine with the view as a child of parent, sized in physical pixels. Prints
    // "Failed to create view controller." on standard error and gives nothing when it fails.
    static std::unique_ptr<ViewController> create(HWND parent, int width, int height,
                                                  const host::EngineProject &project);
    ~ViewController();
    ViewController(const ViewController &) = delete;
    ViewController &operator=(const ViewController &) = delete;

    HWND view() const;

    // Offers a message of the top-level window to the engine; a result when it consumed it.
    std::optional<LRESULT> handleTopLevelWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

    void setNextFrameCallback(std::function<void()> callback);
    void forceRedraw();
    void reloadSystemFonts();
    void setWindowMinimized(bool minimized);

    // Registers the host's native plug-ins in their fixed order.
    void registerPlugins();

private:
    ViewController(EngineLibrary library, BrantelEngine *engine);
    static void onNextFrame(void *self);

    EngineLibrary m_library;
    BrantelEngine *m_engine;
    std::function<void()> m_nextFrame;
};
