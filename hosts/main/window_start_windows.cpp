/*
 * Runs the window program as a child process and turns its end into this process's exit code. The
 * options are checked first, then the arguments are quoted into one string, since CreateProcessW
 * takes no argument array. Two threads work together through asked: the console handler's thread
 * sets it and posts WM_CLOSE to the child's windows, while the main thread polls the child and
 * ends it by force when it outlasts the grace time.
 */
#include "window_start.h"

#include <windows.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <variant>

#include "files/end_signals.h"
#include "text/utf16.h"
#include "window_options.h"

// The console program of the Windows build (nalle-cli.exe). It cannot become the window
// program as execv does on Linux, so it starts nalle.exe beside it with the same command
// line and the same console handles, waits for it and ends with its exit code. Ctrl+C or a
// closed console closes the window and ends with 130 or 129, as on Linux.

namespace nalle {
namespace {

constexpr DWORD kPollMilliseconds = 50;
constexpr DWORD kCloseGraceMilliseconds = 3000;

// 0 until a console event comes, then a signal number: 2 for Ctrl+C or Ctrl+Break, 1 for the
// others. Atomic because Windows calls the handler on a thread of its own.
std::atomic<int> asked{0};
DWORD windowProcess = 0;

void sayProblem(const std::string& line)
{
    std::fprintf(stderr, "nalle: %s\n", line.c_str());
}

// One argument as the C library's command-line reading gives it back unchanged.
void appendQuoted(std::wstring& line, const std::wstring& argument)
{
    // An empty argument needs its quotes too, or it would vanish from the line and shift the ones
    // after it.
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        line += argument;
        return;
    }
    line += L'"';
    std::size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are special only before a quote, so they are counted until the next
        // character is known. One backslash and a quote become three backslashes and a quote; one
        // before a letter stays one.
        line.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    // Doubled, so that an argument ending in a backslash does not escape the closing quote.
    line.append(backslashes * 2, L'\\');
    line += L'"';
}

std::wstring windowProgramPath()
{
    std::wstring self(MAX_PATH, L'\0');
    for (;;) {
        DWORD length = GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size()));
        if (length == 0) return L"";
        // A length equal to the buffer's size means the path was cut, so the buffer is doubled and
        // the name asked for again.
        if (length < self.size()) {
            self.resize(length);
            break;
        }
        self.resize(self.size() * 2);
    }
    return self.substr(0, self.find_last_of(L"\\/") + 1) + L"nalle.exe";
}

BOOL CALLBACK closeWindowOf(HWND window, LPARAM)
{
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == windowProcess) PostMessageW(window, WM_CLOSE, 0, 0);
    return TRUE;
}

BOOL WINAPI onConsoleEvent(DWORD event)
{
    int none = 0;
    // Only the first event is kept: the exchange works only while asked is 0, so a console closed
    // after Ctrl+C still ends with 130.
    asked.compare_exchange_strong(none, event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT ? 2 : 1);
    EnumWindows(closeWindowOf, 0);
    // Once the handler returns from a close event Windows ends the process, so it sleeps to leave
    // the main thread time to wait for the child.
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) Sleep(INFINITE);  // the main thread ends it
    return TRUE;
}

int runWindowProgram(int argc, char** argv)
{
    const std::wstring program = windowProgramPath();
    if (program.empty() || GetFileAttributesW(program.c_str()) == INVALID_FILE_ATTRIBUTES) {
        sayProblem("ikkunaohjelmaa nalle.exe ei löydy; käytä valitsinta --headless / cannot find the window program nalle.exe; use --headless");
        return kExitFailure;
    }
    std::wstring line;
    appendQuoted(line, program);
    for (int i = 1; i < argc; ++i) {
        line += L' ';
        appendQuoted(line, utf16FromUtf8(argv[i]));
    }
    // Text still buffered here must come out before the child writes to the same handles.
    std::fflush(stdout);
    std::fflush(stderr);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION started{};
    // Set before the child starts, so an event in between is kept in asked instead of ending this
    // program at once.
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
    // Handles must be inherited for the standard ones above to work in the child. The line is
    // passed as data() because CreateProcessW may write into it.
    if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                        &started)) {
        const std::string code = std::to_string(GetLastError());
        sayProblem("ohjelmaa nalle.exe ei voi käynnistää (Windowsin virhe " + code + ") / cannot start nalle.exe (Windows error " +
                   code + ")");
        return kExitFailure;
    }
    windowProcess = started.dwProcessId;
    CloseHandle(started.hThread);
    DWORD waitedAfterAsking = 0;
    while (WaitForSingleObject(started.hProcess, kPollMilliseconds) == WAIT_TIMEOUT) {
        if (asked.load() == 0) continue;
        // Counted only after an event: 60 waits of 50 ms make the 3000 ms after which the child is
        // ended by force.
        waitedAfterAsking += kPollMilliseconds;
        if (waitedAfterAsking >= kCloseGraceMilliseconds) TerminateProcess(started.hProcess, kExitFailure);
    }
    DWORD code = kExitFailure;
    GetExitCodeProcess(started.hProcess, &code);
    CloseHandle(started.hProcess);
    // A console event decides the exit code, whatever the child itself returned.
    if (int signal = asked.load()) return exitCodeForSignal(signal);
    return static_cast<int>(code);
}

}  // namespace

int startWindow(int argc, char** argv)
{
    auto read = readWindowCommandLine(argc, argv);
    if (auto* exitCode = std::get_if<int>(&read)) return *exitCode;
    return runWindowProgram(argc, argv);
}

}  // namespace nalle
