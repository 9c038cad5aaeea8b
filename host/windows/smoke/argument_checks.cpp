/*
 * Runs the program beside this one as a child process with chosen arguments and reads back what
 * the stub engine logged. First it compares the host's common conversion with Windows' strict
 * UTF-8 conversion. Next it adds Qt options and checks that they change nothing, then copies a
 * probe DLL into a fresh folder used as the child's current folder. Environment switches, set only
 * while the child starts, make the stub log its arguments, the first frame's visibility and the
 * probe result, and close the window after the first frame. The log is then parsed line by line
 * into the final checks.
 */
#include "argument_checks.h"

#include "argument_conversion.h"
#include "command_line.h"

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Uses the same encoding as the stub's log, so received and expected arguments compare as plain
// strings.
std::string hex(const std::string &bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0xF];
    }
    return text;
}

// Brackets each text so empty ones still show. For example, an empty text followed by "A" gives
// "[] [41]".
std::string joinHex(const std::vector<std::string> &texts) {
    std::string joined;
    for (const std::string &text : texts)
        joined += (joined.empty() ? "[" : " [") + hex(text) + "]";
    return joined;
}

// Windows' strict conversion; an argument that fails becomes empty, as in the host.
std::string win32Utf8(const std::wstring &text) {
    // An empty argument returns early, because WideCharToMultiByte reports failure when given no
    // input.
    if (text.empty())
        return {};
    // The first call measures and the second fills. WC_ERR_INVALID_CHARS makes a lone surrogate
    // fail the whole argument.
    const int length = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    if (length <= 0)
        return {};
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()), utf8.data(), length,
                        nullptr, nullptr);
    return utf8;
}

// Copies the 16-bit code units unchanged, lone surrogates included, because wchar_t is 16 bits on
// Windows.
std::u16string utf16(const std::wstring &text) { return std::u16string(text.begin(), text.end()); }

struct ProgramRun {
    bool started = false;
    bool ended = false;
    DWORD exitCode = 0;
};

// Waits up to 60 seconds. A child still running then is killed with exit code 99 and counts as not
// ended. commandLine is taken by value because CreateProcessW may write into its buffer.
ProgramRun runProgram(const std::wstring &program, std::wstring commandLine, const std::wstring &currentFolder) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    ProgramRun run;
    run.started = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                 currentFolder.c_str(), &startup, &process) != 0;
    if (!run.started)
        return run;
    run.ended = WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0;
    if (!run.ended)
        TerminateProcess(process.hProcess, 99);
    GetExitCodeProcess(process.hProcess, &run.exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return run;
}

} // namespace

