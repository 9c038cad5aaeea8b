/*
 * Narrows where the process looks for DLLs, then loads the app library with its own folder
 * searched first.
 */
#include "dll_search.h"

bool restrictDllSearch() {
    return SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_DEFAULT_DIRS) != 0;
}

HMODULE loadEngineModule(const std::wstring &path) {
    return LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
}
