#pragma once

#include "engine.h"

#include <optional>
#include <string>

// The engine's entries, looked up in the app library. The library stays loaded until the
// process ends: a Qt library is not made to be unloaded, and nothing is gained by it.
struct EngineLibrary {
    BrantelEngineActivateRunningInstanceFunction activateRunningInstance;
    BrantelEngineCreateFunction create;
    BrantelEngineDestroyFunction destroy;
    BrantelEngineGetViewFunction getView;
    BrantelEngineSetNextFrameCallbackFunction setNextFrameCallback;
    BrantelEngineForceRedrawFunction forceRedraw;
    BrantelEngineHandleMessageFunction handleMessage;
    BrantelEngineReloadSystemFontsFunction reloadSystemFonts;
    BrantelEngineSetWindowMinimizedFunction setWindowMinimized;
    BrantelEngineGetPluginRegistrarFunction getPluginRegistrar;
    BrantelPluginRegistrarRegisterFunction registerPlugin;
    BrantelEngineResyncOutputStreamsFunction resyncOutputStreams;

    // Loads the library at the given UTF-8 path (any file name) and finds every entry; prints
    // what is missing on standard error and gives nothing when it fails.
    static std::optional<EngineLibrary> load(const std::string &path);
};
