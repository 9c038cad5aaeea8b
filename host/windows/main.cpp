// The Windows program: a top-level window whose only content is the app's view, with the
// message loop of the process.

#include "com_apartment.h"
#include "command_line.h"
#include "console.h"
#include "dll_search.h"
#include "engine_library.h"
#include "engine_project.h"
#include "main_window.h"
#include "window_geometry.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

int runProgram() {
    if (!restrictDllSearch())
        return EXIT_FAILURE;
    const host::EngineProject project = host::engineProjectBeside(programPath(), commandLineArguments());

    attachToConsole([&project] {
        if (const std::optional<EngineLibrary> engine = EngineLibrary::load(project.appLibraryPath))
            engine->resyncOutputStreams();
    });

    const ComApartment com;

    // A second start hands over to the running program and ends; its window never appears.
    if (const std::optional<EngineLibrary> engine = EngineLibrary::load(project.appLibraryPath)) {
        const host::EngineProjectRef projectRef(project);
        if (engine->activateRunningInstance(projectRef.get()))
            return EXIT_SUCCESS;
    }

    MainWindow window(project);
    if (!window.create(L"Brantel Mobile Vavuvizud", host::kInitialOrigin, host::kInitialSize))
        return EXIT_FAILURE;
    window.setQuitOnClose(true);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return EXIT_SUCCESS;
}

} // namespace

int APIENTRY wWinMain(HINSTANCE, HINSTANCE, wchar_t *, int) {
    const int exitCode = runProgram();
    // By now the engine is gone and has written all it keeps. A normal exit would stop the
    // remaining threads (Qt's, the system's) wherever they are and then run every library's
    // clean-up, which waits forever on a lock such a thread held at that moment (seen in the
    // C++ runtime's). Nothing is left for that clean-up to do, so the process ends without it.
    std::fflush(nullptr);
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(exitCode));
    return exitCode;
}
