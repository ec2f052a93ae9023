/*
 * Checks the naming, contents and destination of screenshots. The name tests pass in a fixed time
 * and their own answer to whether a file exists, so they need no disk. The others save real files
 * from a temporary current folder, and one reads its file back with libpng to compare it pixel by
 * pixel with shownColours.
 */
#include "screenshot.h"

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include "screen_frame.h"

namespace nalle {
namespace {

std::tm someLocalTime()
{
    // tm counts years from 1900 and months from 0, so month 2 comes out as 03 in the name.
    std::tm t{};
    t.tm_year = 2024 - 1900;
    t.tm_mon = 2;  // March
    t.tm_mday = 7;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 3;
    return t;
}

TEST(ScreenshotName, StampsDateAndTime)
{
    auto none = [](const std::string&) { return false; };
    EXPECT_EQ(screenshotFileName(someLocalTime(), none), "nalle-20240307-090503.png");
}

TEST(ScreenshotName, NeverOverwritesAShotOfTheSameSecond)
{
    // The plain name and number 2 are taken, so the search has to go on to 3; repeats are numbered
    // from 2.
    std::set<std::string> taken{"nalle-20240307-090503.png", "nalle-20240307-090503-2.png"};
    auto exists = [&](const std::string& name) { return taken.count(name) > 0; };
    EXPECT_EQ(screenshotFileName(someLocalTime(), exists), "nalle-20240307-090503-3.png");
}

// On failure the result is empty and width and height keep their values, so a caller starting them
// at 0 can tell from the size.
std::vector<Rgb> readPng(const std::string& path, int& width, int& height)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    image.format = PNG_FORMAT_RGB;
    // PNG_IMAGE_SIZE counts bytes. The rows are read straight into the vector, which relies on Rgb
    // being exactly three bytes in the order red, green, blue.
    std::vector<Rgb> pixels(PNG_IMAGE_SIZE(image) / 3);
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return pixels;
}

// Runs each test in a fresh folder, as the screenshot goes into the current one.
class InTemporaryFolder : public testing::Test {
protected:
    void SetUp() override
    {
        previous_ = std::filesystem::current_path();
        // The process number keeps test programs running at the same time out of each other's
        // folder.
        folder_ = std::filesystem::temp_directory_path() / ("nalle-shot-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
        std::filesystem::current_path(folder_);
    }
    void TearDown() override
    {
        // Leaves the folder before removing it, so that the process is not left standing in a
        // deleted one.
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path folder_;
};

using Screenshot = InTemporaryFolder;

TEST_F(Screenshot, HoldsTheScreenAsItShows)
{
    Screen screen;
    screen.clearScreen();
    screen.setColors(1, 1);
    screen.box(1, 1, 319, 199, 5);
    screen.circle(280, 40, 40, 1);
    screen.locate(3, 2);
    screen.printText("Ä");

    std::string name = saveScreenshot(screen);
    EXPECT_TRUE(name.starts_with("nalle-") && name.ends_with(".png")) << name;
    int width = 0, height = 0;
    std::vector<Rgb> pixels = readPng(name, width, height);
    ASSERT_EQ(width, 640);  // 4:3, as the player saw it
    ASSERT_EQ(height, 480);
    // Every screen pixel is a block two shot pixels wide and 2.4 high; its middle holds
    // the pixel's colour unmixed.
    const std::vector<Rgb> shown = shownColours(screen);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            // The middle of a 2.4 high block is y * 2.4 + 1.2, which is (y * 12 + 6) / 5. Row 1
            // covers 2.4 to 4.8 and gives 18 / 5 = 3, a shot row wholly inside it. The division
            // must drop its fraction before the multiplication by 640.
            const Rgb& middle = pixels[static_cast<std::size_t>((y * 12 + 6) / 5 * 640 + x * 2 + 1)];
            ASSERT_EQ(middle, shown[static_cast<std::size_t>(y * 320 + x)]) << x << "," << y;
        }
}

TEST_F(Screenshot, SecondShotOfTheSameSecondGetsItsOwnFile)
{
    Screen screen;
    std::string first = saveScreenshot(screen);
    std::string second = saveScreenshot(screen);
    EXPECT_NE(first, second);
    EXPECT_TRUE(std::filesystem::exists(first));
    EXPECT_TRUE(std::filesystem::exists(second));
}

TEST_F(Screenshot, GoesIntoTheFolderGivenMadeIfMissing)
{
    Screen screen;
    // Two levels are missing, so the parent has to be made as well.
    std::filesystem::path folder = std::filesystem::current_path() / "Kuvat" / "vuosi";
    std::string path = saveScreenshot(screen, folder);
    EXPECT_EQ(std::filesystem::path(path).parent_path(), folder);
    EXPECT_TRUE(std::filesystem::path(path).filename().string().starts_with("nalle-")) << path;
    EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
}

TEST_F(Screenshot, AFolderThatCannotBeMadeIsTold)
{
    // A plain file now holds the name, so no folder can be made below it. The unnamed stream
    // closes at the end of this statement.
    std::ofstream("Kuvat") << "a file, not a folder";
    try {
        saveScreenshot(Screen(), std::filesystem::current_path() / "Kuvat" / "nalle");
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("Kuvat"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace nalle
