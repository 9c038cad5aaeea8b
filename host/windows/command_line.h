#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The full path of the running program.
std::filesystem::path programPath();

// The process's command-line arguments for the engine: without the program name, each strictly
// converted to UTF-8 (see host::engineArguments).
std::vector<std::string> commandLineArguments();
