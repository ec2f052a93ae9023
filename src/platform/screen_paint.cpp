#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "fill_scratch.h"
#include "pixel_rows.h"
#include "screen.h"

namespace nalle {

namespace {

constexpr int kPixelCount = kScreenWidth * kScreenHeight;
constexpr unsigned kWordBits = 64;

// The scan-line fill: each seed's run reaches to the border colour or the screen edge;
// a run that changed queues the runs touching it above and below. The fill never turns
// a pixel into or out of the border colour except by filling a whole run, so a run
// keeps its extent: once filled, any later seed in it is done at once. The seeds and the
// marks of filled runs live in the screen's scratch, so a fill allocates nothing once
// the seed store has grown to what the pictures need. When the fill colour is the border
// colour (every fill the pictures make), a filled run is border and needs no marks.
class ScanLineFill {
public:
    ScanLineFill(Screen::Pixels& pixels, FillScratch& scratch, int fill, int border)
        : cells_(pixels.data()),
          scratch_(scratch),
          fill_(static_cast<std::uint8_t>(fill)),
          border_(static_cast<std::uint8_t>(border)),
          marksNeeded_(fill != border)
    {
    }
    ScanLineFill(const ScanLineFill&) = delete;
    ScanLineFill& operator=(const ScanLineFill&) = delete;
    ~ScanLineFill() { clearMarks(); }

    bool run(int x, int y)
    {
        bool changedAny = false;
        std::vector<FillSeed>& seeds = scratch_.seeds;
        seeds.clear();
        seeds.push_back({y * kScreenWidth + x, y * kScreenWidth + x + 1, 0, -1});
        while (!seeds.empty()) {
            const FillSeed seed = seeds.back();
            seeds.pop_back();
            changedAny |= fillRunAt(seed);
        }
        return changedAny;
    }

private:
    bool isBorder(int index) const { return cells_[index] == border_; }
    bool isFilled(int index) const
    {
        const auto at = static_cast<unsigned>(index);
        return (scratch_.filled[at / kWordBits] >> (at % kWordBits)) & 1;
    }

    bool fillRunAt(const FillSeed& seed)
    {
        if (isBorder(seed.index) || (marksNeeded_ && isFilled(seed.index))) return false;
        const int row = static_cast<int>(static_cast<unsigned>(seed.index) / kScreenWidth);
        const int rowStart = row * kScreenWidth;
        const int rowEnd = rowStart + kScreenWidth;  // one past the row's last pixel
        const int left = lastOfColour(cells_, rowStart, seed.index, border_) + 1;
        const int right = firstOfColour(cells_, seed.unknownFrom, rowEnd, kPixelCount, border_) - 1;

        const int length = right - left + 1;
        if (marksNeeded_) {
            markFilled(left, right, row);
            if (allOfColour(cells_ + left, length, fill_)) return false;  // already filled: seeds nothing
        }
        setToColour(cells_ + left, length, fill_);
        if (rowStart > 0) queueBeside(left - kScreenWidth, right - kScreenWidth, seed, left, right);
        if (rowEnd < kPixelCount) queueBeside(left + kScreenWidth, right + kScreenWidth, seed, left, right);
        return true;
    }

    // Seeds in first..last of the row above or below the run left..right just filled,
    // leaving out the run the seed came from: that one is filled already.
    void queueBeside(int first, int last, const FillSeed& seed, int left, int right)
    {
        if (seed.parentFirst <= last && first <= seed.parentLast) {
            queueRuns(first, seed.parentFirst - 1, left, right);
            queueRuns(seed.parentLast + 1, last, left, right);
        } else {
            queueRuns(first, last, left, right);
        }
    }

    // One seed for every stretch of non-border pixels in first..last of a row that is not
    // filled yet, found from the run left..right. A stretch filled all through is passed
    // over at once.
    void queueRuns(int first, int last, int left, int right)
    {
        if (first > last || (marksNeeded_ && allFilled(first, last))) return;
        for (int i = first; i <= last;) {
            if (isBorder(i)) {
                ++i;
                continue;
            }
            // The stretch's end is found here once: its run reaches at least that far.
            const int stretchEnd = firstOfColour(cells_, i + 1, last + 1, kPixelCount, border_);
            if (!marksNeeded_ || !isFilled(i)) scratch_.seeds.push_back({i, stretchEnd, left, right});
            i = stretchEnd + 1;
        }
    }

    // The marks of pixels first..last: the words they lie in and the bits in the first
    // and the last of those words.
    struct MarkWords {
        std::size_t first, last;
        std::uint64_t firstMask, lastMask;
    };
    static MarkWords markWords(int first, int last)
    {
        const auto from = static_cast<unsigned>(first);
        const auto to = static_cast<unsigned>(last);
        MarkWords words{from / kWordBits, to / kWordBits, ~std::uint64_t{0} << (from % kWordBits),
                        ~std::uint64_t{0} >> (kWordBits - 1 - to % kWordBits)};
        if (words.first == words.last) words.firstMask = words.lastMask = words.firstMask & words.lastMask;
        return words;
    }

    bool allFilled(int first, int last) const
    {
        const MarkWords words = markWords(first, last);
        const auto& filled = scratch_.filled;
        if ((filled[words.first] & words.firstMask) != words.firstMask) return false;
        for (std::size_t w = words.first + 1; w < words.last; ++w)
            if (filled[w] != ~std::uint64_t{0}) return false;
        return (filled[words.last] & words.lastMask) == words.lastMask;
    }

    // Marks pixels first..last (one row) as filled and remembers which rows have marks.
    void markFilled(int first, int last, int row)
    {
        const MarkWords words = markWords(first, last);
        auto& filled = scratch_.filled;
        filled[words.first] |= words.firstMask;
        for (std::size_t w = words.first + 1; w < words.last; ++w) filled[w] = ~std::uint64_t{0};
        filled[words.last] |= words.lastMask;
        if (row < firstMarkedRow_) firstMarkedRow_ = row;
        if (row > lastMarkedRow_) lastMarkedRow_ = row;
    }

    // Leaves the scratch all clear for the next fill, touching only the rows marked.
    void clearMarks()
    {
        if (firstMarkedRow_ > lastMarkedRow_) return;
        const unsigned firstWord = static_cast<unsigned>(firstMarkedRow_ * kScreenWidth) / kWordBits;
        const unsigned lastWord = static_cast<unsigned>((lastMarkedRow_ + 1) * kScreenWidth - 1) / kWordBits;
        std::memset(scratch_.filled.data() + firstWord, 0, (lastWord - firstWord + 1) * sizeof(std::uint64_t));
    }

    std::uint8_t* cells_;
    FillScratch& scratch_;
    std::uint8_t fill_;
    std::uint8_t border_;
    bool marksNeeded_;
    int firstMarkedRow_ = kScreenHeight;
    int lastMarkedRow_ = -1;
};

}  // namespace

Screen::FillScratchOwner::FillScratchOwner() : scratch_(std::make_unique<FillScratch>()) {}

Screen::FillScratchOwner::~FillScratchOwner() = default;

void Screen::paint(int x, int y, int fillColour, int borderColour)
{
    const int fill = reduceColour(fillColour);
    const int border = borderColour == kOmitted ? fill : reduceColour(borderColour);
    drawingColour_ = fill;
    pen_ = screenPoint(x, y);
    if (!onScreen(pen_.x, pen_.y)) return;
    if (ScanLineFill(pixels_, fillScratch_.get(), fill, border).run(pen_.x, pen_.y)) ++version_;
}

}  // namespace nalle
