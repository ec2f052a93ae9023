#pragma once

namespace nalle {

// The temporary files that exist right now, kept where a signal handler can reach them
// without allocating: fixed slots of fixed size.
//
// Create and remember a file with the end signals held (EndSignalsHeld), so that no
// signal comes between the file's creation and its slot.

// A slot for a temporary file's path, or -1 when all are taken or the path is too long
// (the file then lacks only the removal on a signal).
int rememberTemporaryFile(const char* path);
void forgetTemporaryFile(int slot);

// Removes every remembered file; safe in a signal handler.
void removeTemporaryFiles();

}  // namespace nalle
