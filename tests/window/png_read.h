#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nalle {

// An 8-bit RGB picture as the test tools read it.
struct RgbPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;  // r, g, b per pixel, rows from the top

    const std::uint8_t* at(int x, int y) const { return &bytes[(static_cast<std::size_t>(y) * width + x) * 3]; }
};

// Reads any PNG as RGB. Throws std::runtime_error saying what went wrong.
RgbPicture readPngPicture(const std::string& path);
// Writes an RGB picture as PNG. Throws std::runtime_error.
void writePngPicture(const std::string& path, const RgbPicture& picture);

}  // namespace nalle
