#include "display_loss.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <cstring>

#include "files/temporary_files.h"

namespace nalle {

namespace {

extern "C" int lostDisplay(Display*)
{
    static constexpr char kLine[] = "nalle: lost the connection to the display\n";
    removeTemporaryFiles();
    ssize_t ignored = write(STDERR_FILENO, kLine, sizeof kLine - 1);
    (void)ignored;
    _exit(1);
}

}  // namespace

void endOnLostDisplay(const char* videoDriver)
{
    // SDL loads the same libX11 the program links, so the handler set here is the one
    // its connection uses.
    if (videoDriver && std::strcmp(videoDriver, "x11") == 0) XSetIOErrorHandler(lostDisplay);
}

}  // namespace nalle
