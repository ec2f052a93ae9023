#pragma once

namespace nalle {

// nalle --headless [--keys SCRIPT | --keys-file FILE] [--clock HH:MM:SS.hh] [--pixels OUT.pgm]
//               [--screen OUT.png] [--text OUT.txt] [--events OUT.log] [--sound OUT.wav]
int runHeadless(int argc, char** argv);

}  // namespace nalle
