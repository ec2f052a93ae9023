/*
 * Checks that the pixels match the size, then has libpng's simplified interface write the whole
 * file in one call.
 */
#include "png_file.h"

#include <png.h>

#include <cstring>

namespace nalle {

std::string writePng(const std::string& path, int width, int height, const std::vector<Rgb>& pixels)
{
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height)
        return "the picture has no pixels or the wrong number of them";
    static_assert(sizeof(Rgb) == 3, "Rgb is packed as three bytes");

    png_image image;
    // libpng needs the structure zeroed and its version set before the call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    // The second 0 is the row stride: rows follow each other without gaps, as the assertion on Rgb
    // ensures.
    int written = png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr);
    std::string problem = written ? std::string() : std::string(image.message);
    png_image_free(&image);
    return problem;
}

}  // namespace nalle
