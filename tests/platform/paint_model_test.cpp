// paint against a plain model of the scan-line fill on random pictures, and the row scans
// the fill is built on against plain loops.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "pixel_rows.h"
#include "screen.h"

namespace nalle {
namespace {

constexpr int kPixels = kScreenWidth * kScreenHeight;
using Cells = Screen::Pixels;

// The fill as the rules state it, one pixel at a time: a seed's run reaches to the border
// colour or the screen edge; a run already filled by this paint, or all of the fill colour,
// seeds nothing; a run that changes queues every stretch of non-border pixels touching it
// above and below.
void modelPaint(Cells& cells, int x, int y, std::uint8_t fill, std::uint8_t border)
{
    std::vector<bool> done(kPixels, false);
    std::vector<int> seeds{y * kScreenWidth + x};
    while (!seeds.empty()) {
        const int seed = seeds.back();
        seeds.pop_back();
        if (cells[seed] == border || done[seed]) continue;
        const int rowStart = seed / kScreenWidth * kScreenWidth;
        int left = seed, right = seed;
        while (left > rowStart && cells[left - 1] != border) --left;
        while (right < rowStart + kScreenWidth - 1 && cells[right + 1] != border) ++right;
        bool allFill = true;
        for (int i = left; i <= right; ++i) {
            done[i] = true;
            allFill = allFill && cells[i] == fill;
        }
        if (allFill) continue;
        for (int i = left; i <= right; ++i) cells[i] = fill;
        for (int offset : {-kScreenWidth, kScreenWidth}) {
            if (rowStart + offset < 0 || rowStart + offset >= kPixels) continue;
            for (int i = left + offset; i <= right + offset; ++i) {
                const bool starts = cells[i] != border && (i == left + offset || cells[i - 1] == border);
                if (starts && !done[i]) seeds.push_back(i);
            }
        }
    }
}

// Outlines, blotches and specks in all four colours: pockets, runs of every length and
// stretches already of the fill colour.
void drawRandomPicture(Screen& screen, std::mt19937& random)
{
    std::uniform_int_distribution<int> x(-20, kScreenWidth + 20), y(-20, kScreenHeight + 20), colour(0, 3);
    const int shapes = std::uniform_int_distribution<int>(0, 60)(random);
    for (int i = 0; i < shapes; ++i) {
        switch (std::uniform_int_distribution<int>(0, 3)(random)) {
        case 0: screen.box(x(random), y(random), x(random), y(random), colour(random)); break;
        case 1: screen.line(x(random), y(random), x(random), y(random), colour(random)); break;
        case 2: {
            const int cx = x(random), cy = y(random);
            screen.fillBox(cx, cy, cx + x(random) / 8, cy + y(random) / 8, colour(random));
            break;
        }
        default: screen.circle(x(random), y(random), std::uniform_int_distribution<int>(0, 80)(random), colour(random)); break;
        }
    }
    const int specks = std::uniform_int_distribution<int>(0, 3000)(random);
    for (int i = 0; i < specks; ++i) screen.plot(x(random), y(random), colour(random));
}

TEST(PaintModel, FillsWhatThePlainFillFillsOnRandomPictures)
{
    std::mt19937 random(20261230);
    for (int picture = 0; picture < 300; ++picture) {
        Screen screen;
        drawRandomPicture(screen, random);
        const int fill = std::uniform_int_distribution<int>(0, 3)(random);
        const int border = picture % 2 ? fill : std::uniform_int_distribution<int>(0, 3)(random);
        const int x = std::uniform_int_distribution<int>(0, kScreenWidth - 1)(random);
        const int y = std::uniform_int_distribution<int>(0, kScreenHeight - 1)(random);
        Cells expected = screen.pixels();
        modelPaint(expected, x, y, static_cast<std::uint8_t>(fill), static_cast<std::uint8_t>(border));
        const bool changes = expected != screen.pixels();
        const std::uint64_t before = screen.version();
        screen.paint(x, y, fill, border);
        ASSERT_EQ(screen.pixels(), expected) << "picture " << picture << " fill " << fill << " border " << border
                                             << " seed (" << x << "," << y << ")";
        EXPECT_EQ(screen.version() != before, changes) << "picture " << picture;
    }
}

TEST(PixelRows, ScansAgreeWithPlainLoopsAtEveryEdge)
{
    // Pixels at the picture's start and end, where a word may not be read past the picture.
    std::mt19937 random(7);
    std::vector<std::uint8_t> cells(64);
    for (int trial = 0; trial < 200; ++trial) {
        for (auto& cell : cells) cell = static_cast<std::uint8_t>(random() % 4 == 0 ? 2 : random() % 4);
        const int size = static_cast<int>(cells.size());
        for (int from = 0; from <= size; ++from) {
            for (int end = from; end <= size; ++end) {
                int first = from, last = end - 1;
                while (first < end && cells[first] != 2) ++first;
                while (last >= from && cells[last] != 2) --last;
                ASSERT_EQ(firstOfColour(cells.data(), from, end, size, 2), first) << from << ".." << end;
                ASSERT_EQ(lastOfColour(cells.data(), from, end, 2), last) << from << ".." << end;
            }
        }
    }
}

}  // namespace
}  // namespace nalle
