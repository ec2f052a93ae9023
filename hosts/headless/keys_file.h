#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace nalle {

// A keys file that cannot be read, or is too large to be a key script.
class KeysFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// 64 MiB: a whole won game is under a hundred bytes, so this holds hundreds of thousands
// of games, and stops /dev/zero or a FIFO fed forever before memory runs out.
inline constexpr std::size_t kKeysFileMostBytes = std::size_t{64} << 20;

// The whole text of a keys file of at most mostBytes, whatever kind of file it is; a
// regular file is read into one allocation of its size. Throws KeysFileError.
std::string readKeysFile(const std::string& path, std::size_t mostBytes = kKeysFileMostBytes);

}  // namespace nalle
