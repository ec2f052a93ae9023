#include <vector>

#include "screen.h"

namespace nalle {

namespace {

constexpr int kPixelCount = kScreenWidth * kScreenHeight;

// Seeds waiting to be filled, each pixel at most once at a time, so the store never
// holds more than one entry per pixel however the border winds.
class SeedStack {
public:
    void push(int index)
    {
        if (waiting_[static_cast<std::size_t>(index)]) return;
        waiting_[static_cast<std::size_t>(index)] = true;
        seeds_.push_back(index);
    }
    bool empty() const { return seeds_.empty(); }
    int pop()
    {
        const int index = seeds_.back();
        seeds_.pop_back();
        waiting_[static_cast<std::size_t>(index)] = false;
        return index;
    }

private:
    std::vector<int> seeds_;
    std::vector<bool> waiting_ = std::vector<bool>(kPixelCount);
};

// The scan-line fill: each seed's run reaches to the border colour or the screen edge;
// a run that changed queues the runs touching it above and below. The fill never turns
// a pixel into or out of the border colour except by filling a whole run, so a run
// keeps its extent: once filled, any later seed in it is done at once.
class ScanLineFill {
public:
    ScanLineFill(Screen::Pixels& pixels, int fill, int border)
        : pixels_(pixels), fill_(fill), border_(border)
    {
    }

    bool run(int x, int y)
    {
        bool changedAny = false;
        seeds_.push(y * kScreenWidth + x);
        while (!seeds_.empty()) changedAny |= fillRunAt(seeds_.pop());
        return changedAny;
    }

private:
    bool isBorder(int index) const { return pixels_[static_cast<std::size_t>(index)] == border_; }

    bool fillRunAt(int seed)
    {
        if (isBorder(seed) || filled_[static_cast<std::size_t>(seed)]) return false;
        const int rowStart = seed - seed % kScreenWidth;
        int left = seed;
        while (left > rowStart && !isBorder(left - 1)) --left;
        int right = seed;
        while (right < rowStart + kScreenWidth - 1 && !isBorder(right + 1)) ++right;

        bool changed = false;
        for (int i = left; i <= right; ++i) {
            filled_[static_cast<std::size_t>(i)] = true;
            std::uint8_t& cell = pixels_[static_cast<std::size_t>(i)];
            if (cell != fill_) {
                cell = static_cast<std::uint8_t>(fill_);
                changed = true;
            }
        }
        if (!changed) return false;  // already filled: this run seeds nothing
        if (rowStart > 0) queueRuns(left - kScreenWidth, right - kScreenWidth);
        if (rowStart + kScreenWidth < kPixelCount) queueRuns(left + kScreenWidth, right + kScreenWidth);
        return true;
    }

    // One seed for every stretch of non-border pixels in left..right of a row.
    void queueRuns(int left, int right)
    {
        for (int i = left; i <= right; ++i) {
            const bool runStart = !isBorder(i) && (i == left || isBorder(i - 1));
            if (runStart && !filled_[static_cast<std::size_t>(i)]) seeds_.push(i);
        }
    }

    Screen::Pixels& pixels_;
    int fill_;
    int border_;
    SeedStack seeds_;
    std::vector<bool> filled_ = std::vector<bool>(kPixelCount);  // pixels of runs already filled
};

}  // namespace

void Screen::paint(int x, int y, int fillColour, int borderColour)
{
    const int fill = reduceColour(fillColour);
    const int border = borderColour == kOmitted ? fill : reduceColour(borderColour);
    drawingColour_ = fill;
    pen_ = screenPoint(x, y);
    if (!onScreen(pen_.x, pen_.y)) return;
    if (ScanLineFill(pixels_, fill, border).run(pen_.x, pen_.y)) ++version_;
}

}  // namespace nalle
