#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace nalle::fuzzing {

// Takes a fuzz input apart from the front. Bytes past the end read as zero, so every
// input, however short, means something.
class FuzzBytes {
public:
    explicit FuzzBytes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint8_t byte() { return at_ < bytes_.size() ? bytes_[at_++] : std::uint8_t{0}; }
    std::int16_t int16()  // low byte first
    {
        const std::uint8_t low = byte();
        const std::uint8_t high = byte();
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
    }
    bool empty() const { return at_ >= bytes_.size(); }
    // Everything not taken yet, as text.
    std::string_view rest()
    {
        const std::size_t from = at_ < bytes_.size() ? at_ : bytes_.size();
        at_ = bytes_.size();
        return {reinterpret_cast<const char*>(bytes_.data()) + from, bytes_.size() - from};
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

}  // namespace nalle::fuzzing
