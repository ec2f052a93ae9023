/*
 * Turns a screen's state into pass or fail for the fuzz cases, through require, so the first check
 * that does not hold throws and the later ones are not reached. One function looks at a single
 * screen's ranges, the other compares two screens field by field.
 */
#include "screen_checks.h"

#include <algorithm>
#include <string>

#include "case_failure.h"

namespace nalle::fuzzing {

void requireSaneScreen(const Screen& screen, std::string_view after)
{
    const std::string when = " after " + std::string(after);
    const auto& pixels = screen.pixels();
    // Pixels are unsigned bytes, so the upper bound alone covers 0..3.
    require(std::all_of(pixels.begin(), pixels.end(), [](std::uint8_t p) { return p <= 3; }),
            "a pixel holds no colour number 0..3" + when);
    require(screen.drawingColour() >= 0 && screen.drawingColour() <= 3, "drawing colour out of 0..3" + when);
    require(screen.drawScale() >= 1 && screen.drawScale() <= 255, "drawing scale out of 1..255" + when);
    require(screen.cursorRow() >= 1 && screen.cursorRow() <= kTextRows, "text cursor row off the grid" + when);
    require(screen.cursorColumn() >= 1 && screen.cursorColumn() <= kTextColumns,
            "text cursor column off the grid" + when);
}

void requireSameScreens(const Screen& a, const Screen& b, std::string_view after)
{
    const std::string when = " after " + std::string(after);
    // Pixels are compared first, so when pen or colour differ too, the message names the pixels.
    require(a.pixels() == b.pixels(), "the same calls drew different pixels" + when);
    require(a.pen() == b.pen(), "the same calls left different pens" + when);
    require(a.drawingColour() == b.drawingColour(), "the same calls left different colours" + when);
    require(a.drawScale() == b.drawScale() && a.drawAngle() == b.drawAngle(),
            "the same calls left different scale or angle" + when);
}

}  // namespace nalle::fuzzing
