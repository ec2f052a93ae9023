#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace nalle {

// A recording file that cannot be opened or read; the message names it and says why.
class RecordingFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A recording being written: each line goes to the file with one write as it comes, with
// no buffer in between, so a killed program leaves every line before its end in the file.
class RecordingFile {
public:
    // Creates or empties the file. Throws RecordingFileError.
    explicit RecordingFile(const std::string& path);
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

// The largest recording read back: hours of play take well under a megabyte.
inline constexpr std::size_t kMaxRecordingBytes = 16u << 20;

// The whole text of a recording (or key script) file. Throws RecordingFileError.
std::string readRecordingFile(const std::string& path);

}  // namespace nalle
