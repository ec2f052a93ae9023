#include "frame_image.h"

namespace nalle {

bool FrameImage::update(const Screen& screen)
{
    if (painted_ && screen.version() == shownVersion_) return false;
    std::array<Rgb, 4> colours{};
    for (int n = 0; n < 4; ++n) colours[static_cast<std::size_t>(n)] = screen.displayColour(n);
    std::uint8_t* out = rgba_.data();
    for (std::uint8_t number : screen.pixels()) {
        const Rgb& colour = colours[number & 3];
        *out++ = colour.r;
        *out++ = colour.g;
        *out++ = colour.b;
        *out++ = 255;
    }
    shownVersion_ = screen.version();
    painted_ = true;
    return true;
}

}  // namespace nalle
