#include "bear_icon.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "figures.h"
#include "screen.h"

namespace nalle {
namespace {

// A 4:3 display shows the 320x200 screen as 320x240: a screen pixel is 5 units wide and
// 6 units tall, so every length below is a whole number of units.
constexpr int kPixelWidth = 5;
constexpr int kPixelHeight = 6;

constexpr int kTransparent = -1;

struct Cutout {
    int left = 0, top = 0, right = 0, bottom = 0;  // screen pixels, bottom/right inclusive
    std::vector<int> colours;                      // colour numbers, or kTransparent
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
    int at(int x, int y) const { return colours[static_cast<std::size_t>((y - top) * width() + (x - left))]; }
};

// The ground around the bear becomes transparent; colour 0 enclosed by the figure (the
// eye, the mouth) keeps the background colour the player saw there.
void clearOuterGround(Cutout& cut)
{
    const int w = cut.width(), h = cut.height();
    std::vector<std::pair<int, int>> todo;
    auto visit = [&](int x, int y) {
        int& c = cut.colours[static_cast<std::size_t>(y * w + x)];
        if (c != 0) return;
        c = kTransparent;
        todo.emplace_back(x, y);
    };
    for (int x = 0; x < w; ++x) visit(x, 0), visit(x, h - 1);
    for (int y = 0; y < h; ++y) visit(0, y), visit(w - 1, y);
    while (!todo.empty()) {
        auto [x, y] = todo.back();
        todo.pop_back();
        if (x > 0) visit(x - 1, y);
        if (x + 1 < w) visit(x + 1, y);
        if (y > 0) visit(x, y - 1);
        if (y + 1 < h) visit(x, y + 1);
    }
}

Cutout cutOutBear(const Screen& screen)
{
    Cutout cut{kScreenWidth, kScreenHeight, -1, -1, {}};
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
            if (screen.pixel(x, y) != 0) {
                cut.left = std::min(cut.left, x - 1);
                cut.right = std::max(cut.right, x + 1);
                cut.top = std::min(cut.top, y - 1);
                cut.bottom = std::max(cut.bottom, y + 1);
            }
    if (cut.right < 0) throw std::logic_error("the bear drew nothing");
    for (int y = cut.top; y <= cut.bottom; ++y)
        for (int x = cut.left; x <= cut.right; ++x) cut.colours.push_back(screen.pixel(x, y));
    clearOuterGround(cut);
    return cut;
}

// One screen column (or row) an icon pixel covers, and how much of it.
struct Tap {
    int screen = 0;
    long long length = 0;
};

// For each icon pixel along one axis: the screen pixels it covers. The icon's pixels are
// side units long and the screen's pixelLength units, both multiplied by size so that
// every end falls on a whole number and the sums stay exact.
std::vector<std::vector<Tap>> taps(int size, int side, int origin, int pixelLength, int first, int last)
{
    std::vector<std::vector<Tap>> result(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i) {
        const long long from = static_cast<long long>(i) * side;
        const long long to = from + side;
        for (int p = first; p <= last; ++p) {
            const long long start = (static_cast<long long>(p) * pixelLength - origin) * size;
            const long long end = start + static_cast<long long>(pixelLength) * size;
            const long long length = std::min(to, end) - std::max(from, start);
            if (length > 0) result[static_cast<std::size_t>(i)].push_back({p, length});
        }
    }
    return result;
}

}  // namespace

IconImage bearIcon(int size)
{
    if (size <= 0) throw std::invalid_argument("icon size must be positive");
    Screen screen;
    screen.setColors(1, 0);  // the title screen's colours
    drawBear(screen);
    const Cutout cut = cutOutBear(screen);

    std::array<Rgb, 4> shown{};
    for (int n = 0; n < 4; ++n) shown[static_cast<std::size_t>(n)] = screen.displayColour(n);

    // The square, in units, with the figure in its middle.
    const int figureWidth = cut.width() * kPixelWidth;
    const int figureHeight = cut.height() * kPixelHeight;
    // A sixteenth of the square stays clear on each side: a whole pixel even at 16x16.
    const int side = (std::max(figureWidth, figureHeight) * 8 + 6) / 7;
    const int originX = cut.left * kPixelWidth - (side - figureWidth) / 2;
    const int originY = cut.top * kPixelHeight - (side - figureHeight) / 2;

    const auto columns = taps(size, side, originX, kPixelWidth, cut.left, cut.right);
    const auto rows = taps(size, side, originY, kPixelHeight, cut.top, cut.bottom);

    IconImage icon{size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4)};
    const long long area = static_cast<long long>(side) * side;
    for (int iy = 0; iy < size; ++iy) {
        for (int ix = 0; ix < size; ++ix) {
            std::array<long long, 4> cover{};  // the area each colour number covers
            for (const Tap& row : rows[static_cast<std::size_t>(iy)])
                for (const Tap& column : columns[static_cast<std::size_t>(ix)]) {
                    const int c = cut.at(column.screen, row.screen);
                    if (c != kTransparent) cover[static_cast<std::size_t>(c)] += column.length * row.length;
                }
            long long opaque = 0, r = 0, g = 0, b = 0;
            for (std::size_t n = 0; n < 4; ++n) {
                opaque += cover[n];
                r += cover[n] * shown[n].r;
                g += cover[n] * shown[n].g;
                b += cover[n] * shown[n].b;
            }
            std::uint8_t* out = &icon.rgba[(static_cast<std::size_t>(iy) * size + ix) * 4];
            if (opaque == 0) continue;
            out[0] = static_cast<std::uint8_t>((r + opaque / 2) / opaque);
            out[1] = static_cast<std::uint8_t>((g + opaque / 2) / opaque);
            out[2] = static_cast<std::uint8_t>((b + opaque / 2) / opaque);
            out[3] = static_cast<std::uint8_t>((opaque * 255 + area / 2) / area);
        }
    }
    return icon;
}

}  // namespace nalle
