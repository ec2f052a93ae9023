#pragma once

#include "summary/practice_places.h"

namespace nalle {

// nalle --headless [--keys SCRIPT | --keys-file FILE] [--clock HH:MM:SS.hh] [--pixels OUT.pgm]
//               [--screen OUT.png] [--text OUT.txt] [--events OUT.log] [--sound OUT.wav]
//               [--summary OUT.jsonl] [--places NAMES [--history DIR]]
// --places harjoittele reads the kept games in --history DIR with readKept; a program that
// gives none refuses it.
int runHeadless(int argc, char** argv, const KeptGamesReader& readKept = {});

}  // namespace nalle
