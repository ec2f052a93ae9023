#pragma once

namespace nalle {

struct PixelSize {
    int width = 0;
    int height = 0;
    friend bool operator==(PixelSize, PixelSize) = default;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(PixelRect, PixelRect) = default;
};

// The game's pixels are taller than wide (6:5), so the 320x200 picture fills a 4:3 area.
inline constexpr int kAspectWidth = 4;
inline constexpr int kAspectHeight = 3;

// The largest picture drawn: the 4:3 area of an 8K display's full height. A larger output
// shows it centred in black, so no window size makes the picture's buffers overflow.
inline constexpr PixelSize kLargestPicture{5760, 4320};
// The largest window SDL is let draw into: its own buffer of width x height x 4 bytes stays
// within what an int counts.
inline constexpr int kLargestWindowSide = 16384;

// The 4:3 area the picture fills in an output of this size: as large as fits, at most
// kLargestPicture, centred, black borders round it.
PixelRect pictureArea(PixelSize output);

// A window of 320n x 240n: the 4:3 picture with n output pixels for each screen pixel across.
PixelSize windowSizeForScale(int scale);

// The largest scale, at most wanted and at least 1, whose window fits on the desktop.
int fittingScale(int wanted, PixelSize desktop);

}  // namespace nalle
