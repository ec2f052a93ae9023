#include "window_main.h"

// The game in a window; nalle starts this program with its own command line.
int main(int argc, char** argv)
{
    return nalle::runWindow(argc, argv);
}
