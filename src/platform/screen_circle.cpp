#include <cmath>
#include <cstdlib>

#include "illegal_function_call.h"
#include "screen.h"

namespace nalle {

namespace {

constexpr int kDefaultRatio = 213;  // 213/256 on the vertical axis: the pixels are tall
constexpr double kLargestRadius = 32767.0;

// How much one axis of the ellipse is shortened, in 1/256, and which axis.
struct AxisRatio {
    int q = kDefaultRatio;
    bool vertical = true;
};

AxisRatio axisRatio(std::optional<double> aspect)
{
    if (!aspect) return {};
    const double a = *aspect;
    if (a <= 1.0) return {static_cast<int>(std::lround(256.0 * a)), true};
    return {static_cast<int>(std::lround(256.0 / a)), false};
}

// The offset shortened by q/256 and rounded, the same on both sides of the centre.
int scaled(int offset, int q)
{
    const int magnitude = (std::abs(offset) * q + 128) / 256;
    return offset < 0 ? -magnitude : magnitude;
}

}  // namespace

void Screen::circle(int x, int y, double radius, int colour, std::optional<double> aspect)
{
    if (!(radius >= 0.0) || radius > kLargestRadius) throw IllegalFunctionCall();
    if (aspect && !(*aspect >= 0.0)) throw IllegalFunctionCall();
    const int r = static_cast<int>(std::lround(radius));
    const AxisRatio ratio = axisRatio(aspect);

    drawingColour_ = reduceColour(colour);
    const Point centre = screenPoint(x, y);
    pen_ = centre;
    const auto paint = static_cast<std::uint8_t>(drawingColour_);
    int changed = 0;
    const auto plotMirrored = [&](int dx, int dy) {  // the four points (+-dx, +-dy) from the centre
        for (const int px : {centre.x + dx, centre.x - dx}) {
            for (const int py : {centre.y + dy, centre.y - dy}) {
                if (!onScreen(px, py)) continue;
                std::uint8_t& cell = pixels_[indexOf(px, py)];
                changed |= cell ^ paint;
                cell = paint;
            }
        }
    };
    const auto shortened = [&](int offset, bool onThisAxis) { return onThisAxis ? scaled(offset, ratio.q) : offset; };

    // The first octant by the midpoint rule, mirrored into the other seven; one axis
    // shortened, the same on both sides of the centre.
    int px = 0;
    int py = r;
    int d = 1 - r;
    for (;;) {
        plotMirrored(shortened(px, !ratio.vertical), shortened(py, ratio.vertical));
        plotMirrored(shortened(py, !ratio.vertical), shortened(px, ratio.vertical));
        if (px >= py) break;
        if (d >= 0) {
            d = d - 2 * py + 2;
            --py;
        }
        d = d + 2 * px + 3;
        ++px;
    }
    if (changed) ++version_;
}

}  // namespace nalle
