#pragma once

namespace nalle {

// The exit codes of every nalle program (the runner, the window, the page, nalle-cli.exe).
// Scripts and tests rely on them, so a code keeps its meaning once given.

// The game left with Esc, the window was closed, or the key script ran out.
inline constexpr int kExitDone = 0;
// The game stopped on "Illegal function call", or the program could not play at all
// (no display, no window program).
inline constexpr int kExitFailure = 1;
// Bad input: the command line, a key script or recording, an output that cannot be written.
inline constexpr int kExitBadInput = 2;
// Memory could not be had; the program ended at once.
inline constexpr int kExitOutOfMemory = 3;

// An end asked by a signal (SIGINT, SIGTERM, SIGHUP) gives 128 + the signal, as shells
// report it.
constexpr int exitCodeForSignal(int signal) { return 128 + signal; }

}  // namespace nalle
