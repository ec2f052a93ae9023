#pragma once

#include <array>
#include <cstdint>

#include "screen.h"

namespace nalle {

// The screen as the page's canvas takes it: 320x200 pixels, rows top to bottom, four bytes
// each (red, green, blue, alpha 255), every colour number in the colour it shows now.
class FrameImage {
public:
    static constexpr std::size_t kBytes = std::size_t{kScreenWidth} * kScreenHeight * 4;

    // Repaints from the screen when it changed since the last call; true if it did.
    bool update(const Screen& screen);
    const std::uint8_t* data() const { return rgba_.data(); }

private:
    std::array<std::uint8_t, kBytes> rgba_{};
    std::uint64_t shownVersion_ = 0;
    bool painted_ = false;
};

}  // namespace nalle
