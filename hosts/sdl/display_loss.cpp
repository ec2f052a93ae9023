#include "display_loss.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <cstring>

#include "exit_codes.h"
#include "files/temporary_files.h"

namespace nalle {

namespace {

extern "C" int lostDisplay(Display*)
{
    static constexpr char kLine[] = "nalle: yhteys näyttöön katkesi / lost the connection to the display\n";
    removeTemporaryFiles();
    ssize_t ignored = write(STDERR_FILENO, kLine, sizeof kLine - 1);
    (void)ignored;
    _exit(kExitFailure);
}

// A window destroyed from outside (xdotool windowclose, say) leaves SDL drawing into one
// that is gone: that is the window closed, and the program ends as if the player had
// closed it. Other protocol errors are not worth Xlib's own end of the program.
extern "C" int protocolError(Display*, XErrorEvent* error)
{
    if (error->error_code == BadWindow || error->error_code == BadDrawable) {
        removeTemporaryFiles();
        _exit(kExitDone);
    }
    return 0;
}

}  // namespace

void endOnLostDisplay(const char* videoDriver)
{
    // SDL loads the same libX11 the program links, so the handler set here is the one
    // its connection uses.
    if (videoDriver && std::strcmp(videoDriver, "x11") == 0) {
        XSetIOErrorHandler(lostDisplay);
        XSetErrorHandler(protocolError);
    }
}

}  // namespace nalle
