#pragma once

#include "summary/practice_places.h"

namespace nalle {

// nalle-window [--fullscreen] [--scale N] [--mute] [--help] [--version]: the game in a window.
// --paikat harjoittele reads the games kept on this machine with readKept; a program that
// gives none refuses it.
int runWindow(int argc, char** argv, const KeptGamesReader& readKept = {});

}  // namespace nalle
