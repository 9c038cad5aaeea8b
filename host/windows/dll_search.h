#pragma once

#include <string>

#include <windows.h>

// Where the process looks for DLLs: the program's folder, System32 and folders added on purpose,
// never the current folder or PATH, where anybody could leave a DLL under a system name. Call
// before anything is loaded; false when Windows refused.
bool restrictDllSearch();

// Loads the app library at a full path; its own dependencies are found beside it (the Qt DLLs
// in "data") and otherwise only where restrictDllSearch allows.
HMODULE loadEngineModule(const std::wstring &path);
