#pragma once

namespace nalle {

// When the X server goes away (it stopped, or the connection broke) Xlib cannot go on and
// ends the program from inside whatever call noticed. This makes that end say so in one
// `nalle:` line instead of Xlib's own, remove temporary files, and exit with 1.
// Does nothing unless SDL drives X11.
void endOnLostDisplay(const char* videoDriver);

}  // namespace nalle
