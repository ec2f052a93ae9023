// circle against a plain model of the ellipse on random centres, radii and ratios, many of
// them reaching past the screen's edges.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <set>
#include <utility>

#include "screen.h"
#include "screen_probe.h"

namespace nalle {
namespace {

using Cells = Screen::Pixels;

// The ellipse as the rules state it, point by point. The first octant of a circle of the
// radius rounded to whole pixels, by the midpoint rule: from the top (0, r) each step goes
// one column right, and one row down as well when the point half-way between the two rows
// lies outside the circle; the first point on or past the diagonal is the last. Its mirror
// images about both axes and both diagonals make the circle. One axis is then shortened,
// every offset from the centre times q/256 rounded to the nearest pixel (halves away from
// the centre): by default the vertical one by 213/256; an aspect up to 1 shortens the
// vertical axis by the aspect, a larger one the horizontal axis by its inverse. Points off
// the screen are dropped.
void modelCircle(Cells& cells, int x, int y, double radius, std::uint8_t colour, std::optional<double> aspect)
{
    const auto r = static_cast<long long>(std::floor(radius + 0.5));
    std::set<std::pair<long long, long long>> octant;
    for (long long px = 0, py = r;; ++px) {
        octant.insert({px, py});
        if (px >= py) break;
        const long long twiceX = 2 * (px + 1), twiceY = 2 * py - 1;  // the midpoint, doubled
        if (twiceX * twiceX + twiceY * twiceY > 4 * r * r) --py;
    }
    std::set<std::pair<long long, long long>> whole;
    for (const auto& [a, b] : octant) {
        for (const long long sa : {a, -a}) {
            for (const long long sb : {b, -b}) {
                whole.insert({sa, sb});
                whole.insert({sb, sa});
            }
        }
    }

    int q = 213;
    bool vertical = true;
    if (aspect && *aspect <= 1.0) q = static_cast<int>(std::floor(256.0 * *aspect + 0.5));
    if (aspect && *aspect > 1.0) q = static_cast<int>(std::floor(256.0 / *aspect + 0.5)), vertical = false;
    const auto shorten = [q](long long offset) {
        const auto magnitude = static_cast<long long>(std::floor(std::abs(offset) * q / 256.0 + 0.5));
        return offset < 0 ? -magnitude : magnitude;
    };
    for (const auto& [dx, dy] : whole) {
        const long long px = x + (vertical ? dx : shorten(dx));
        const long long py = y + (vertical ? shorten(dy) : dy);
        if (px >= 0 && px < kScreenWidth && py >= 0 && py < kScreenHeight) cells[static_cast<std::size_t>(py * kScreenWidth + px)] = colour;
    }
}

// Mostly near and on the screen, sometimes far off with a radius that reaches back.
struct CircleCase {
    int x, y;
    double radius;
    std::optional<double> aspect;
    int colour;
};

CircleCase randomCase(std::mt19937& random)
{
    const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    CircleCase c{pick(-60, kScreenWidth + 60), pick(-60, kScreenHeight + 60), 0.0, std::nullopt, pick(1, 3)};
    switch (pick(0, 4)) {
    case 0: c.radius = pick(0, 6); break;
    case 1: c.radius = pick(0, 200) + 0.5; break;  // halves round up
    case 2: c.radius = std::uniform_real_distribution<double>(0.0, 250.0)(random); break;
    case 3: c.x = pick(-2000, -1000), c.radius = pick(0, kScreenWidth) - c.x; break;  // an arc of a large circle
    default: c.radius = pick(0, 160); break;
    }
    switch (pick(0, 6)) {
    case 0: case 1: break;  // the default ratio
    case 2: c.aspect = std::uniform_real_distribution<double>(0.0, 1.0)(random); break;
    case 3: c.aspect = std::uniform_real_distribution<double>(1.0, 8.0)(random); break;
    case 4: c.aspect = pick(0, 1) ? 1.0 : 0.0; break;
    case 5: c.aspect = pick(0, 1) ? 1e6 : 1e-6; break;  // one axis squeezed to nothing
    default: c.aspect = pick(1, 4) * 0.5; break;
    }
    if (pick(0, 9) == 0) c.colour = pick(0, 1) ? kOmitted : 0;
    return c;
}

// Blank, of one colour (often the circle's), or specks of all four colours everywhere.
void drawBackground(Screen& screen, std::mt19937& random, int colour)
{
    const int kind = std::uniform_int_distribution<int>(0, 2)(random);
    if (kind == 1) screen.fillBox(0, 0, kScreenWidth - 1, kScreenHeight - 1, random() % 2 ? colour : static_cast<int>(random() % 4));
    if (kind != 2) return;
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) screen.plot(x, y, static_cast<int>(random() % 4));
    }
}

TEST(CircleModel, DrawsWhatThePlainEllipseDrawsOnRandomCases)
{
    std::mt19937 random(1230);
    for (int trial = 0; trial < 400; ++trial) {
        const CircleCase c = randomCase(random);
        const int colour = c.colour == kOmitted ? 3 : c.colour;
        Screen screen;
        drawBackground(screen, random, colour);
        Cells expected = screen.pixels();
        modelCircle(expected, c.x, c.y, c.radius, static_cast<std::uint8_t>(colour), c.aspect);
        const bool changes = expected != screen.pixels();
        const std::uint64_t before = screen.version();
        screen.circle(c.x, c.y, c.radius, c.colour, c.aspect);
        ASSERT_EQ(screen.pixels(), expected) << "trial " << trial << ": centre (" << c.x << "," << c.y << ") radius "
                                             << c.radius << " aspect " << c.aspect.value_or(-1) << " colour " << colour;
        EXPECT_EQ(screen.version() != before, changes) << "trial " << trial;
        EXPECT_EQ(screen.pen(), screenPoint(c.x, c.y)) << "trial " << trial;
        EXPECT_EQ(screen.drawingColour(), colour) << "trial " << trial;
    }
}

}  // namespace
}  // namespace nalle
