/*
 * Looks up the RGB bytes of each pixel's colour number and has libpng compress them into a string
 * in memory. The string starts at the largest size the PNG could need and is cut to the length
 * written.
 */
#include "screen_png.h"

#include <png.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace nalle {
namespace {

constexpr int kChannels = 3;

std::vector<std::uint8_t> rgbPixels(const Screen& screen)
{
    std::array<Rgb, 4> colours{};
    for (int number = 0; number < 4; ++number) colours[number] = screen.displayColour(number);
    std::vector<std::uint8_t> rgb;
    rgb.reserve(screen.pixels().size() * kChannels);
    for (std::uint8_t number : screen.pixels()) {
        // The mask keeps the index within the four colours.
        const Rgb& colour = colours[number & 3];
        rgb.insert(rgb.end(), {colour.r, colour.g, colour.b});
    }
    return rgb;
}

}  // namespace

std::string screenPng(const Screen& screen)
{
    std::vector<std::uint8_t> rgb = rgbPixels(screen);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = kScreenWidth;
    image.height = kScreenHeight;
    image.format = PNG_FORMAT_RGB;
    // Encoded once into room for the largest PNG the image could make.
    const png_int_32 rowStride = kScreenWidth * kChannels;
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(size, '\0');
    // size goes in as the room there is and comes back as the bytes written, which the resize
    // below needs. The stride counts components, not pixels: 320 * 3 = 960.
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, rgb.data(), rowStride, nullptr))
        throw std::runtime_error(std::string("PNG encoding failed: ") + image.message);
    png.resize(size);
    png_image_free(&image);
    return png;
}

}  // namespace nalle
