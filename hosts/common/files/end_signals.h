#pragma once

#include <csignal>

#include "exit_codes.h"

namespace nalle {

// SIGINT, SIGTERM and SIGHUP end a run with exit code 128 + the signal, as shells report
// it, and never leave a temporary file behind. SIGPIPE is ignored so that a closed pipe
// shows as a write error on that output, with its one line, instead of a silent death.

// For a program with nothing to finish: the handler removes the temporary files and
// exits at once.
void endAtOnceOnSignals();

// For a program that ends by unwinding (the window): the handler only notes the signal;
// the program asks endSignal() where it can stop cleanly.
void noteEndSignals();

// The signal that asked the program to end, or 0.
int endSignal();

// Holds the end signals back for its lifetime (putting outputs in place is not cut
// half-way); one that came meanwhile acts when it ends.
class EndSignalsHeld {
public:
    EndSignalsHeld();
    ~EndSignalsHeld();
    EndSignalsHeld(const EndSignalsHeld&) = delete;
    EndSignalsHeld& operator=(const EndSignalsHeld&) = delete;
};

}  // namespace nalle
