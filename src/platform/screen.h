#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "block_buffer.h"

namespace nalle {

inline constexpr int kScreenWidth = 320;
inline constexpr int kScreenHeight = 200;
inline constexpr int kTextColumns = 40;
inline constexpr int kTextRows = 25;
inline constexpr int kOmitted = -1;  // an omitted colour or palette argument

struct Point {
    std::int16_t x = 0;
    std::int16_t y = 0;
    friend bool operator==(Point, Point) = default;
};

// A point as the screen keeps it: two 16-bit signed coordinates, wrapped like the type.
inline Point screenPoint(int x, int y)
{
    return Point{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
}

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(Rgb, Rgb) = default;
};

enum class PutAction { Or = 0, And = 1, InvertedCopy = 2, Copy = 3, Xor = 4 };

struct FillScratch;  // what paint works in (fill_scratch.h)

// The 320x200 four-colour graphics screen with its 40x25 text cells.
// Every operation that takes a point moves the pen there; every graphics operation that
// draws sets the drawing colour. Both persist between calls: drawing strings rely on them.
// Arguments out of range throw IllegalFunctionCall.
class Screen {
public:
    using Pixels = std::array<std::uint8_t, kScreenWidth * kScreenHeight>;

    // screen.cpp: the mode, the colours, clearing, single pixels.
    Screen();
    void setScreenMode(int mode);
    void setColors(int background = kOmitted, int palette = kOmitted);
    void clearScreen();
    void plot(int x, int y, int colour = kOmitted);
    void setDrawingColour(int colour);  // reduced like any colour argument
    Rgb displayColour(int colourNumber) const;  // colour number 0..3 as shown now

    // screen_lines.cpp
    void line(int x1, int y1, int x2, int y2, int colour = kOmitted);
    void box(int x1, int y1, int x2, int y2, int colour = kOmitted);
    void fillBox(int x1, int y1, int x2, int y2, int colour = kOmitted);

    // screen_circle.cpp
    void circle(int x, int y, double radius, int colour = kOmitted,
                std::optional<double> aspect = std::nullopt);

    // screen_paint.cpp
    void paint(int x, int y, int fillColour = kOmitted, int borderColour = kOmitted);

    // screen_blocks.cpp
    void saveBlock(int x1, int y1, int x2, int y2, BlockBuffer& buffer);
    void putBlock(int x, int y, const BlockBuffer& buffer, PutAction action);
    void putBlock(int x, int y, const BlockBuffer& buffer, int action);

    // screen_text.cpp
    void locate(int row, int column);
    void printText(std::string_view text, bool lineEnd = true);

    // In this header: the shared drawing state, read and moved by drawing strings.
    Point pen() const { return pen_; }
    void setPen(Point p) { pen_ = p; }
    int drawingColour() const { return drawingColour_; }
    // A segment in the drawing colour, both ends included, clipped; leaves the pen alone.
    void drawSegment(Point from, Point to)
    {
        if (!drawStraight(from, to, drawingColour_)) drawLine(from, to, drawingColour_);
    }
    // Scale (in quarter pixels, 4 = one pixel per unit) and turn angle (degrees) of drawing
    // strings; clearScreen puts them back to 4 and 0.
    int drawScale() const { return drawScale_; }
    void setDrawScale(int scale) { drawScale_ = scale; }
    int drawAngle() const { return drawAngle_; }
    void setDrawAngle(int degrees) { drawAngle_ = degrees; }

    // In this header: what hosts and tests read; a point off the screen reads as colour 0.
    int pixel(int x, int y) const { return onScreen(x, y) ? pixels_[indexOf(x, y)] : 0; }
    const Pixels& pixels() const { return pixels_; }
    int background() const { return background_; }
    int palette() const { return palette_; }
    int cursorRow() const { return cursorRow_; }
    int cursorColumn() const { return cursorColumn_; }
    // Grows whenever pixels, background or palette change: hosts present only on change.
    std::uint64_t version() const { return version_; }

private:
    // screen.cpp
    // Sets count pixels from index on, all on the screen; true if any changed.
    bool setSpan(std::size_t index, int count, std::uint8_t colour);
    static int reduceColour(int colour);

    // screen_lines.cpp
    void drawLine(Point from, Point to, int colour);
    // A line's pixels from start, all on the screen: major steps, each with a minor step
    // where the path's minor offset grows.
    void drawUnclipped(std::size_t start, int major, int minor, int majorStride, int minorStride, int colour);

    // screen_text.cpp
    void drawCharacter(int row, int column, std::uint8_t code);
    void newLine();
    void scrollTextUp();

    // In this header: what the drawing calls for every pixel or step.
    static bool onScreen(int x, int y) { return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight; }
    static std::size_t indexOf(int x, int y) { return static_cast<std::size_t>(y * kScreenWidth + x); }
    // Clipped: points off the screen are skipped. Inline: lines and circles call it per pixel.
    void setPixel(int x, int y, int colour)
    {
        if (!onScreen(x, y)) return;
        std::uint8_t& cell = pixels_[indexOf(x, y)];
        if (cell == colour) return;
        cell = static_cast<std::uint8_t>(colour);
        ++version_;
    }
    // A line along a row, a column or a diagonal with both ends on the screen (nearly
    // every step of a drawing string): one stride from pixel to pixel, the same pixels as
    // drawLine's walk. False, with nothing drawn, for any other line. Inline: drawing
    // strings call it for every step.
    bool drawStraight(Point from, Point to, int colour)
    {
        if (!onScreen(from.x, from.y) || !onScreen(to.x, to.y)) return false;
        const int dx = to.x - from.x;
        const int dy = to.y - from.y;
        const int width = dx < 0 ? -dx : dx;
        const int height = dy < 0 ? -dy : dy;
        if (!((width == height) | (width == 0) | (height == 0))) return false;  // one branch, not three
        const int length = width > height ? width : height;
        const int stride = ((dx > 0) - (dx < 0)) + ((dy > 0) - (dy < 0)) * kScreenWidth;
        const auto paint = static_cast<std::uint8_t>(colour);
        std::uint8_t* first = pixels_.data() + indexOf(from.x, from.y);
        int changed = 0;
        for (int step = 0; step <= length; ++step) {
            std::uint8_t& cell = first[step * stride];
            changed |= cell ^ paint;
            cell = paint;
        }
        if (changed) ++version_;
        return true;
    }

    Pixels pixels_{};
    int background_ = 0;
    int palette_ = 0;
    int drawingColour_ = 3;
    Point pen_{160, 100};
    int cursorRow_ = 1;
    int cursorColumn_ = 1;
    int drawScale_ = 4;
    int drawAngle_ = 0;
    bool wrapPending_ = false;  // the last character filled column 40
    std::uint64_t version_ = 0;
    std::uint64_t blankVersion_ = 0;  // the version at which the screen was last all colour 0

    // screen_paint.cpp: paint's scratch, one for each screen; a copy of the screen gets one
    // of its own, as the scratch holds nothing between fills.
    class FillScratchOwner {
    public:
        FillScratchOwner();
        FillScratchOwner(const FillScratchOwner&) : FillScratchOwner() {}
        FillScratchOwner& operator=(const FillScratchOwner&) { return *this; }
        ~FillScratchOwner();
        FillScratch& get() const { return *scratch_; }

    private:
        std::unique_ptr<FillScratch> scratch_;
    };
    FillScratchOwner fillScratch_;
};

// The 16 standard PC colours, for the background (screen.cpp).
Rgb pcColour(int index);

}  // namespace nalle
