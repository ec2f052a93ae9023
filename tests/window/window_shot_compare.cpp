// window_shot_compare [--whole | --sharp] [--tolerance N] [--reduced OUT.png] CAPTURE.png EXPECTED.png
//
// Reduces a capture of the game's window to the 320x200 screen it shows and compares it
// with an expected screen (a headless run's --screen picture). The picture fills the
// largest centred 4:3 area of the window; each screen pixel is read at the centre of its
// scaled block, and everything round the area must be black. --whole: the capture is
// itself a 320x200 screen (a PrintScreen shot). --tolerance N: a pixel whose channels are
// each at most N off still counts as the same (a display with fewer bits a colour).
// --sharp: every pixel of the area must also be what the game's sharp scaler makes of the
// expected screen at the area's size (nothing stretched or smoothed after the game drew it).
// Exit 0: the same; 1: they differ (first differences on stdout); 2: bad input.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "png_read.h"
#include "scaling/sharp_scaler.h"

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 200;

struct Area {
    int x, y, width, height;
};

Area largest4To3(int width, int height)
{
    Area area{0, 0, width, height};
    if (width * 3 > height * 4)
        area.width = (height * 4 + 1) / 3;
    else
        area.height = (width * 3 + 2) / 4;
    area.x = (width - area.width) / 2;
    area.y = (height - area.height) / 2;
    return area;
}

bool isClose(const std::uint8_t* a, const std::uint8_t* b, int tolerance)
{
    for (int channel = 0; channel < 3; ++channel)
        if (std::abs(a[channel] - b[channel]) > tolerance) return false;
    return true;
}

bool isBlack(const std::uint8_t* p, int tolerance)
{
    static constexpr std::uint8_t kBlack[3] = {0, 0, 0};
    return isClose(p, kBlack, tolerance);
}

// Pixels outside the area that are not black; the first one is reported.
int countLitBorder(const nalle::RgbPicture& capture, Area area, int tolerance)
{
    int lit = 0;
    for (int y = 0; y < capture.height; ++y) {
        for (int x = 0; x < capture.width; ++x) {
            bool inside = x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
            if (inside || isBlack(capture.at(x, y), tolerance)) continue;
            if (lit++ == 0) std::printf("border pixel (%d,%d) is not black\n", x, y);
        }
    }
    return lit;
}

nalle::RgbPicture reduce(const nalle::RgbPicture& capture, Area area)
{
    nalle::RgbPicture screen{kWidth, kHeight, std::vector<std::uint8_t>(kWidth * kHeight * 3)};
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            int sx = area.x + static_cast<int>((x + 0.5) * area.width / kWidth);
            int sy = area.y + static_cast<int>((y + 0.5) * area.height / kHeight);
            std::memcpy(&screen.bytes[(static_cast<std::size_t>(y) * kWidth + x) * 3], capture.at(sx, sy), 3);
        }
    }
    return screen;
}

int countDifferences(const nalle::RgbPicture& shown, const nalle::RgbPicture& expected, int tolerance)
{
    int differ = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const std::uint8_t* a = shown.at(x, y);
            const std::uint8_t* b = expected.at(x, y);
            if (isClose(a, b, tolerance)) continue;
            if (differ++ < 5)
                std::printf("(%d,%d): window %02X%02X%02X, expected %02X%02X%02X\n", x, y, a[0], a[1], a[2], b[0],
                            b[1], b[2]);
        }
    }
    return differ;
}

// Pixels of the area that differ from the expected screen scaled sharp to its size.
int countUnsharp(const nalle::RgbPicture& capture, Area area, const nalle::RgbPicture& expected, int tolerance)
{
    std::vector<std::uint32_t> frame(static_cast<std::size_t>(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const std::uint8_t* p = expected.at(x, y);
            frame[static_cast<std::size_t>(y) * kWidth + x] =
                0xFF000000u | (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
        }
    nalle::SharpScaler scaler;
    scaler.resize(area.width, area.height);
    std::vector<std::uint32_t> scaled;
    scaler.scale(frame, scaled);
    int differ = 0;
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x) {
            std::uint32_t word = scaled[static_cast<std::size_t>(y) * area.width + x];
            const std::uint8_t want[3] = {static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8),
                                          static_cast<std::uint8_t>(word)};
            const std::uint8_t* got = capture.at(area.x + x, area.y + y);
            if (isClose(got, want, tolerance)) continue;
            if (differ++ < 5)
                std::printf("window pixel (%d,%d) is %02X%02X%02X, scaled sharp %02X%02X%02X\n", area.x + x, area.y + y,
                            got[0], got[1], got[2], want[0], want[1], want[2]);
        }
    return differ;
}

constexpr const char* kUsage =
    "usage: window_shot_compare [--whole | --sharp] [--tolerance N] [--reduced OUT.png] CAPTURE EXPECTED";

int compare(int argc, char** argv)
{
    bool whole = false;
    bool sharp = false;
    int tolerance = 0;
    std::string reducedPath;
    std::string paths[2];
    int pathCount = 0;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--whole")
            whole = true;
        else if (arg == "--sharp")
            sharp = true;
        else if (arg == "--tolerance" && i + 1 < argc)
            tolerance = std::stoi(argv[++i]);
        else if (arg == "--reduced" && i + 1 < argc)
            reducedPath = argv[++i];
        else if (pathCount < 2 && !arg.starts_with("--"))
            paths[pathCount++] = arg;
        else
            throw std::invalid_argument(kUsage);
    }
    if (pathCount != 2 || (whole && sharp)) throw std::invalid_argument(kUsage);

    nalle::RgbPicture capture = nalle::readPngPicture(paths[0]);
    nalle::RgbPicture expected = nalle::readPngPicture(paths[1]);
    if (expected.width != kWidth || expected.height != kHeight)
        throw std::invalid_argument(paths[1] + " is not a 320x200 screen");
    if (whole && (capture.width != kWidth || capture.height != kHeight))
        throw std::invalid_argument(paths[0] + " is not a 320x200 screen");
    if (capture.width < kWidth || capture.height < kHeight)
        throw std::invalid_argument(paths[0] + " is smaller than the screen");

    Area area = largest4To3(capture.width, capture.height);
    int lit = whole ? 0 : countLitBorder(capture, area, tolerance);
    nalle::RgbPicture shown = whole ? capture : reduce(capture, area);
    if (!reducedPath.empty()) nalle::writePngPicture(reducedPath, shown);
    int differ = countDifferences(shown, expected, tolerance);
    int unsharp = sharp ? countUnsharp(capture, area, expected, tolerance) : 0;
    if (differ == 0 && lit == 0 && unsharp == 0) {
        std::printf("same\n");
        return 0;
    }
    std::printf("%d of %d pixels differ, %d border pixels lit", differ, kWidth * kHeight, lit);
    if (sharp) std::printf(", %d of %d window pixels not scaled sharp", unsharp, area.width * area.height);
    std::printf("\n");
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        return compare(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "window_shot_compare: %s\n", error.what());
        return 2;
    }
}
