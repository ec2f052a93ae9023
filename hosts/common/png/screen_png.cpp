#include "png/screen_png.h"

#include <png.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <vector>

namespace nalle {
namespace {

constexpr int kChannels = static_cast<int>(PngChannels::Rgb);

// What operator new does when memory cannot be had: the program's handler, else bad_alloc.
[[noreturn]] void outOfMemory()
{
    if (std::new_handler handler = std::get_new_handler()) handler();
    throw std::bad_alloc();
}

std::vector<std::uint8_t> rgbPixels(const Screen& screen)
{
    std::array<Rgb, 4> colours{};
    for (int number = 0; number < 4; ++number) colours[number] = screen.displayColour(number);
    std::vector<std::uint8_t> rgb;
    rgb.reserve(screen.pixels().size() * kChannels);
    for (std::uint8_t number : screen.pixels()) {
        const Rgb& colour = colours[number & 3];
        rgb.insert(rgb.end(), {colour.r, colour.g, colour.b});
    }
    return rgb;
}

}  // namespace

std::string picturePng(int width, int height, PngChannels channels, const std::vector<std::uint8_t>& bytes)
{
    const int channelCount = static_cast<int>(channels);
    if (width <= 0 || height <= 0 ||
        bytes.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * channelCount)
        throw std::invalid_argument("PNG picture size does not match its pixels");
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = channels == PngChannels::Rgba ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    // Encoded once, into room for the largest PNG the picture could make.
    const png_int_32 rowStride = width * channelCount;
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(size, '\0');
    errno = 0;
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, bytes.data(), rowStride, nullptr)) {
        // libpng and zlib take their memory with malloc, which says ENOMEM when there is
        // none: that is the program out of memory, as a failed new would have it.
        if (errno == ENOMEM) outOfMemory();
        throw std::runtime_error(std::string("PNG encoding failed: ") + image.message);
    }
    png.resize(size);
    png_image_free(&image);
    return png;
}

std::string screenPng(const Screen& screen)
{
    return picturePng(kScreenWidth, kScreenHeight, PngChannels::Rgb, rgbPixels(screen));
}

}  // namespace nalle
