#pragma once

#include <set>
#include <utility>
#include <vector>

#include "screen.h"

namespace nalle::testing {

using PixelSet = std::set<std::pair<int, int>>;

// Every pixel of the screen that has this colour.
inline PixelSet pixelsOfColour(const Screen& screen, int colour)
{
    PixelSet found;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
            if (screen.pixel(x, y) == colour) found.insert({x, y});
    return found;
}

// The pixels of the row y from x1 to x2, or of the column x from y1 to y2.
inline PixelSet rowPixels(int y, int x1, int x2)
{
    PixelSet row;
    for (int x = x1; x <= x2; ++x) row.insert({x, y});
    return row;
}

inline PixelSet columnPixels(int x, int y1, int y2)
{
    PixelSet column;
    for (int y = y1; y <= y2; ++y) column.insert({x, y});
    return column;
}

// The pixels of a path of horizontal, vertical and 45-degree segments through these corners.
inline PixelSet pathPixels(const std::vector<std::pair<int, int>>& corners)
{
    PixelSet path;
    if (corners.empty()) return path;
    auto [x, y] = corners.front();
    path.insert({x, y});
    for (const auto& [toX, toY] : corners) {
        while (x != toX || y != toY) {
            x += (toX > x) - (toX < x);
            y += (toY > y) - (toY < y);
            path.insert({x, y});
        }
    }
    return path;
}

inline PixelSet joined(std::vector<PixelSet> parts)
{
    PixelSet all;
    for (const PixelSet& part : parts) all.insert(part.begin(), part.end());
    return all;
}

}  // namespace nalle::testing