void runArgumentChecks(CheckReport &report) {
    const std::filesystem::path folder = programPath().parent_path();
    const std::wstring program = (folder / L"brantel_mobile.exe").native();
    const std::wstring logFile = (folder / L"arguments.log").native();
    // The stub appends to its log, so the old file goes first and only this run's lines are read.
    DeleteFileW(logFile.c_str());

    // Plain ASCII, accented letters with a euro sign, a character outside the BMP given as a
    // surrogate pair, each lone surrogate alone, a high surrogate between letters, an empty
    // argument, and U+FFFF.
    const std::vector<std::wstring> arguments{
        L"--plain",
        L"Gr\u00FC\u00DFe \u20AC",
        L"\U0001D11E",
        std::wstring{wchar_t(0xD800)},
        std::wstring{wchar_t(0xDC00)},
        std::wstring{L'a', wchar_t(0xDBFF), L'b'},
        L"",
        L"\uFFFF",
    };
    // None of them holds a quote or a backslash, so plain quoting passes them unchanged.
    std::wstring commandLine = L"\"" + program + L"\"";
    // Starts with the program path, as a real command line does, and host::engineArguments drops
    // it. The comparison with byWin32, which has no program name, therefore also checks that the
    // name is dropped.
    std::vector<std::u16string> asReceived{utf16(program)};
    std::vector<std::string> byWin32;
    for (const std::wstring &argument : arguments) {
        commandLine += L" \"" + argument + L"\"";
        asReceived.push_back(utf16(argument));
        byWin32.push_back(win32Utf8(argument));
    }
    const std::vector<std::string> byCommon = host::engineArguments(asReceived);
    report.check(byCommon == byWin32, "the Win32 and the common conversion agree on every argument",
                 "common " + joinHex(byCommon) + ", Win32 " + joinHex(byWin32));

    // Qt's own options go on the command line too; the engine must never see them.
    for (const wchar_t *qtOption : {L"-platformpluginpath", L"Z:/nowhere", L"-platform", L"minimal", L"-style=fusion",
                                    L"-qmljsdebugger=port:1234", L"-reverse"}) {
        commandLine += L" \"" + std::wstring(qtOption) + L"\"";
        asReceived.push_back(utf16(qtOption));
    }
    // The same arguments plus Qt's options must give exactly the earlier result.
    report.check(host::engineArguments(asReceived) == byCommon, "Qt's options are left out of the engine's arguments",
                 "common " + joinHex(host::engineArguments(asReceived)));

    // A DLL that lies only in the current folder must not be found by its bare name.
    const std::filesystem::path probeFolder = folder / L"dll-search-probe";
    // A folder of its own, so the probe DLL lies in the child's current folder and not beside the
    // program.
    std::filesystem::create_directories(probeFolder);
    const std::wstring probeName = L"brantel_search_probe.dll";
    // The stub's dependency is copied under a new name, so a successful load of that name can only
    // have come from this folder.
    const bool probePlaced = CopyFileW((folder / L"data" / L"brantel_stub_dependency.dll").c_str(),
                                       (probeFolder / probeName).c_str(), FALSE) != 0;
    report.check(probePlaced, "a probe DLL lies in the folder the program starts in");

    // Set in this process so the child inherits them, then cleared at once so later checks run
    // without them.
    SetEnvironmentVariableW(L"BRANTEL_STUB_LOG", logFile.c_str());
    SetEnvironmentVariableW(L"BRANTEL_STUB_CLOSE_AFTER_FIRST_FRAME", L"1");
    SetEnvironmentVariableW(L"BRANTEL_STUB_PROBE_DLL", probeName.c_str());
    // The child starts in the probe folder, which makes it the current folder for the stub's
    // bare-name load.
    const ProgramRun run = runProgram(program, commandLine, probeFolder.native());
    SetEnvironmentVariableW(L"BRANTEL_STUB_LOG", nullptr);
    SetEnvironmentVariableW(L"BRANTEL_STUB_CLOSE_AFTER_FIRST_FRAME", nullptr);
    SetEnvironmentVariableW(L"BRANTEL_STUB_PROBE_DLL", nullptr);
    report.check(run.started && run.ended && run.exitCode == 0,
                 "the program started with these arguments ends with exit code 0 when its window closes",
                 run.started ? (run.ended ? "exit code " + std::to_string(run.exitCode) : "it did not end") : "not started");

    std::vector<std::string> received;
    std::string firstFrame;
    std::string dependency;
    std::string probe;
    std::ifstream log{std::filesystem::path(logFile)};
    // Each line is sorted by its prefix, and substr drops the prefix with its separator: 9
    // characters for "argument ", 12 for "first-frame ", 11 for "dependency " and 17 for
    // "probe-dll-loaded=". A missing line leaves its string empty, so its check fails.
    for (std::string line; std::getline(log, line);) {
        if (line.rfind("argument ", 0) == 0)
            received.push_back(line.substr(9));
        else if (line.rfind("first-frame ", 0) == 0)
            firstFrame = line.substr(12);
        else if (line.rfind("dependency ", 0) == 0)
            dependency = line.substr(11);
        else if (line.rfind("probe-dll-loaded=", 0) == 0)
            probe = line.substr(17);
    }
    // The stub logs hex, so the expected bytes are hexed the same way before comparing.
    std::vector<std::string> expected;
    for (const std::string &argument : byCommon)
        expected.push_back(hex(argument));
    std::string receivedText;
    for (const std::string &argument : received)
        receivedText += (receivedText.empty() ? "[" : " [") + argument + "]";
    report.check(received == expected, "the engine receives the arguments as the common conversion makes them",
                 "received " + receivedText + ", expected " + joinHex(byCommon));
    report.check(dependency == "42", "the app library's own DLL is found beside it, in data",
                 "dependency: " + dependency);
    report.check(probe == "0", "a DLL in the current folder is not found by its bare name",
                 "probe loaded: " + probe);
    // The stub reads visibility just before and just after the first frame's callback. 0 then 1
    // means that callback showed the window.
    report.check(firstFrame == "parent-visible-before=0 parent-visible-after=1",
                 "the program shows its window at the first frame, not before", "first frame: " + firstFrame);
}
