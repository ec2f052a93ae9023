#include "keys_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "shown_value.h"

namespace nalle {

namespace {

constexpr std::size_t kBlock = 64 * 1024;
// What has come is handed on, up to its last line break or "}", once this much has come.
constexpr std::size_t kPart = 256 * 1024;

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
        if (value >= 0) close(value);
    }
};

}  // namespace

void readKeysFile(const std::string& path, const std::function<void(std::string_view, std::size_t)>& lines,
                  std::size_t mostBytes)
{
    Descriptor file{open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.value < 0) fail(path, std::strerror(errno));
    struct stat status {};
    if (fstat(file.value, &status) != 0) fail(path, std::strerror(errno));
    if (S_ISDIR(status.st_mode)) fail(path, std::strerror(EISDIR));
    if (S_ISREG(status.st_mode) && static_cast<std::uint64_t>(status.st_size) > mostBytes) fail(path, tooLarge(mostBytes));

    std::string pending;     // read, not yet handed on
    std::size_t handed = 0;  // bytes handed on before it
    std::vector<char> block(kBlock);
    for (;;) {
        ssize_t got = read(file.value, block.data(), block.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) fail(path, std::strerror(errno));
        if (got == 0) break;
        if (static_cast<std::size_t>(got) > mostBytes - handed - pending.size()) fail(path, tooLarge(mostBytes));
        pending.append(block.data(), static_cast<std::size_t>(got));
        if (pending.size() < kPart) continue;
        // Only the block just read is searched, so a file with no place to cut costs no
        // more than one that has many.
        std::size_t cut = std::string_view(block.data(), static_cast<std::size_t>(got)).find_last_of("}\n");
        if (cut == std::string_view::npos) continue;
        std::size_t lineEnd = pending.size() - static_cast<std::size_t>(got) + cut;
        lines(std::string_view(pending).substr(0, lineEnd + 1), handed);
        handed += lineEnd + 1;
        pending.erase(0, lineEnd + 1);
    }
    lines(pending, handed);
}

}  // namespace nalle
