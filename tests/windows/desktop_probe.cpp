// desktop_probe.exe: what the Windows tests ask of Windows itself about nalle.exe, run under
// Wine beside it (cross-compiled by the tests, never shipped).
//   desktop_probe window        waits for the game's window (titled Nalle) and prints
//                               "awareness A dpi D system S client WxH": the window's DPI
//                               awareness as Windows keeps it (0 unaware, 1 system, 2 per
//                               monitor), its DPI, the system's, and its inside in pixels
//   desktop_probe start PROGRAM [ARGUMENT...]
//                               starts PROGRAM as the desktop does (a double-click, a
//                               shortcut): no console and no standard handles; waits and
//                               prints "exit N"
//   desktop_probe box           waits for a message box titled Nalle, prints its text,
//                               presses its button
// Exit 0, or 1 with a line on stderr when what was waited for never came.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

constexpr int kTries = 400;  // 20 seconds in 50 ms steps
constexpr DWORD kStep = 50;

void print(const std::wstring& text)
{
    int bytes = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string line(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), line.data(), bytes, nullptr, nullptr);
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

std::wstring textOf(HWND window)
{
    wchar_t text[1024]{};
    GetWindowTextW(window, text, 1024);
    return text;
}

std::wstring classOf(HWND window)
{
    wchar_t name[64]{};
    GetClassNameW(window, name, 64);
    return name;
}

struct Search {
    bool dialog = false;  // a message box, not the game's window
    HWND found = nullptr;
};

BOOL CALLBACK consider(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<Search*>(data);
    if (!IsWindowVisible(window)) return TRUE;
    std::wstring title = textOf(window);
    bool isDialog = classOf(window) == L"#32770";
    bool match = search->dialog ? isDialog && title == L"Nalle" : !isDialog && title.rfind(L"Nalle", 0) == 0;
    if (!match) return TRUE;
    search->found = window;
    return FALSE;
}

HWND waitForWindow(bool dialog)
{
    Search search{dialog, nullptr};
    for (int i = 0; i < kTries && !search.found; ++i) {
        EnumWindows(consider, reinterpret_cast<LPARAM>(&search));
        if (!search.found) Sleep(kStep);
    }
    return search.found;
}

int reportWindow()
{
    HWND window = waitForWindow(false);
    if (!window) {
        std::fputs("desktop_probe: no window titled Nalle\n", stderr);
        return 1;
    }
    RECT inside{};
    GetClientRect(window, &inside);
    int awareness = GetAwarenessFromDpiAwarenessContext(GetWindowDpiAwarenessContext(window));
    std::printf("awareness %d dpi %u system %u client %ldx%ld\n", awareness, GetDpiForWindow(window),
                GetDpiForSystem(), inside.right, inside.bottom);
    return 0;
}

// The message box's words are its longest static text (the other one holds its icon).
BOOL CALLBACK keepLongestText(HWND child, LPARAM data)
{
    auto* longest = reinterpret_cast<std::wstring*>(data);
    if (_wcsicmp(classOf(child).c_str(), L"Static") != 0) return TRUE;
    std::wstring text = textOf(child);
    if (text.size() > longest->size()) *longest = text;
    return TRUE;
}

int reportBox()
{
    HWND box = waitForWindow(true);
    if (!box) {
        std::fputs("desktop_probe: no message box titled Nalle\n", stderr);
        return 1;
    }
    std::wstring text;
    EnumChildWindows(box, keepLongestText, reinterpret_cast<LPARAM>(&text));
    print(text);
    std::fflush(stdout);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    return 0;
}

// Quoted as the C library's command-line reading takes it apart again.
void appendQuoted(std::wstring& line, const std::wstring& argument)
{
    line += L'"';
    std::size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        line.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    line.append(backslashes * 2, L'\\');
    line += L'"';
}

int startAsDesktop(int argc, wchar_t** argv)
{
    std::wstring line;
    for (int i = 2; i < argc; ++i) {
        if (i > 2) line += L' ';
        appendQuoted(line, argv[i]);
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;  // all three left null, as Explorer gives them
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(argv[2], line.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr, nullptr, &startup,
                        &started)) {
        std::fprintf(stderr, "desktop_probe: cannot start the program (Windows error %lu)\n", GetLastError());
        return 1;
    }
    WaitForSingleObject(started.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(started.hProcess, &code);
    std::printf("exit %lu\n", code);
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    _setmode(_fileno(stdout), _O_BINARY);  // lines end in \n, as the tests read them
    std::wstring mode = argc > 1 ? argv[1] : L"";
    if (mode == L"window" && argc == 2) return reportWindow();
    if (mode == L"box" && argc == 2) return reportBox();
    if (mode == L"start" && argc > 2) return startAsDesktop(argc, argv);
    std::fputs("usage: desktop_probe window | box | start PROGRAM [ARGUMENT...]\n", stderr);
    return 2;
}
