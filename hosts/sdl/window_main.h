#pragma once

namespace nalle {

// nalle-window [--fullscreen] [--scale N] [--mute] [--help] [--version]: the game in a window.
int runWindow(int argc, char** argv);

}  // namespace nalle
