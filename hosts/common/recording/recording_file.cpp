#include "recording/recording_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "recording/file_opening.h"
#include "text/shown_value.h"

namespace nalle {

namespace {

TwoLanguages cannotWrite(const std::string& path)
{
    return TwoLanguages{"ei voi kirjoittaa tallennetta ", "cannot write recording "} + shownValue(path) + ": ";
}

}  // namespace

RecordingFile::RecordingFile(const std::string& path) : path_(path)
{
    fd_ = openForRecording(path);
    if (fd_ < 0 && errno == EINTR) throw ScriptFileInterrupted(cannotWrite(path) + systemError(errno));
    if (fd_ < 0) throw RecordingFileError(cannotWrite(path) + systemError(errno));
}

RecordingFile::~RecordingFile()
{
    // The player's own play: on the disk when the program ends, not only when the system
    // gets round to it. (Each line reached the system as it was written.)
    if (fd_ >= 0) syncAndClose(fd_);
}

void RecordingFile::writeLine(std::string_view line)
{
    while (!failed_ && !line.empty()) {
        ssize_t wrote = ::write(fd_, line.data(), line.size());
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            failed_ = true;
            const TwoLanguages why = wrote < 0 ? systemError(errno) : TwoLanguages{"mitään ei kirjoitettu", "nothing written"};
            std::fprintf(stderr, "nalle: %s\n",
                         (cannotWrite(path_) + why +
                          TwoLanguages{"; peli jatkuu tallentamatta", "; the game goes on unrecorded"})
                             .line()
                             .c_str());
            return;
        }
        line.remove_prefix(static_cast<std::size_t>(wrote));
    }
}

namespace {

constexpr std::size_t kBlock = 64 * 1024;

// The system calls of reading, each small, so another system's can stand beside them.
class ScriptFileReader {
public:
    ScriptFileReader(const std::string& path, const TwoLanguages& what) : path_(path), what_(what) {}
    ~ScriptFileReader()
    {
        if (descriptor_ > STDERR_FILENO) ::close(descriptor_);
    }
    ScriptFileReader(const ScriptFileReader&) = delete;
    ScriptFileReader& operator=(const ScriptFileReader&) = delete;

    std::string read(std::size_t mostBytes)
    {
        open();
        struct stat status {};
        if (::fstat(descriptor_, &status) != 0) fail(errno);
        if (S_ISDIR(status.st_mode)) fail(EISDIR);
        std::string text;
        // A regular file: room for all of it and the read that finds the end, so the text
        // is never moved. A stream's size is known only at its end: room for one block,
        // doubled as it fills, so a short script from a pipe takes little memory, and a
        // long one at most twice its size (a limit on the program's memory counts what is
        // reserved, touched or not).
        if (S_ISREG(status.st_mode)) {
            if (static_cast<std::uint64_t>(status.st_size) > mostBytes) tooLarge(mostBytes);
            text.reserve(static_cast<std::size_t>(status.st_size) + 1);
        } else {
            text.reserve(std::min(kBlock, mostBytes + 1));
        }
        text += first_;
        for (;;) {
            if (text.size() == text.capacity()) text.reserve(std::min(2 * text.capacity(), mostBytes + 1));  // it grew
            std::size_t room = std::min(kBlock, text.capacity() - text.size());
            std::size_t had = text.size();
            text.resize(had + room);
            ssize_t got = ::read(descriptor_, text.data() + had, room);
            text.resize(had + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
            if (got < 0 && errno == EINTR) interrupted();
            if (got < 0) fail(errno);
            if (got == 0) return text;
            if (text.size() > mostBytes) tooLarge(mostBytes);
        }
    }

private:
    void open()
    {
        if (path_ == "-") {
            descriptor_ = STDIN_FILENO;
            return;
        }
        descriptor_ = openForReading(path_, first_);
        if (descriptor_ < 0 && errno == EINTR) interrupted();
        if (descriptor_ < 0) fail(errno);
    }

    [[noreturn]] void fail(int error)
    {
        throw RecordingFileError(cannotRead() + systemError(error));
    }
    [[noreturn]] void interrupted()
    {
        throw ScriptFileInterrupted(cannotRead() + systemError(EINTR));
    }
    [[noreturn]] void tooLarge(std::size_t mostBytes)
    {
        const std::string most = std::to_string(mostBytes >> 20);
        throw RecordingFileError(cannotRead() + TwoLanguages{"suurempi kuin " + most + " MiB, jota suurempaa näppäinskriptiä ei lueta",
                                                             "larger than " + most + " MiB, the most a key script may be"});
    }
    TwoLanguages cannotRead() const
    {
        return TwoLanguages{"ei voi lukea ", "cannot read "} + what_ + " " + shownValue(path_) + ": ";
    }

    const std::string& path_;
    const TwoLanguages& what_;
    int descriptor_ = -1;
    std::string first_;
};

}  // namespace

std::string readScriptFile(const std::string& path, const TwoLanguages& what, std::size_t mostBytes)
{
    return ScriptFileReader(path, what).read(mostBytes);
}

}  // namespace nalle
