#pragma once

#include "engine.h"

#include <filesystem>
#include <string>
#include <vector>

namespace host {

// Everything the engine is started with. Paths are UTF-8.
struct EngineProject {
    std::string assetsPath;
    std::string icuDataPath;
    std::string appLibraryPath;
    std::vector<std::string> arguments;
};

// The project of the program at the given path: the asset folder, the ICU data file and the
// app library all lie in the folder "data" beside the program.
EngineProject engineProjectBeside(const std::filesystem::path &program, std::vector<std::string> arguments);

// A path as UTF-8; empty when the native path is not valid UTF-16 (Windows allows that).
std::string pathToUtf8(const std::filesystem::path &path);

// The C form of a project for the engine interface. It points into the project, which must
// outlive it.
class EngineProjectRef {
public:
    explicit EngineProjectRef(const EngineProject &project);
    EngineProjectRef(const EngineProjectRef &) = delete;
    EngineProjectRef &operator=(const EngineProjectRef &) = delete;

    const BrantelEngineProject *get() const { return &m_project; }

private:
    std::vector<const char *> m_arguments;
    BrantelEngineProject m_project;
};

} // namespace host
