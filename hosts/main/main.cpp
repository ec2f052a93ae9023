#include <cstring>

#include "headless_main.h"
#include "window_main.h"

// One program, two hosts: --headless runs the game for tests and scripts, anything else
// opens the window.
int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--headless") == 0) return nalle::runHeadless(argc, argv);
    return nalle::runWindow(argc, argv);
}
