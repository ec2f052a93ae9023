#include "failure_line.h"

#include <windows.h>

#include <cstdio>

#include "text/utf16.h"

namespace nalle {

namespace {

// A console (the one it was started from), a file or a pipe takes the line. A program
// started from the desktop, a shortcut or Explorer has none of them.
bool stderrIsRead()
{
    if (GetConsoleWindow() != nullptr) return true;
    HANDLE handle = GetStdHandle(STD_ERROR_HANDLE);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

void sayFailure(const std::string& line)
{
    const std::string said = "nalle: " + line;
    std::fprintf(stderr, "%s\n", said.c_str());
    std::fflush(stderr);
    if (!stderrIsRead())
        MessageBoxW(nullptr, utf16FromUtf8(said).c_str(), L"Nalle", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

}  // namespace nalle
