/*
 * Stands in for the window host: says so on stderr, returns 1.
 */
#include <cstdio>

#include "window_main.h"

int nalle::runWindow(int, char**)
{
    std::fputs("nalle: this build has no window; use --headless\n", stderr);
    return 1;
}
