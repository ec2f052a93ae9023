/*
 * Reads and writes whole PNG files through libpng's simplified interface, holding the picture as
 * tightly packed RGB bytes. Both ways start from a zeroed png_image with its version set, as
 * libpng requires, and turn a failed call into an exception with the path and libpng's own
 * message.
 */
#include "png_read.h"

#include <png.h>

#include <cstring>
#include <stdexcept>

namespace nalle {

RgbPicture readPngPicture(const std::string& path)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        throw std::runtime_error("cannot read " + path + ": " + image.message);
    // Begin has filled in the file's own format; replacing it makes finish convert to three bytes
    // a pixel. PNG_IMAGE_SIZE depends on it, so it comes before the resize.
    image.format = PNG_FORMAT_RGB;
    RgbPicture picture;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.bytes.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.bytes.data(), 0, nullptr))
        throw std::runtime_error("cannot read " + path + ": " + image.message);
    return picture;
}

void writePngPicture(const std::string& path, const RgbPicture& picture)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&image, path.c_str(), 0, picture.bytes.data(), 0, nullptr))
        throw std::runtime_error("cannot write " + path + ": " + image.message);
}

}  // namespace nalle
