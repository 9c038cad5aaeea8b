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

#include <cstdlib>
#include <optional>

int APIENTRY wWinMain(HINSTANCE, HINSTANCE, wchar_t *, int) {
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
