#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "screen.h"

namespace nalle {

// A pixel of a run still to fill; the first pixel after it not yet known to be in the
// run; and the run in the row above or below it was found from (already filled; none
// for the first seed). Neither is looked at again.
struct FillSeed {
    int index;
    int unknownFrom;
    int parentFirst;
    int parentLast;
};

// What paint works in, kept by the screen from fill to fill so a fill allocates nothing.
struct FillScratch {
    std::array<std::uint64_t, (kScreenWidth * kScreenHeight + 63) / 64> filled{};  // all clear between fills
    std::vector<FillSeed> seeds;
};

}  // namespace nalle
