#include "recording/recording_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "text/shown_value.h"

namespace nalle {

RecordingFile::RecordingFile(const std::string& path) : path_(path)
{
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) throw RecordingFileError("cannot write recording " + shownValue(path) + ": " + std::strerror(errno));
}

RecordingFile::~RecordingFile()
{
    if (fd_ >= 0) ::close(fd_);
}

void RecordingFile::writeLine(std::string_view line)
{
    while (!failed_ && !line.empty()) {
        ssize_t wrote = ::write(fd_, line.data(), line.size());
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            failed_ = true;
            std::fprintf(stderr, "nalle: cannot write recording %s: %s; the game goes on unrecorded\n", path_.c_str(),
                         wrote < 0 ? std::strerror(errno) : "nothing written");
            return;
        }
        line.remove_prefix(static_cast<std::size_t>(wrote));
    }
}

std::string readRecordingFile(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) throw RecordingFileError("cannot read recording " + shownValue(path) + ": " + std::strerror(errno));
    std::string text;
    char block[4096];
    std::size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0 && text.size() <= kMaxRecordingBytes)
        text.append(block, got);
    int error = std::ferror(file) ? errno : 0;
    std::fclose(file);
    if (error != 0) throw RecordingFileError("cannot read recording " + shownValue(path) + ": " + std::strerror(error));
    if (text.size() > kMaxRecordingBytes)
        throw RecordingFileError("recording " + shownValue(path) + " is larger than " + std::to_string(kMaxRecordingBytes >> 20) +
                                 " MiB");
    return text;
}

}  // namespace nalle
