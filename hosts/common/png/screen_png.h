#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "screen.h"

namespace nalle {

// The screen as a PNG (8-bit RGB, 320x200) in the colours it shows now: colour 0 in the
// background colour, 1..3 in the palette's. Throws std::runtime_error if encoding fails.
std::string screenPng(const Screen& screen);

// Any picture as a PNG: width x height pixels, rows from the top, 8-bit RGB or RGBA.
// Throws std::invalid_argument if the bytes do not fit, std::runtime_error if encoding fails.
enum class PngChannels { Rgb = 3, Rgba = 4 };
std::string picturePng(int width, int height, PngChannels channels, const std::vector<std::uint8_t>& bytes);

}  // namespace nalle
