#include "recording/file_opening.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "text/shown_value.h"
#include "text/two_languages.h"

namespace nalle {

namespace {

void blockAgain(int descriptor)
{
    int flags = ::fcntl(descriptor, F_GETFL);
    if (flags >= 0) ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);
}

// Whether a FIFO opened without waiting has a writer: with none it reads as at its end,
// with one as empty for now. A byte read on the way is kept.
bool hasWriter(int descriptor, std::string& first)
{
    char byte = 0;
    ssize_t got = ::read(descriptor, &byte, 1);
    if (got == 1) first = std::string(1, byte);
    return got != 0;
}

}  // namespace

int openForRecording(const std::string& path)
{
    constexpr int kFlags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
    // A FIFO with no reader yet would wait without a word: say so, then wait.
    int descriptor = ::open(path.c_str(), kFlags | O_NONBLOCK, 0644);
    if (descriptor < 0 && errno == ENXIO) {
        std::fprintf(stderr, "nalle: %s\n",
                     (TwoLanguages{"odotan, että jokin lukee tiedostosta ", "waiting for something to read from "} +
                      shownValue(path))
                         .line()
                         .c_str());
        return ::open(path.c_str(), kFlags, 0644);
    }
    if (descriptor >= 0) blockAgain(descriptor);
    return descriptor;
}

void syncAndClose(int descriptor)
{
    ::fdatasync(descriptor);
    ::close(descriptor);
}

int openForReading(const std::string& path, std::string& first)
{
    int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) return -1;
    struct stat status {};
    // A FIFO that nothing writes into yet reads as empty: say so, then wait for one.
    if (::fstat(descriptor, &status) == 0 && S_ISFIFO(status.st_mode) && !hasWriter(descriptor, first)) {
        ::close(descriptor);
        std::fprintf(stderr, "nalle: %s\n",
                     (TwoLanguages{"odotan, että jokin kirjoittaa tiedostoon ", "waiting for something to write into "} +
                      shownValue(path))
                         .line()
                         .c_str());
        return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    }
    blockAgain(descriptor);
    return descriptor;
}

}  // namespace nalle
