#pragma once

#include <string>

namespace nalle {

// How the recording room opens the files a player names, one file for each system
// (file_opening_posix.cpp, file_opening_windows.cpp): descriptors that programs the game
// starts do not inherit, bytes as they are, and a folder refused with EISDIR. Each gives -1
// with errno set when the file cannot be had (EINTR: a signal came while it waited).

// For writing, made or emptied. A FIFO with no reader yet is said in one line ("waiting
// for something to read from"), then waited for.
int openForRecording(const std::string& path);

// Puts what was written on the disk (a file on a disk only: syncing a pipe would wait for
// its reader) and closes the descriptor.
void syncAndClose(int descriptor);

// For reading. A FIFO with no writer yet is said in one line ("waiting for something to
// write into"), then waited for; a byte read while finding that out is put in `first`.
int openForReading(const std::string& path, std::string& first);

}  // namespace nalle
