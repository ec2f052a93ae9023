#pragma once

namespace nalle {

// The command line without --headless: --help, --version and refusals are answered here;
// a command line that asks for play replaces this process with the window program.
int startWindow(int argc, char** argv);

}  // namespace nalle
