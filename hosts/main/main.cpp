#include <cstring>

#include "files/standard_streams.h"
#include "headless_main.h"
#include "results_main.h"
#include "window_start.h"

// One program, two hosts: --headless runs the game for tests and scripts in this process;
// --tulokset (--results) prints the games kept in the history; anything else is checked here and, if it asks for play, handed to the window program.
// This program links no window library, so the headless runner starts in a few milliseconds.
int main(int argc, char** argv)
{
    nalle::prepareStandardStreams();
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--headless") == 0) return nalle::runHeadless(argc, argv, nalle::keptGamesIn);
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--tulokset") == 0 || std::strcmp(argv[i], "--results") == 0)
            return nalle::printResults();
    return nalle::startWindow(argc, argv);
}
