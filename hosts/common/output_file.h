#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace nalle {

// An output that could not be opened or written; the message names the file.
class OutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An output file written whole or not at all: opening makes a temporary file beside the
// target (so an unwritable place shows before the run), commit fills it and renames it
// into place. A file never committed leaves nothing behind.
class OutputFile {
public:
    explicit OutputFile(std::string path);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void commit(std::string_view bytes);
    const std::string& path() const { return path_; }

private:
    [[noreturn]] void fail(const std::string& what) const;
    void discard();

    std::string path_;
    std::string temporaryPath_;
    int descriptor_ = -1;
};

}  // namespace nalle
