#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "text/two_languages.h"

namespace nalle {

// A recording file that cannot be opened or read; the message names it and says why.
class RecordingFileError : public PlayerError {
public:
    using PlayerError::PlayerError;
};

// A recording being written: each line goes to the file with one write as it comes, with
// no buffer in between, so a killed program leaves every line before its end in the file.
class RecordingFile {
public:
    // Creates or empties the file. Throws RecordingFileError.
    explicit RecordingFile(const std::string& path);
    // Takes a descriptor already open for writing, named `path` in messages.
    RecordingFile(int descriptor, std::string path) : path_(std::move(path)), fd_(descriptor) {}
    ~RecordingFile();
    RecordingFile(const RecordingFile&) = delete;
    RecordingFile& operator=(const RecordingFile&) = delete;

    // A failed write is said once on stderr; the game goes on.
    void writeLine(std::string_view line);

private:
    std::string path_;
    int fd_ = -1;
    bool failed_ = false;
};

// The most a key script or recording may be, in every host: a whole won game is under a
// hundred bytes, so this holds hundreds of thousands of games, and stops /dev/zero or a
// FIFO fed forever long before memory runs out.
inline constexpr std::size_t kMostScriptBytes = std::size_t{64} << 20;

// A file the reader gave up on because a signal came while it waited (a FIFO with no
// writer, say); the program ends as that signal asks.
class ScriptFileInterrupted : public RecordingFileError {
public:
    using RecordingFileError::RecordingFileError;
};

// The whole text of a key script or recording file of at most mostBytes, whatever kind of
// file it is; "-" is standard input. A regular file is read into one allocation of its
// size. Messages call it by `what` (kKeysFile, kRecording). Throws RecordingFileError.
std::string readScriptFile(const std::string& path, const TwoLanguages& what, std::size_t mostBytes = kMostScriptBytes);

// What messages call the file read, as "ei voi lukea tallennetta X / cannot read recording X" has it.
inline const TwoLanguages kKeysFile{"näppäintiedostoa", "keys file"};
inline const TwoLanguages kRecording{"tallennetta", "recording"};

}  // namespace nalle
