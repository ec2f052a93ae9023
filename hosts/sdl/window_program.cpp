#include "files/standard_streams.h"
#include "window_main.h"

// The game in a window; nalle starts this program with its own command line.
int main(int argc, char** argv)
{
    nalle::prepareStandardStreams();
    return nalle::runWindow(argc, argv);
}
