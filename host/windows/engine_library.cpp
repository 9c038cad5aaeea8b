/*
 * Loads the app library and fills an EngineLibrary with one function pointer for each engine
 * entry, each found by its exported name. EntryFinder keeps looking after an entry is missing, so
 * one run reports every missing name on standard error before the whole load fails.
 */
#include "engine_library.h"

#include "dll_search.h"
#include "wide_text.h"

#include <windows.h>

#include <cstdio>

namespace {

class EntryFinder {
public:
    explicit EntryFinder(HMODULE module) : m_module(module) {}

    // A missing entry leaves its pointer null and clears complete, and the remaining lookups still
    // run.
    template<typename Function>
    void find(Function &function, const char *name) {
        const FARPROC address = GetProcAddress(m_module, name);
        if (!address) {
            std::fprintf(stderr, "The engine library has no entry %s.\n", name);
            m_complete = false;
        }
        // Through the generic function type, which converts to any other without a warning.
        function = reinterpret_cast<Function>(reinterpret_cast<void (*)()>(address));
    }

    bool complete() const { return m_complete; }

private:
    HMODULE m_module;
    bool m_complete = true;
};

} // namespace

std::optional<EngineLibrary> EngineLibrary::load(const std::string &path) {
    HMODULE module = loadEngineModule(wideFromUtf8(path));
    if (!module) {
        std::fprintf(stderr, "Cannot load the engine library %s (error %lu).\n", path.c_str(), GetLastError());
        return std::nullopt;
    }
    // Value-initialised, so every pointer is null before the lookups.
    EngineLibrary library{};
    EntryFinder finder(module);
    finder.find(library.activateRunningInstance, "BrantelEngineActivateRunningInstance");
    finder.find(library.create, "BrantelEngineCreate");
    finder.find(library.destroy, "BrantelEngineDestroy");
    finder.find(library.getView, "BrantelEngineGetView");
    finder.find(library.setNextFrameCallback, "BrantelEngineSetNextFrameCallback");
    finder.find(library.forceRedraw, "BrantelEngineForceRedraw");
    finder.find(library.handleMessage, "BrantelEngineHandleMessage");
    finder.find(library.reloadSystemFonts, "BrantelEngineReloadSystemFonts");
    finder.find(library.setWindowMinimized, "BrantelEngineSetWindowMinimized");
    finder.find(library.getPluginRegistrar, "BrantelEngineGetPluginRegistrar");
    finder.find(library.registerPlugin, "BrantelPluginRegistrarRegister");
    finder.find(library.resyncOutputStreams, "BrantelEngineResyncOutputStreams");
    // Every entry is required, so one missing entry makes the load give nothing.
    if (!finder.complete())
        return std::nullopt;
    return library;
}
