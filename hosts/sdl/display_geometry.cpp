/*
 * Works out in whole pixels where the 4:3 picture goes in an output and how large a window to
 * open.
 */
#include "display_geometry.h"

#include <algorithm>

#include "screen.h"

namespace nalle {
namespace {

int roundedRatio(int value, int numerator, int denominator)
{
    // Half the denominator is added first, so the division rounds to nearest for values that are
    // not negative.
    return (value * numerator + denominator / 2) / denominator;
}

}  // namespace

PixelRect pictureArea(PixelSize output)
{
    PixelRect area{0, 0, output.width, output.height};
    // Cross-multiplied to compare shapes without fractions: for 1920x1080, 5760 > 4320, so the
    // width becomes 1440 and x 240.
    if (output.width * kAspectHeight > output.height * kAspectWidth)
        area.width = roundedRatio(output.height, kAspectWidth, kAspectHeight);
    else
        area.height = roundedRatio(output.width, kAspectHeight, kAspectWidth);
    // Both sides are set together, which keeps the shape 4:3.
    if (area.width > kLargestPicture.width || area.height > kLargestPicture.height) {
        area.width = kLargestPicture.width;
        area.height = kLargestPicture.height;
    }
    area.x = (output.width - area.width) / 2;
    area.y = (output.height - area.height) / 2;
    return area;
}

PixelSize windowSizeForScale(int scale)
{
    return {kScreenWidth * scale, kScreenWidth * kAspectHeight / kAspectWidth * scale};
}

int fittingScale(int wanted, PixelSize desktop)
{
    int scale = std::max(wanted, 1);
    while (scale > 1) {
        PixelSize window = windowSizeForScale(scale);
        if (window.width <= desktop.width && window.height <= desktop.height) break;
        --scale;
    }
    return scale;
}

}  // namespace nalle
