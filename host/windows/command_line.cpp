/*
 * Finds the running program's full path and turns the process's command line into engine
 * arguments. The command line is split the way Windows splits it, and every UTF-16 argument, the
 * program name included, goes to host::engineArguments.
 */
#include "command_line.h"

#include "argument_conversion.h"

#include <windows.h>

#include <shellapi.h>

std::filesystem::path programPath() {
    std::wstring path(MAX_PATH, L'\0');
    // Doubles the buffer until the path fits. A result as long as the buffer means the path was
    // cut short.
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

std::vector<std::string> commandLineArguments() {
    int count = 0;
    wchar_t **arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!arguments)
        return {};
    std::vector<std::u16string> commandLine;
    for (int i = 0; i < count; ++i) {
        const std::wstring_view argument(arguments[i]);
        commandLine.emplace_back(argument.begin(), argument.end());
    }
    LocalFree(arguments);
    return host::engineArguments(commandLine);
}
