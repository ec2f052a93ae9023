/*
 * Turns a Screen into sets of (x, y) pixels so that tests can compare pictures as sets, and prints
 * points, colours and extents readably when an expectation fails. A test collects the pixels of
 * one colour, or of colours 1 to 3 together, and can then move the set, cut it to the screen or
 * reduce it to its bounding box. The sets are copies, so later drawing does not change them.
 */
#pragma once

#include <algorithm>
#include <ostream>
#include <set>
#include <utility>

#include "screen.h"

namespace nalle {

inline void PrintTo(Point p, std::ostream* os)
{
    *os << '(' << p.x << ',' << p.y << ')';
}

inline void PrintTo(Rgb c, std::ostream* os)
{
    *os << "rgb(" << int{c.r} << ',' << int{c.g} << ',' << int{c.b} << ')';
}

}  // namespace nalle

namespace nalle::test {

using PixelSet = std::set<std::pair<int, int>>;  // (x, y)

// Every pixel of the screen that holds this colour.
inline PixelSet pixelsOf(const Screen& screen, int colour)
{
    PixelSet set;
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            if (screen.pixel(x, y) == colour) set.insert({x, y});
        }
    }
    return set;
}

inline PixelSet drawnPixels(const Screen& screen)
{
    PixelSet set;
    for (int colour = 1; colour <= 3; ++colour) set.merge(pixelsOf(screen, colour));
    return set;
}

struct Extent {
    int left = 0, top = 0, right = -1, bottom = -1;
    friend bool operator==(const Extent&, const Extent&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Extent& e)
    {
        return os << "x " << e.left << ".." << e.right << ", y " << e.top << ".." << e.bottom;
    }
};

// Both ends are inclusive: {(3,4), (5,4)} gives x 3..5, y 4..4. An empty set gives the default
// extent, whose right and bottom lie before left and top.
inline Extent extentOf(const PixelSet& set)
{
    if (set.empty()) return {};
    Extent e{kScreenWidth, kScreenHeight, -1, -1};
    for (const auto& [x, y] : set) {
        e.left = std::min(e.left, x);
        e.right = std::max(e.right, x);
        e.top = std::min(e.top, y);
        e.bottom = std::max(e.bottom, y);
    }
    return e;
}

// The result may hold points off the screen; onScreenOnly cuts them away.
inline PixelSet shifted(const PixelSet& set, int dx, int dy)
{
    PixelSet out;
    for (const auto& [x, y] : set) out.insert({x + dx, y + dy});
    return out;
}

inline PixelSet onScreenOnly(const PixelSet& set)
{
    PixelSet out;
    for (const auto& [x, y] : set) {
        if (x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight) out.insert({x, y});
    }
    return out;
}

}  // namespace nalle::test
