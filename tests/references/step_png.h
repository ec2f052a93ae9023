#pragma once

#include <array>
#include <string>
#include <vector>

#include "screen.h"

namespace nalle {

// A screen stored losslessly and viewable: a 2-bit palette PNG whose indices are the colour
// numbers and whose palette holds the colours they showed.
struct StepPicture {
    Screen::Pixels pixels{};
    std::array<Rgb, 4> colours{};
};

// Both throw std::runtime_error naming the file.
void writeStepPng(const std::string& path, const StepPicture& picture);
StepPicture readStepPng(const std::string& path);

// An RGB picture of where two screens differ: differing pixels bright red, the rest the
// expected screen's colours dimmed to a third.
void writeDiffPng(const std::string& path, const StepPicture& expected, const StepPicture& actual);

}  // namespace nalle

namespace nalle {

// Pictures side by side, `columns` to a row, with a white gap: a sheet to look over.
void writeSheetPng(const std::string& path, const std::vector<StepPicture>& pictures, int columns);

}  // namespace nalle
