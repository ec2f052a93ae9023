#include "image_output.h"
#include "png/screen_png.h"

#include <png.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "exit_codes.h"
#include "files/out_of_memory.h"
#include "screen.h"

namespace nalle {
namespace {

const std::string kPgmHeader = "P5\n320 200\n3\n";

// A screen with all four colours in known places.
struct PictureFixture : testing::Test {
    PictureFixture()
    {
        screen.setScreenMode(1);
        screen.setColors(1, 0);
        screen.clearScreen();
        screen.box(1, 1, 319, 199, 5);
        screen.fillBox(10, 20, 30, 40, 1);
        screen.plot(250, 179, 2);
    }
    Screen screen;
};

struct DecodedPng {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

DecodedPng decodePng(const std::string& bytes)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    DecodedPng out;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return out;
    image.format = PNG_FORMAT_RGB;
    out.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr)) {
        out.rgb.clear();
        return out;
    }
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    return out;
}

Rgb decodedColour(const DecodedPng& png, int x, int y)
{
    std::size_t at = static_cast<std::size_t>((y * png.width + x) * 3);
    return Rgb{png.rgb[at], png.rgb[at + 1], png.rgb[at + 2]};
}

TEST_F(PictureFixture, PgmHoldsEveryPixelsColourNumber)
{
    std::string pgm = pgmImage(screen);
    ASSERT_EQ(pgm.size(), kPgmHeader.size() + 320u * 200u);
    EXPECT_EQ(pgm.substr(0, kPgmHeader.size()), kPgmHeader);
    std::string body = pgm.substr(kPgmHeader.size());
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) ASSERT_EQ(body[static_cast<std::size_t>(y * 320 + x)], screen.pixel(x, y));
    EXPECT_EQ(body[1 * 320 + 1], 3);
    EXPECT_EQ(body[20 * 320 + 10], 1);
    EXPECT_EQ(body[179 * 320 + 250], 2);
    EXPECT_EQ(body[0], 0);
}

TEST_F(PictureFixture, PngShowsTheColoursOfTheCurrentPalette)
{
    for (int palette : {0, 1}) {
        screen.setColors(kOmitted, palette);
        DecodedPng png = decodePng(screenPng(screen));
        ASSERT_EQ(png.width, 320);
        ASSERT_EQ(png.height, 200);
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x)
                ASSERT_EQ(decodedColour(png, x, y), screen.displayColour(screen.pixel(x, y))) << x << "," << y;
    }
}

TEST_F(PictureFixture, PngColoursAreThePcColours)
{
    DecodedPng png = decodePng(screenPng(screen));
    ASSERT_EQ(png.width, 320);
    EXPECT_EQ(decodedColour(png, 0, 0), (Rgb{0x00, 0x00, 0xAA}));    // background blue
    EXPECT_EQ(decodedColour(png, 10, 20), (Rgb{0x00, 0xAA, 0x00}));  // green
    EXPECT_EQ(decodedColour(png, 250, 179), (Rgb{0xAA, 0x00, 0x00}));  // red
    EXPECT_EQ(decodedColour(png, 1, 1), (Rgb{0xAA, 0x55, 0x00}));    // brown
}

TEST_F(PictureFixture, PngStartsWithItsSignature)
{
    std::string png = screenPng(screen);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
}

}  // namespace
}  // namespace nalle

namespace nalle {
namespace {

#ifndef NALLE_SANITIZED
// Bytes of memory the process has mapped for its data (what RLIMIT_DATA counts).
long dataBytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmData:")) return std::atol(line.c_str() + 7) * 1024;
    return -1;
}
#endif

// libpng and zlib take their memory with malloc, not new: when that fails inside the
// encoder the run ends as out of memory (exit 3, one line), not as a bad PNG (exit 2).
TEST(PngOutOfMemory, EndsTheRunAsOutOfMemory)
{
#ifdef NALLE_SANITIZED
    GTEST_SKIP() << "the sanitizers take memory their own way and report running out themselves";
#else
    Screen screen;
    screen.setScreenMode(1);
    screen.clearScreen();
    screen.box(1, 1, 319, 199, 5);
    const std::size_t encoded = screenPng(screen).size();
    ASSERT_GT(encoded, 0u);
    ::testing::internal::CaptureStderr();
    pid_t child = fork();
    if (child == 0) {
        endOnOutOfMemory();
        // Room for the encoder's own buffers, taken with new (the pixels and the most a
        // picture's PNG can be, about 190 KB each), and little more: not for zlib's
        // compressor, some 260 KB of malloc.
        const long room = 2 * 200 * 1024 + 32 * 1024;
        rlimit limit{static_cast<rlim_t>(dataBytes() + room), RLIM_INFINITY};
        setrlimit(RLIMIT_DATA, &limit);
        try {
            (void)screenPng(screen);
            _exit(0);
        } catch (...) {
            _exit(2);
        }
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    std::string said = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kExitOutOfMemory) << said;
    EXPECT_EQ(said, "nalle: muisti loppui / out of memory\n");
#endif
}

}  // namespace
}  // namespace nalle
