#pragma once

#include "engine_project.h"
#include "view_controller.h"
#include "win32_window.h"

#include <memory>

// The program's window: its only child is the engine's view, and it is shown once the app has
// drawn its first frame.
class MainWindow : public Win32Window {
public:
    explicit MainWindow(host::EngineProject project);

protected:
    LRESULT messageHandler(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept override;
    bool onCreate() override;
    void onDestroy() override;

private:
    host::EngineProject m_project;
    std::unique_ptr<ViewController> m_viewController;
    bool m_minimized = false;
};
