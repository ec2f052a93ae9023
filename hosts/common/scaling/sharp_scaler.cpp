/*
 * Resamples a frame in two passes: filterRow() blends along a screen row, then scale() blends two
 * such rows into each output row. resize() has to come first, since it builds the taps that both
 * passes read. While going down the frame, scale() keeps the last two filtered rows, so a screen
 * row is filtered at most once a call.
 */
#include "scaling/sharp_scaler.h"

#include <algorithm>
#include <cmath>

#include "screen.h"

namespace nalle {
namespace {

constexpr int kFull = 256;

std::uint32_t mix(std::uint32_t a, std::uint32_t b, int weightOfA)
{
    // Full weight or equal colours return a unchanged, alpha included; a real mix comes out
    // opaque.
    if (weightOfA >= kFull || a == b) return a;
    auto channel = [&](int shift) {
        int ca = static_cast<int>((a >> shift) & 0xFF);
        int cb = static_cast<int>((b >> shift) & 0xFF);
        // Adding half of 256 rounds to the nearest: 255 and 0 at weight 64 give (16320 + 128) /
        // 256 = 64, where plain division would give 63.
        return static_cast<std::uint32_t>((ca * weightOfA + cb * (kFull - weightOfA) + kFull / 2) / kFull) << shift;
    };
    return 0xFF000000u | channel(16) | channel(8) | channel(0);
}

}  // namespace

std::vector<SharpScaler::Tap> SharpScaler::taps(int outputSize, int screenSize)
{
    if (outputSize <= 0) return {};
    std::vector<Tap> result(static_cast<std::size_t>(outputSize));
    double step = static_cast<double>(screenSize) / outputSize;  // screen pixels per output pixel
    for (int i = 0; i < outputSize; ++i) {
        double from = i * step;
        double to = from + step;
        int first = std::min(static_cast<int>(std::floor(from)), screenSize - 1);
        Tap& tap = result[static_cast<std::size_t>(i)];
        tap.first = first;
        // The last screen pixel has no next one and is read alone. So a weight below 256 also
        // promises that first + 1 is on the screen, which filterRow() and scale() rely on.
        if (to <= first + 1 || first + 1 >= screenSize) continue;  // inside one screen pixel
        // Example: 320 pixels onto 480 columns makes step 0.667. Column 1 runs from 0.667 to
        // 1.333, so its weight is 0.333 / 0.667 * 256 = 128, half from each pixel; column 0 lies
        // inside pixel 0 and keeps 256.
        tap.weight = static_cast<int>(std::lround((first + 1 - from) / step * kFull));
        if (tap.weight <= 0) {  // rounding left nothing of the first: read the next alone
            tap.first = first + 1;
            tap.weight = kFull;
        }
    }
    return result;
}

void SharpScaler::resize(int width, int height)
{
    if (width == this->width() && height == this->height()) return;
    columns_ = taps(width, kScreenWidth);
    rows_ = taps(height, kScreenHeight);
}

void SharpScaler::filterRow(const std::uint32_t* screenRow, std::vector<std::uint32_t>& out) const
{
    out.resize(columns_.size());
    for (std::size_t x = 0; x < columns_.size(); ++x) {
        const Tap& tap = columns_[x];
        std::uint32_t first = screenRow[tap.first];
        out[x] = tap.weight >= kFull ? first : mix(first, screenRow[tap.first + 1], tap.weight);
    }
}

void SharpScaler::scale(const std::vector<std::uint32_t>& frame, std::vector<std::uint32_t>& out)
{
    out.resize(columns_.size() * rows_.size());
    scale(frame, out.data(), columns_.size());
}

void SharpScaler::scale(const std::vector<std::uint32_t>& frame, std::uint32_t* out, std::size_t pitch)
{
    // No tap starts at -1, so the first output row always filters afresh: rows left from an
    // earlier call may belong to another frame.
    int upperRow = -1, lowerRow = -1;
    std::uint32_t* line = out;
    for (const Tap& tap : rows_) {
        if (tap.first != upperRow) {
            if (tap.first == lowerRow) {  // going down: the row below is ready
                upper_.swap(lower_);
                std::swap(upperRow, lowerRow);
            } else {
                filterRow(&frame[static_cast<std::size_t>(tap.first) * kScreenWidth], upper_);
                upperRow = tap.first;
            }
        }
        if (tap.weight >= kFull) {
            std::copy(upper_.begin(), upper_.end(), line);
        } else {
            if (lowerRow != tap.first + 1) {
                filterRow(&frame[static_cast<std::size_t>(tap.first + 1) * kScreenWidth], lower_);
                lowerRow = tap.first + 1;
            }
            for (std::size_t x = 0; x < upper_.size(); ++x) line[x] = mix(upper_[x], lower_[x], tap.weight);
        }
        // The pitch may be larger than the width; the words between are left as they were.
        line += pitch;
    }
}

}  // namespace nalle
