/*
 * Builds the engine's start-up project from the program's own path and gives it the C layout the
 * engine interface takes. engineProjectBeside derives the data paths as UTF-8, and
 * EngineProjectRef then points a BrantelEngineProject into that project's strings and argument
 * list.
 */
#include "engine_project.h"

#include "argument_conversion.h"

#include <type_traits>

namespace host {

namespace {

// Paths are bytes on Linux, taken as UTF-8, and UTF-16 on Windows.
template<typename Char>
std::string utf8FromNative(const std::basic_string<Char> &native) {
    if constexpr (std::is_same_v<Char, char>) {
        return native;
    } else {
        // On Windows the native unit is 16-bit, so copying unit by unit reuses the strict
        // converter. An unpaired surrogate in a path yields an empty string.
        const std::u16string utf16(native.begin(), native.end());
        return utf8FromUtf16(utf16).value_or(std::string());
    }
}

} // namespace

std::string pathToUtf8(const std::filesystem::path &path) { return utf8FromNative(path.native()); }

EngineProject engineProjectBeside(const std::filesystem::path &program, std::vector<std::string> arguments) {
    const std::filesystem::path data = program.parent_path() / "data";
    return {pathToUtf8(data / "assets"), pathToUtf8(data / "icudtl.dat"), pathToUtf8(data / "app.so"),
            std::move(arguments)};
}

EngineProjectRef::EngineProjectRef(const EngineProject &project) {
    // These c_str pointers stay valid only while the project's strings live and are left
    // unchanged.
    for (const std::string &argument : project.arguments)
        m_arguments.push_back(argument.c_str());
    // data() is taken after all pushes, so no later reallocation moves it. A copy of this object
    // would point into the original's vector, which is why copying is deleted.
    m_project = {project.assetsPath.c_str(), project.icuDataPath.c_str(), project.appLibraryPath.c_str(),
                 static_cast<int>(m_arguments.size()), m_arguments.data()};
}

} // namespace host
