#pragma once

namespace nalle {

// nalle --headless [--keys SCRIPT | --keys-file FILE] [--clock HH:MM:SS.hh] [--pixels OUT.pgm]
//               [--screen OUT.png] [--text OUT.txt] [--events OUT.log] [--sound OUT.wav]
//               [--summary OUT.jsonl] [--places NAMES [--history DIR]]
int runHeadless(int argc, char** argv);

}  // namespace nalle
