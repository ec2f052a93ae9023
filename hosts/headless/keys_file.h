#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace nalle {

// A keys file that cannot be read, or is too large to be a key script.
class KeysFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// 64 MiB: a whole won game is under a hundred bytes, so this holds hundreds of thousands
// of games, and stops /dev/zero or a FIFO fed forever before memory runs out.
inline constexpr std::size_t kKeysFileMostBytes = std::size_t{64} << 20;

// Hands a keys file of at most mostBytes to `lines` in order, a part at a time, each
// ending just after a line break or a "}" (the last one where the file ends), with where
// it starts in the file, whatever kind of file it is. The file is never held whole, so reading it into keys holds the
// keys and little more. Throws KeysFileError; lets what `lines` throws pass.
void readKeysFile(const std::string& path, const std::function<void(std::string_view, std::size_t)>& lines,
                  std::size_t mostBytes = kKeysFileMostBytes);

}  // namespace nalle
