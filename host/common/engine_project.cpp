#include "engine_project.h"

#include "argument_conversion.h"

#include <type_traits>

namespace host {

std::string pathToUtf8(const std::filesystem::path &path) {
    const auto &native = path.native();
    if constexpr (std::is_same_v<std::filesystem::path::value_type, char>) {
        return native;
    } else {
        const std::u16string utf16(native.begin(), native.end());
        return utf8FromUtf16(utf16).value_or(std::string());
    }
}

EngineProject engineProjectBeside(const std::filesystem::path &program, std::vector<std::string> arguments) {
    const std::filesystem::path data = program.parent_path() / "data";
    return {pathToUtf8(data / "assets"), pathToUtf8(data / "icudtl.dat"), pathToUtf8(data / "app.so"),
            std::move(arguments)};
}

EngineProjectRef::EngineProjectRef(const EngineProject &project) {
    for (const std::string &argument : project.arguments)
        m_arguments.push_back(argument.c_str());
    m_project = {project.assetsPath.c_str(), project.icuDataPath.c_str(), project.appLibraryPath.c_str(),
                 static_cast<int>(m_arguments.size()), m_arguments.data()};
}

} // namespace host
