#include "argument_checks.h"

#include "argument_conversion.h"
#include "command_line.h"

#include <windows.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

std::string hex(const std::string &bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0xF];
    }
    return text;
}

std::string joinHex(const std::vector<std::string> &texts) {
    std::string joined;
    for (const std::string &text : texts)
        joined += (joined.empty() ? "[" : " [") + hex(text) + "]";
    return joined;
}

// Windows' strict conversion; an argument that fails becomes empty, as in the host.
std::string win32Utf8(const std::wstring &text) {
    if (text.empty())
        return {};
    const int length = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    if (length <= 0)
        return {};
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()), utf8.data(), length,
                        nullptr, nullptr);
    return utf8;
}

std::u16string utf16(const std::wstring &text) { return std::u16string(text.begin(), text.end()); }

struct ProgramRun {
    bool started = false;
    bool ended = false;
    DWORD exitCode = 0;
};

ProgramRun runProgram(const std::wstring &program, std::wstring commandLine) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    ProgramRun run;
    run.started = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                 &startup, &process) != 0;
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
    DeleteFileW(logFile.c_str());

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

    SetEnvironmentVariableW(L"BRANTEL_STUB_LOG", logFile.c_str());
    SetEnvironmentVariableW(L"BRANTEL_STUB_CLOSE_AFTER_FIRST_FRAME", L"1");
    const ProgramRun run = runProgram(program, commandLine);
    SetEnvironmentVariableW(L"BRANTEL_STUB_LOG", nullptr);
    SetEnvironmentVariableW(L"BRANTEL_STUB_CLOSE_AFTER_FIRST_FRAME", nullptr);
    report.check(run.started && run.ended && run.exitCode == 0,
                 "the program started with these arguments ends with exit code 0 when its window closes",
                 run.started ? (run.ended ? "exit code " + std::to_string(run.exitCode) : "it did not end") : "not started");

    std::vector<std::string> received;
    std::string firstFrame;
    std::ifstream log{std::filesystem::path(logFile)};
    for (std::string line; std::getline(log, line);) {
        if (line.rfind("argument ", 0) == 0)
            received.push_back(line.substr(9));
        else if (line.rfind("first-frame ", 0) == 0)
            firstFrame = line.substr(12);
    }
    std::vector<std::string> expected;
    for (const std::string &argument : byCommon)
        expected.push_back(hex(argument));
    std::string receivedText;
    for (const std::string &argument : received)
        receivedText += (receivedText.empty() ? "[" : " [") + argument + "]";
    report.check(received == expected, "the engine receives the arguments as the common conversion makes them",
                 "received " + receivedText + ", expected " + joinHex(byCommon));
    report.check(firstFrame == "parent-visible-before=0 parent-visible-after=1",
                 "the program shows its window at the first frame, not before", "first frame: " + firstFrame);
}
