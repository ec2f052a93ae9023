#pragma once

#include <string>
#include <variant>
#include <vector>

namespace nalle {

// How the player asked the window to run.
struct WindowOptions {
    bool fullscreen = false;
    int scale = 3;              // window size in multiples of 320x240
    bool scaleGiven = false;    // --scale was given: say so if the desktop is too small for it
    bool mute = false;
    bool noHistory = false;     // --no-history: the games are not kept
    std::string recordPath;     // --record FILE: the play is recorded there
    std::string replayPath;     // --replay FILE: a recording is played back
    std::string places;         // --paikat NAMES (--places): the places the games ask; empty for every place
    bool help = false;
    bool version = false;
};

inline constexpr int kMaxScale = 12;

// A command line the window refuses, said in one line.
struct WindowOptionError {
    std::string message;  // one line, Finnish / English
};

// Reads the arguments after the program name.
std::variant<WindowOptions, WindowOptionError> parseWindowOptions(const std::vector<std::string>& args);

// What --help prints.
std::string windowUsage();

// Says a refused command line's one line: by default "nalle: " and the line on stderr.
using RefusalLine = void (*)(const std::string& line);
void printRefusal(const std::string& line);

// Reads the command line (argv[0] the program) and answers --help, --version (as
// "nalle VERSION") and a refused option (one line, said by sayRefusal) on the spot: the
// options to play with, or the exit code to end with.
std::variant<WindowOptions, int> readWindowCommandLine(int argc, char** argv, RefusalLine sayRefusal = printRefusal);

}  // namespace nalle
