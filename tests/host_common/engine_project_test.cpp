/*
 * Tests how the host builds the engine's project from the program's path. The assets, ICU data and
 * app library all lie in a data folder beside the program, written as UTF-8 on both platforms.
 * EngineProjectRef exposes that project as a C struct of text pointers. The program's folder name
 * is not ASCII, so the UTF-8 conversion of the path is exercised.
 */
#include "engine_project.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

#if defined(_WIN32)
const std::filesystem::path program(L"C:\\Programme\\\u00DCbersicht\\brantel_mobile.exe");
// The expected prefix is the program's folder plus data and a trailing separator, as UTF-8 bytes.
const std::string data = "C:\\Programme\\\xC3\x9C" "bersicht\\data\\";
#else
const std::filesystem::path program("/opt/\xC3\x9C" "bersicht/brantel_mobile");
const std::string data = "/opt/\xC3\x9C" "bersicht/data/";
#endif

TEST(EngineProject, EverythingLiesInTheDataFolderBesideTheProgram) {
    const host::EngineProject project = host::engineProjectBeside(program, {"--lang=en"});
    EXPECT_EQ(project.assetsPath, data + "assets");
    EXPECT_EQ(project.icuDataPath, data + "icudtl.dat");
    EXPECT_EQ(project.appLibraryPath, data + "app.so");
    EXPECT_EQ(project.arguments, std::vector<std::string>{"--lang=en"});
}

TEST(EngineProject, CFormPointsAtTheProjectsTexts) {
    const host::EngineProject project = host::engineProjectBeside(program, {"a", "", "\xC3\xA4"});
    const host::EngineProjectRef ref(project);
    const BrantelEngineProject *c = ref.get();
    EXPECT_EQ(std::string(c->appLibraryPath), project.appLibraryPath);
    EXPECT_EQ(std::string(c->assetsPath), project.assetsPath);
    EXPECT_EQ(std::string(c->icuDataPath), project.icuDataPath);
    // The empty argument still counts and must read back as an empty C string.
    ASSERT_EQ(c->argumentCount, 3);
    EXPECT_EQ(std::string(c->arguments[0]), "a");
    EXPECT_EQ(std::string(c->arguments[1]), "");
    EXPECT_EQ(std::string(c->arguments[2]), "\xC3\xA4");
}

#if defined(_WIN32)
TEST(EngineProject, APathThatIsNotValidUtf16BecomesEmpty) {
    // 0xD800 is a high surrogate with no low one after it, so the path has no UTF-8 form and the
    // result is an empty string.
    const std::filesystem::path broken(std::wstring{L'C', L':', L'\\', wchar_t(0xD800), L'\\', L'x'});
    EXPECT_EQ(host::pathToUtf8(broken), "");
}
#endif

} // namespace
