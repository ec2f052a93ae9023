#include "frame_image.h"

#include <array>

namespace nalle {

namespace {

std::uint32_t canvasWord(const Rgb& colour)
{
    return 0xFF000000u | std::uint32_t{colour.b} << 16 | std::uint32_t{colour.g} << 8 | colour.r;
}

}  // namespace

FrameImage::FrameImage()
{
    scaler_.resize(kScreenWidth, kScreenHeight);
}

void FrameImage::resize(int width, int height)
{
    if (width == this->width() && height == this->height()) return;
    scaler_.resize(width, height);
    painted_ = false;
}

bool FrameImage::update(const Screen& screen)
{
    if (painted_ && screen.version() == shownVersion_) return false;
    std::array<std::uint32_t, 4> colours{};
    for (int n = 0; n < 4; ++n) colours[static_cast<std::size_t>(n)] = canvasWord(screen.displayColour(n));
    // At the screen's own size (the first picture, before the page knows its canvas's
    // device pixels) there is nothing to scale.
    const bool ownSize = width() == kScreenWidth && height() == kScreenHeight;
    std::vector<std::uint32_t>& words = ownSize ? scaled_ : screenWords_;
    words.resize(std::size_t{kScreenWidth} * kScreenHeight);
    std::uint32_t* out = words.data();
    for (std::uint8_t number : screen.pixels()) *out++ = colours[number & 3];
    // The scaler mixes each byte apart, so the byte order of the words is its own business.
    if (!ownSize) scaler_.scale(screenWords_, scaled_);
    shownVersion_ = screen.version();
    painted_ = true;
    return true;
}

}  // namespace nalle
