#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "text/two_languages.h"

namespace nalle {

// An output that could not be opened or written; the message names the file.
class OutputError : public PlayerError {
public:
    using PlayerError::PlayerError;
};

// One output of a run, treated as careful command-line tools treat theirs:
// - a regular file, or a name not there yet, is replaced whole or not at all: the bytes go
//   to a temporary file `.nalleXXXXXX` beside it, are synced, and the temporary is renamed
//   over it; an existing file's permission bits (and owner, where allowed) are kept;
// - a symbolic link is followed and what it points to is replaced (made if missing);
// - a device, FIFO or socket, `-` (standard output), `/dev/stdout` and the like, and a
//   regular file with more than one name (hard links) are written straight into;
// - a folder is refused.
// Opening checks the place before the run; write() then put() finish it. A file never put
// in place leaves nothing behind, signals included (temporary_files.h).
class OutputFile {
public:
    explicit OutputFile(std::string path);  // throws OutputError
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // True when write() goes straight into the target and put() has nothing to do.
    bool direct() const { return kind_ != Kind::Replaced; }
    // All the bytes of the output, synced to the disk where it has one.
    void write(std::string_view bytes)
    {
        append(bytes);
        finish();
    }
    // An output written as it is made: bytes added at the end, bytes already written
    // overwritten (a replaced file only), then finish() to cut and sync.
    void append(std::string_view bytes);
    void overwrite(std::uint64_t offset, std::string_view bytes);
    void finish();
    // Renames a replaced file's temporary into place.
    void put();
    void commit(std::string_view bytes)
    {
        write(bytes);
        put();
    }

    const std::string& path() const { return path_; }
    // Whether two outputs would land in one file: same device and inode, or the same
    // place once links and folders are resolved.
    bool sameFileAs(const OutputFile& other) const;

private:
    enum class Kind { Replaced, Direct, StandardOutput };
    // What a replacement keeps of the file it replaces, where the system has these.
    struct Kept {
        std::uint32_t mode = 0;  // permission bits
        std::uint32_t owner = 0;
        std::uint32_t group = 0;
    };

    std::string linkTarget();
    void openDirect(const std::string& where);
    void openReplacement(const std::optional<Kept>& existing);
    [[noreturn]] void fail(const TwoLanguages& what);
    void discard();

    std::string path_;
    std::string target_;     // the file a replaced output ends up as, links followed
    std::string resolved_;   // target_ in a folder with links resolved, for comparison
    std::string temporaryPath_;
    int temporarySlot_ = -1;
    Kind kind_ = Kind::Replaced;
    bool inPlace_ = false;   // a regular file written straight into: cut to the new size
    std::uint64_t written_ = 0;
    int descriptor_ = -1;
    std::uint64_t device_ = 0;  // the file's identity, where the system gives one
    std::uint64_t inode_ = 0;
    bool exists_ = false;
    bool nullDevice_ = false;
    bool madeTarget_ = false;  // made through a dangling link; removed unless put in place
    int targetSlot_ = -1;      // that file's temporary slot, so a signal removes it as well
};

// Whether a path names the null device, which takes any number of outputs.
bool isNullDevice(const std::string& path);

// A file for bytes kept aside until an output takes them, opened for reading and writing
// and gone when closed or when the program ends; nullptr with errno set when none is had.
std::FILE* unnamedTemporaryFile();
// Appends what was written into such a file, from its start, to `output`. False, with
// errno set, when the file cannot be read back; OutputError when the output fails.
bool appendAsideFile(std::FILE* aside, OutputFile& output);

}  // namespace nalle
