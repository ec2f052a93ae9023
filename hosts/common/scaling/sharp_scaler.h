#pragma once

#include <cstdint>
#include <vector>

namespace nalle {

// Scales the 320x200 frame (0xAARRGGBB words) into an area of any size, sharp: each
// output pixel takes the colours of the screen pixels it covers, each in proportion to
// the part of it that it covers. With at least one output pixel per screen pixel, only
// output pixels on an edge between two screen pixels mix colours; every screen row and
// column keeps the same thickness even when the area is no whole multiple of 320x200.
class SharpScaler {
public:
    void resize(int width, int height);
    int width() const { return static_cast<int>(columns_.size()); }
    int height() const { return static_cast<int>(rows_.size()); }

    // frame: 320x200 words, rows from the top; out: width() x height() words.
    void scale(const std::vector<std::uint32_t>& frame, std::vector<std::uint32_t>& out);
    // The same into rows pitch words apart, such as a locked texture's.
    void scale(const std::vector<std::uint32_t>& frame, std::uint32_t* out, std::size_t pitch);

    // How one output column or row reads the screen: from this screen pixel with this
    // weight (of 256), the rest from the next one.
    struct Tap {
        int first = 0;
        int weight = 256;
    };
    static std::vector<Tap> taps(int outputSize, int screenSize);

private:
    void filterRow(const std::uint32_t* screenRow, std::vector<std::uint32_t>& out) const;

    std::vector<Tap> columns_;
    std::vector<Tap> rows_;
    std::vector<std::uint32_t> upper_, lower_;  // the two screen rows an output row reads, across
};

}  // namespace nalle
