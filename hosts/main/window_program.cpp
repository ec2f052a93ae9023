#include "files/standard_streams.h"
#include "results_main.h"
#include "window_main.h"

// The game in a window; nalle starts this program with its own command line. It reads the
// kept games as --tulokset does, for practice, and keeps their cache as it does.
int main(int argc, char** argv)
{
    nalle::prepareStandardStreams();
    return nalle::runWindow(argc, argv, nalle::keptGamesIn);
}
