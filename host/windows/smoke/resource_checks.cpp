/*
 * Checks the resources of brantel_mobile.exe in this program's directory without running it. The
 * version block is read with the version API, then the file is mapped as a data image to read icon
 * 101 and the manifest. Each result goes to the CheckReport, and a failure only skips the checks
 * that depend on it.
 */
#include "resource_checks.h"

#include "command_line.h"

#include <windows.h>

#include <string>
#include <vector>

namespace {

// Looks up a string under the first language and code page pair listed in Translation; for example
// 0x0409 and 0x04b0 give the path \StringFileInfo\040904b0\<name>. Gives empty when either lookup
// fails.
std::wstring versionText(const std::vector<char> &block, const wchar_t *name) {
    struct Translation {
        WORD language;
        WORD codePage;
    } *translation = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void **>(&translation), &length) ||
        length < sizeof *translation)
        return {};
    wchar_t path[128];
    swprintf(path, 128, L"\\StringFileInfo\\%04x%04x\\%ls", translation->language, translation->codePage, name);
    wchar_t *value = nullptr;
    if (!VerQueryValueW(block.data(), path, reinterpret_cast<void **>(&value), &length) || length == 0)
        return {};
    // length counts characters including the terminator, so wcsnlen keeps the text within it and
    // leaves the terminator out.
    return std::wstring(value, wcsnlen(value, length));
}

// Cuts each wide character to a char, so only ASCII text comes through unchanged, which covers the
// values compared here.
std::string narrow(const std::wstring &text) { return std::string(text.begin(), text.end()); }

} // namespace

void runResourceChecks(CheckReport &report) {
    const std::wstring program = (programPath().parent_path() / L"brantel_mobile.exe").native();

    DWORD handle = 0;
    // A size of zero, for a missing or unreadable version block, leaves block empty and so
    // hasVersion false.
    std::vector<char> block(GetFileVersionInfoSizeW(program.c_str(), &handle));
    const bool hasVersion = !block.empty() && GetFileVersionInfoW(program.c_str(), 0, static_cast<DWORD>(block.size()),
                                                                  block.data());
    report.check(hasVersion, "the program has a version block");
    if (hasVersion) {
        VS_FIXEDFILEINFO *fixed = nullptr;
        UINT length = 0;
        const bool hasFixed = VerQueryValueW(block.data(), L"\\", reinterpret_cast<void **>(&fixed), &length) && fixed;
        // Joins the four 16-bit halves high word first: MS 0x00090000 and LS 0x000B0034 give
        // 9.0.11.52.
        const auto number = [](DWORD high, DWORD low) {
            return std::to_string(HIWORD(high)) + "." + std::to_string(LOWORD(high)) + "." +
                   std::to_string(HIWORD(low)) + "." + std::to_string(LOWORD(low));
        };
        const std::string fileVersion = hasFixed ? number(fixed->dwFileVersionMS, fixed->dwFileVersionLS) : "";
        const std::string productVersion = hasFixed ? number(fixed->dwProductVersionMS, fixed->dwProductVersionLS) : "";
        report.check(fileVersion == "9.0.11.52" && productVersion == "9.0.11.52",
                     "file and product version are 9.0.11.52", fileVersion + " / " + productVersion);
        const std::string productName = narrow(versionText(block, L"ProductName"));
        report.check(productName == "Brantel Mobile Vavuvizud", "the product name is \"Brantel Mobile Vavuvizud\"",
                     productName);
        const std::string version = narrow(versionText(block, L"ProductVersion"));
        report.check(version == "9.0.11+52", "the product version text is \"9.0.11+52\"", version);
    }

    // Loading as a data file and image resource maps the resources without running the program's
    // code.
    HMODULE image = LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    report.check(image != nullptr, "the program's resources can be read");
    if (!image)
        return;
    HANDLE icon = LoadImageW(image, MAKEINTRESOURCEW(101), IMAGE_ICON, 32, 32, 0);
    report.check(icon != nullptr, "the program has the icon 101");
    if (icon)
        DestroyIcon(static_cast<HICON>(icon));

    std::string manifest;
    // The manifest is resource 1 of type 24; its bytes are not null-terminated, so the length
    // comes from SizeofResource.
    if (HRSRC found = FindResourceW(image, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24))) {
        if (HGLOBAL loaded = LoadResource(image, found))
            manifest.assign(static_cast<const char *>(LockResource(loaded)), SizeofResource(image, found));
    }
    const bool manifestAsks = manifest.find("level=\"asInvoker\"") != std::string::npos &&
                              manifest.find(">PerMonitorV2<") != std::string::npos &&
                              manifest.find("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}") != std::string::npos;
    // The detail tells a missing manifest from one that lacks a required entry.
    report.check(manifestAsks, "the manifest asks for no elevation, per-monitor DPI awareness v2 and Windows 10",
                 manifest.empty() ? "no manifest" : "manifest without them");
    FreeLibrary(image);
}
