#pragma once

#include <cstdint>
#include <vector>

#include "screen.h"
#include "scaling/sharp_scaler.h"

namespace nalle {

// The screen as the page's canvas takes it: its pixels at the canvas's size (320x200 until
// told otherwise), scaled sharp as the window scales them, rows top to bottom, four bytes
// each (red, green, blue, alpha 255), every colour number in the colour it shows now.
class FrameImage {
public:
    FrameImage();

    // Repaints when the screen changed since the last call or the size did; true if it did.
    bool update(const Screen& screen);
    // The canvas's size in device pixels; the next update repaints at it.
    void resize(int width, int height);

    int width() const { return scaler_.width(); }
    int height() const { return scaler_.height(); }
    const std::uint8_t* data() const { return reinterpret_cast<const std::uint8_t*>(scaled_.data()); }

private:
    // One pixel as a word whose bytes in memory are red, green, blue, alpha (the page's
    // machine, WebAssembly, is little-endian, as the native tests' is).
    std::vector<std::uint32_t> screenWords_;
    std::vector<std::uint32_t> scaled_;
    SharpScaler scaler_;
    std::uint64_t shownVersion_ = 0;
    bool painted_ = false;
};

}  // namespace nalle
