#include <algorithm>
#include <cstdlib>
#include <utility>

#include "screen.h"

namespace nalle {

namespace {

int signOf(int v)
{
    return (v > 0) - (v < 0);
}

// Offset along the minor axis after `step` steps along the major axis, for a line that
// moves `minor` pixels while it moves `major`: the exact path rounded to the nearest
// pixel, a path exactly half-way between two pixels keeping the smaller offset.
int minorOffset(int step, int major, int minor)
{
    const long long twiceError = 2LL * step * minor - major;
    if (twiceError <= 0) return 0;
    const long long twiceMajor = 2LL * major;
    return static_cast<int>((twiceError + twiceMajor - 1) / twiceMajor);
}

// The same offsets step by step, without a division per pixel: the offset is the smallest
// k with 2*step*minor - major - 2*major*k <= 0, and one step raises it by at most one.
class MinorWalk {
public:
    MinorWalk(int firstStep, int major, int minor)
        : offset_(minorOffset(firstStep, major, minor)),
          excess_(2LL * firstStep * minor - major - 2LL * major * offset_),
          twiceMajor_(2LL * major),
          twiceMinor_(2LL * minor)
    {
    }
    int offset() const { return offset_; }
    void step()
    {
        excess_ += twiceMinor_;
        if (excess_ > 0) {
            ++offset_;
            excess_ -= twiceMajor_;
        }
    }

private:
    int offset_;
    long long excess_;
    long long twiceMajor_;
    long long twiceMinor_;
};

// The steps 0..length at which start + step * direction lies in 0..limit-1.
std::pair<int, int> stepsOnScreen(int start, int direction, int length, int limit)
{
    if (direction >= 0) return {std::max(0, -start), std::min(length, limit - 1 - start)};
    return {std::max(0, start - (limit - 1)), std::min(length, start)};
}

}  // namespace

// Every pixel of the full line's path is computed, but only the steps whose major
// coordinate lies on the screen are walked, so an off-screen stretch costs nothing.
void Screen::drawLine(Point from, Point to, int colour)
{
    if (drawStraight(from, to, colour)) return;
    if (to.y < from.y) std::swap(from, to);  // drawn from the end with the smaller y
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    const bool alongX = std::abs(dx) >= dy;
    const int major = alongX ? std::abs(dx) : dy;
    const int minor = alongX ? dy : std::abs(dx);
    const int majorDirection = alongX ? signOf(dx) : 1;
    const int minorDirection = alongX ? 1 : signOf(dx);
    if (onScreen(from.x, from.y) && onScreen(to.x, to.y)) {
        // Every pixel of the path lies between the ends, so on the screen: walked as
        // steps through the pixels themselves, with no check per pixel.
        const int majorStride = alongX ? majorDirection : kScreenWidth;
        const int minorStride = alongX ? kScreenWidth : minorDirection;
        drawUnclipped(indexOf(from.x, from.y), major, minor, majorStride, minorStride, colour);
        return;
    }
    const int majorStart = alongX ? from.x : from.y;
    const int minorStart = alongX ? from.y : from.x;
    const auto [first, last] =
        stepsOnScreen(majorStart, majorDirection, major, alongX ? kScreenWidth : kScreenHeight);
    MinorWalk walk(first, major, minor);
    for (int step = first; step <= last; ++step, walk.step()) {
        const int a = majorStart + step * majorDirection;
        const int b = minorStart + walk.offset() * minorDirection;
        if (alongX) {
            setPixel(a, b, colour);
        } else {
            setPixel(b, a, colour);
        }
    }
}

void Screen::drawUnclipped(std::size_t start, int major, int minor, int majorStride, int minorStride, int colour)
{
    const auto paint = static_cast<std::uint8_t>(colour);
    std::uint8_t* cells = pixels_.data() + start;
    MinorWalk walk(0, major, minor);
    int changed = 0;
    for (int step = 0; step <= major; ++step, walk.step()) {
        std::uint8_t& cell = cells[step * majorStride + walk.offset() * minorStride];
        changed |= cell ^ paint;
        cell = paint;
    }
    if (changed) ++version_;
}

void Screen::line(int x1, int y1, int x2, int y2, int colour)
{
    drawingColour_ = reduceColour(colour);
    const Point from = screenPoint(x1, y1);
    const Point to = screenPoint(x2, y2);
    pen_ = from;
    drawLine(from, to, drawingColour_);
    pen_ = to;
}

void Screen::box(int x1, int y1, int x2, int y2, int colour)
{
    drawingColour_ = reduceColour(colour);
    const Point a = screenPoint(x1, y1);
    const Point b = screenPoint(x2, y2);
    pen_ = a;
    drawLine(a, Point{b.x, a.y}, drawingColour_);
    drawLine(Point{b.x, a.y}, b, drawingColour_);
    drawLine(b, Point{a.x, b.y}, drawingColour_);
    drawLine(Point{a.x, b.y}, a, drawingColour_);
    pen_ = b;
}

void Screen::fillBox(int x1, int y1, int x2, int y2, int colour)
{
    drawingColour_ = reduceColour(colour);
    const Point a = screenPoint(x1, y1);
    const Point b = screenPoint(x2, y2);
    const int left = std::max<int>(0, std::min(a.x, b.x));
    const int right = std::min<int>(kScreenWidth - 1, std::max(a.x, b.x));
    const int top = std::max<int>(0, std::min(a.y, b.y));
    const int bottom = std::min<int>(kScreenHeight - 1, std::max(a.y, b.y));
    pen_ = b;
    if (left > right || top > bottom) return;  // wholly off the screen
    const auto fill = static_cast<std::uint8_t>(drawingColour_);
    for (int y = top; y <= bottom; ++y) setSpan(indexOf(left, y), right - left + 1, fill);
}

}  // namespace nalle
