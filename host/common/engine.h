/* The interface between a host program and the app library ("the engine").
 *
 * Plain C, so that a host without Qt (the Win32 program) can load the library with LoadLibrary
 * and find every entry with GetProcAddress under the names below. Texts are UTF-8. All calls
 * happen on the host's UI thread. */
#pragma once

#include <stdint.h>

#if defined(_WIN32)
#if defined(BRANTEL_ENGINE_BUILD)
#define BRANTEL_ENGINE_API __declspec(dllexport)
#else
#define BRANTEL_ENGINE_API
#endif
#else
#define BRANTEL_ENGINE_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct BrantelEngine BrantelEngine;
typedef struct BrantelPluginRegistrar BrantelPluginRegistrar;

/* What the host hands over: the paths inside the "data" folder beside the program and the
 * command-line arguments without argument 0. */
typedef struct BrantelEngineProject {
    const char *assetsPath;
    const char *icuDataPath;
    const char *appLibraryPath;
    int argumentCount;
    const char *const *arguments;
} BrantelEngineProject;

typedef void (*BrantelFrameCallback)(void *userData);

/* Called once before BrantelEngineCreate. When the program already runs for this user, lets it
 * take the foreground, asks it to bring its window to the front (restored when minimised),
 * prints on standard error that the command-line options are ignored and returns nonzero: the
 * host then ends with exit code 0 without creating an engine. Otherwise returns 0 and this
 * process is the one that later starts reach. */
BRANTEL_ENGINE_API int BrantelEngineActivateRunningInstance(const BrantelEngineProject *project);

/* Starts the engine and creates its root view as a child of parentWindow, sized in physical
 * pixels. parentWindow is an HWND on Windows and a QWidget* in the Qt host; it may be null.
 * Returns null (after printing why on standard error) when the engine or its view fails. The
 * project is copied; the host may release it afterwards. */
BRANTEL_ENGINE_API BrantelEngine *BrantelEngineCreate(const BrantelEngineProject *project,
                                                      void *parentWindow, int width, int height);
BRANTEL_ENGINE_API void BrantelEngineDestroy(BrantelEngine *engine);

/* The root view: an HWND on Windows, a QWidget* in the Qt host. */
BRANTEL_ENGINE_API void *BrantelEngineGetView(BrantelEngine *engine);

/* Calls back once, after the next frame the app has drawn. The host keeps its window hidden
 * until then, so the engine must produce that frame while the window is still hidden. */
BRANTEL_ENGINE_API void BrantelEngineSetNextFrameCallback(BrantelEngine *engine,
                                                          BrantelFrameCallback callback,
                                                          void *userData);
BRANTEL_ENGINE_API void BrantelEngineForceRedraw(BrantelEngine *engine);

/* Offers a message of the host's top-level window to the engine before the host handles it.
 * Returns nonzero when the engine consumed it; *result then holds the value the window
 * procedure returns. */
BRANTEL_ENGINE_API int BrantelEngineHandleMessage(BrantelEngine *engine, void *window,
                                                  uint32_t message, uintptr_t wparam,
                                                  intptr_t lparam, intptr_t *result);

BRANTEL_ENGINE_API void BrantelEngineReloadSystemFonts(BrantelEngine *engine);

/* A child view never sees its top-level window being minimised or restored; the host tells. */
BRANTEL_ENGINE_API void BrantelEngineSetWindowMinimized(BrantelEngine *engine, int minimized);

/* The host registers its native plug-ins by name, in its order: it asks for a registrar under
 * the plug-in's name and registers the plug-in with it. The registrar belongs to the engine and
 * lives as long as it. The registrar is null (and the reason printed) when the engine is not
 * running. */
BRANTEL_ENGINE_API BrantelPluginRegistrar *BrantelEngineGetPluginRegistrar(BrantelEngine *engine,
                                                                           const char *registrarName);
BRANTEL_ENGINE_API void BrantelPluginRegistrarRegister(BrantelPluginRegistrar *registrar,
                                                       const char *pluginName);

/* After the host reopened standard output and error onto a new console. */
BRANTEL_ENGINE_API void BrantelEngineResyncOutputStreams(void);

/* The same entries as function-pointer types, for a host that looks them up at run time. */
typedef int (*BrantelEngineActivateRunningInstanceFunction)(const BrantelEngineProject *project);
typedef BrantelEngine *(*BrantelEngineCreateFunction)(const BrantelEngineProject *project, void *parentWindow,
                                                      int width, int height);
typedef void (*BrantelEngineDestroyFunction)(BrantelEngine *engine);
typedef void *(*BrantelEngineGetViewFunction)(BrantelEngine *engine);
typedef void (*BrantelEngineSetNextFrameCallbackFunction)(BrantelEngine *engine, BrantelFrameCallback callback,
                                                          void *userData);
typedef void (*BrantelEngineForceRedrawFunction)(BrantelEngine *engine);
typedef int (*BrantelEngineHandleMessageFunction)(BrantelEngine *engine, void *window, uint32_t message,
                                                  uintptr_t wparam, intptr_t lparam, intptr_t *result);
typedef void (*BrantelEngineReloadSystemFontsFunction)(BrantelEngine *engine);
typedef void (*BrantelEngineSetWindowMinimizedFunction)(BrantelEngine *engine, int minimized);
typedef BrantelPluginRegistrar *(*BrantelEngineGetPluginRegistrarFunction)(BrantelEngine *engine,
                                                                           const char *registrarName);
typedef void (*BrantelPluginRegistrarRegisterFunction)(BrantelPluginRegistrar *registrar, const char *pluginName);
typedef void (*BrantelEngineResyncOutputStreamsFunction)(void);

#ifdef __cplusplus
}
#endif
