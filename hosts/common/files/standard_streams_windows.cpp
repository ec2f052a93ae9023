#include "files/standard_streams.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace nalle {

namespace {

UINT consoleCodePage = 0;

void restoreConsoleCodePage()
{
    if (consoleCodePage != 0) SetConsoleOutputCP(consoleCodePage);
}

}  // namespace

void prepareStandardStreams()
{
    // The window program has no console of its own. Started from a console, it writes
    // its --help, --version and messages there, as the console program does.
    if (GetStdHandle(STD_ERROR_HANDLE) == nullptr && AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::FILE* ignored = nullptr;
        freopen_s(&ignored, "CONOUT$", "w", stdout);
        freopen_s(&ignored, "CONOUT$", "w", stderr);
    }
    // Bytes as they are: outputs to `-`, key scripts from a pipe, lines ending in \n.
    for (int stream : {0, 1, 2}) _setmode(stream, _O_BINARY);
    // Messages name files in UTF-8; the console shows them so while the program runs.
    if (GetConsoleOutputCP() != CP_UTF8 && GetConsoleWindow() != nullptr) {
        consoleCodePage = GetConsoleOutputCP();
        SetConsoleOutputCP(CP_UTF8);
        std::atexit(restoreConsoleCodePage);
    }
}

}  // namespace nalle
