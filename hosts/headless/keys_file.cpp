/*
 * Reads a keys file whole, refusing directories and anything over the limit. A regular file that
 * is too large is refused by its size before a byte is read; for pipes and devices the loop counts
 * as it goes. That count also catches a regular file that grows during the read.
 */
#include "keys_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "text/shown_value.h"

namespace nalle {

namespace {

constexpr std::size_t kBlock = 64 * 1024;

[[noreturn]] void fail(const std::string& path, const std::string& what)
{
    throw KeysFileError("cannot read keys file " + shownValue(path) + ": " + what);
}

std::string tooLarge(std::size_t mostBytes)
{
    return "larger than " + std::to_string(mostBytes >> 20) + " MiB, the most a key script may be";
}

// Closes the file on every way out.
struct Descriptor {
    int value;
    ~Descriptor()
    {
        // After a failed open the value is negative and there is nothing to close.
        if (value >= 0) close(value);
    }
};

}  // namespace

std::string readKeysFile(const std::string& path, std::size_t mostBytes)
{
    Descriptor file{open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.value < 0) fail(path, std::strerror(errno));
    struct stat status {};
    if (fstat(file.value, &status) != 0) fail(path, std::strerror(errno));
    // A directory can be opened for reading, so it has to be refused separately.
    if (S_ISDIR(status.st_mode)) fail(path, std::strerror(EISDIR));
    std::string text;
    if (S_ISREG(status.st_mode)) {
        if (static_cast<std::uint64_t>(status.st_size) > mostBytes) fail(path, tooLarge(mostBytes));
        text.reserve(static_cast<std::size_t>(status.st_size));  // no doubling as it grows
    }
    std::vector<char> block(kBlock);
    for (;;) {
        ssize_t got = read(file.value, block.data(), block.size());
        // A signal interrupted the read before it got anything, so it is tried again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) fail(path, std::strerror(errno));
        if (got == 0) break;
        // text never exceeds mostBytes, so the subtraction cannot wrap; a file of exactly
        // mostBytes passes.
        if (static_cast<std::size_t>(got) > mostBytes - text.size()) fail(path, tooLarge(mostBytes));
        text.append(block.data(), static_cast<std::size_t>(got));
    }
    return text;
}

}  // namespace nalle
