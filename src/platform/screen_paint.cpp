#include <algorithm>
#include <cstdint>
#include <vector>

#include "screen.h"
#include "screen_point.h"

namespace nalle {

namespace {

constexpr int kPixelCount = kScreenWidth * kScreenHeight;
constexpr int kWordBits = 64;

// The scan-line fill: each seed's run reaches to the border colour or the screen edge;
// a run that changed queues the runs touching it above and below. The fill never turns
// a pixel into or out of the border colour except by filling a whole run, so a run
// keeps its extent: once filled, any later seed in it is done at once. The seeds and the
// marks of filled runs live in the screen's scratch, so a fill allocates nothing once
// the seed store has grown to what the pictures need.
class ScanLineFill {
public:
    ScanLineFill(Screen::Pixels& pixels, Screen::FillScratch& scratch, int fill, int border)
        : cells_(pixels.data()),
          scratch_(scratch),
          fill_(static_cast<std::uint8_t>(fill)),
          border_(static_cast<std::uint8_t>(border))
    {
    }
    ScanLineFill(const ScanLineFill&) = delete;
    ScanLineFill& operator=(const ScanLineFill&) = delete;
    ~ScanLineFill() { clearMarks(); }

    bool run(int x, int y)
    {
        bool changedAny = false;
        std::vector<int>& seeds = scratch_.seeds;
        seeds.clear();
        seeds.push_back(y * kScreenWidth + x);
        while (!seeds.empty()) {
            const int seed = seeds.back();
            seeds.pop_back();
            changedAny |= fillRunAt(seed);
        }
        return changedAny;
    }

private:
    bool isBorder(int index) const { return cells_[index] == border_; }
    bool isFilled(int index) const
    {
        return (scratch_.filled[static_cast<std::size_t>(index / kWordBits)] >> (index % kWordBits)) & 1;
    }

    bool fillRunAt(int seed)
    {
        if (isBorder(seed) || isFilled(seed)) return false;
        const int row = seed / kScreenWidth;
        const int rowStart = row * kScreenWidth;
        int left = seed;
        while (left > rowStart && !isBorder(left - 1)) --left;
        int right = seed;
        while (right < rowStart + kScreenWidth - 1 && !isBorder(right + 1)) ++right;

        markFilled(left, right, row);
        bool changed = false;
        for (int i = left; i <= right; ++i) {
            changed |= cells_[i] != fill_;
            cells_[i] = fill_;
        }
        if (!changed) return false;  // already filled: this run seeds nothing
        if (rowStart > 0) queueRuns(left - kScreenWidth, right - kScreenWidth);
        if (rowStart + kScreenWidth < kPixelCount) queueRuns(left + kScreenWidth, right + kScreenWidth);
        return true;
    }

    // One seed for every stretch of non-border pixels in left..right of a row.
    void queueRuns(int left, int right)
    {
        bool inRun = false;
        for (int i = left; i <= right; ++i) {
            const bool border = isBorder(i);
            if (!border && !inRun && !isFilled(i)) scratch_.seeds.push_back(i);
            inRun = !border;
        }
    }

    // Marks pixels first..last (one row) as filled and remembers which rows have marks.
    void markFilled(int first, int last, int row)
    {
        for (int i = first; i <= last;) {
            const int bit = i % kWordBits;
            const int bits = std::min(kWordBits - bit, last - i + 1);
            const std::uint64_t mask = bits == kWordBits ? ~std::uint64_t{0} : ((std::uint64_t{1} << bits) - 1) << bit;
            scratch_.filled[static_cast<std::size_t>(i / kWordBits)] |= mask;
            i += bits;
        }
        if (row < firstMarkedRow_) firstMarkedRow_ = row;
        if (row > lastMarkedRow_) lastMarkedRow_ = row;
    }

    // Leaves the scratch all clear for the next fill, touching only the rows marked.
    void clearMarks()
    {
        if (firstMarkedRow_ > lastMarkedRow_) return;
        const int firstWord = firstMarkedRow_ * kScreenWidth / kWordBits;
        const int lastWord = ((lastMarkedRow_ + 1) * kScreenWidth - 1) / kWordBits;
        std::fill(scratch_.filled.begin() + firstWord, scratch_.filled.begin() + lastWord + 1, std::uint64_t{0});
    }

    std::uint8_t* cells_;
    Screen::FillScratch& scratch_;
    std::uint8_t fill_;
    std::uint8_t border_;
    int firstMarkedRow_ = kScreenHeight;
    int lastMarkedRow_ = -1;
};

}  // namespace

void Screen::paint(int x, int y, int fillColour, int borderColour)
{
    const int fill = reduceColour(fillColour);
    const int border = borderColour == kOmitted ? fill : reduceColour(borderColour);
    drawingColour_ = fill;
    pen_ = screenPoint(x, y);
    if (!onScreen(pen_.x, pen_.y)) return;
    if (ScanLineFill(pixels_, fillScratch_, fill, border).run(pen_.x, pen_.y)) ++version_;
}

}  // namespace nalle
