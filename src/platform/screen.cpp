/*
 * Keeps the screen's colour settings, clears it and sets single pixels or runs of them. Pixels
 * hold only colour numbers; displayColour turns a number into RGB from the current palette and
 * background, so setColors recolours the picture without touching a pixel. Real changes to pixels
 * or colours raise version_, and clearScreen compares it with blankVersion_ to skip needless
 * scans.
 */
#include "screen.h"

#include <algorithm>
#include <cstring>

#include "illegal_function_call.h"
#include "pixel_rows.h"

namespace nalle {

namespace {

constexpr std::array<Rgb, 16> kPcColours{{
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
}};

// Colours 1..3 of palette 0 (green, red, brown) and palette 1 (cyan, magenta, light grey).
constexpr std::array<std::array<Rgb, 3>, 2> kPalettes{{
    {{kPcColours[2], kPcColours[4], kPcColours[6]}},
    {{kPcColours[3], kPcColours[5], kPcColours[7]}},
}};

constexpr int kOnlyScreenMode = 1;

}  // namespace

Rgb pcColour(int index)
{
    if (index < 0 || index >= static_cast<int>(kPcColours.size())) throw IllegalFunctionCall();
    return kPcColours[static_cast<std::size_t>(index)];
}

Screen::Screen() = default;

void Screen::setScreenMode(int mode)
{
    if (mode != kOnlyScreenMode) throw IllegalFunctionCall();
    drawingColour_ = 3;
}

void Screen::setColors(int background, int palette)
{
    // kOmitted is -1, so only values below -1 are refused here.
    const auto invalid = [](int value) { return value < 0 && value != kOmitted; };
    if (invalid(background) || invalid(palette)) throw IllegalFunctionCall();
    // High bits are dropped rather than refused: palette 5 becomes 1 and background 17 becomes 1.
    // This also keeps palette_ a valid index into kPalettes.
    const int newPalette = palette == kOmitted ? palette_ : (palette & 1);
    const int newBackground = background == kOmitted ? background_ : (background & 15);
    if (newPalette == palette_ && newBackground == background_) return;
    palette_ = newPalette;
    background_ = newBackground;
    ++version_;
}

void Screen::clearScreen()
{
    // Nothing has changed since the screen was last blank: no need to look at it.
    if (version_ != blankVersion_) {
        // A colour change raises version_ too, so the pixels may still be blank; then no new
        // version is reported.
        if (!allOfColour(pixels_.data(), static_cast<int>(pixels_.size()), 0)) {
            pixels_.fill(0);
            ++version_;
        }
        // Taken after the increment, so a second clear in a row skips the scan.
        blankVersion_ = version_;
    }
    cursorRow_ = 1;
    cursorColumn_ = 1;
    wrapPending_ = false;
    pen_ = Point{kScreenWidth / 2, kScreenHeight / 2};
    drawingColour_ = 3;
    drawScale_ = 4;
    drawAngle_ = 0;
}

void Screen::plot(int x, int y, int colour)
{
    drawingColour_ = reduceColour(colour);
    // The pen moves even when the point is off the screen; setPixel then draws nothing.
    pen_ = screenPoint(x, y);
    setPixel(pen_.x, pen_.y, drawingColour_);
}

void Screen::setDrawingColour(int colour)
{
    drawingColour_ = reduceColour(colour);
}

Rgb Screen::displayColour(int colourNumber) const
{
    if (colourNumber < 0 || colourNumber > 3) throw IllegalFunctionCall();
    if (colourNumber == 0) return pcColour(background_);
    return kPalettes[static_cast<std::size_t>(palette_)][static_cast<std::size_t>(colourNumber - 1)];
}

// The caller keeps the run on the screen, as nothing is clipped here. A changed run counts as one
// version step, whatever its length.
bool Screen::setSpan(std::size_t index, int count, std::uint8_t colour)
{
    std::uint8_t* cells = pixels_.data() + index;
    if (allOfColour(cells, count, colour)) return false;
    std::memset(cells, colour, static_cast<std::size_t>(count));
    ++version_;
    return true;
}

// Omitted means 3; otherwise the low byte, and anything above 3 draws as 3.
int Screen::reduceColour(int colour)
{
    if (colour == kOmitted) return 3;
    // For example 2 stays 2, 7 becomes 3, and 256 becomes 0 because its low byte is 0.
    return std::min(colour & 0xFF, 3);
}

}  // namespace nalle
