/*
 * Names, draws and saves a screenshot as a PNG file. Saving makes the folder, picks a free name
 * from the local time, and then draws the picture and hands the encoded bytes to the output file.
 * The picture goes from colour numbers to ARGB words, through the sharp scaler, and out as RGB
 * bytes.
 */
#include "screenshot.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "files/output_file.h"
#include "screen_frame.h"
#include "png/screen_png.h"
#include "scaling/sharp_scaler.h"
#include "text/shown_value.h"
#include "text/two_languages.h"

namespace nalle {

std::string screenshotFileName(const std::tm& local, const std::function<bool(const std::string&)>& exists)
{
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string base = std::string("nalle-") + stamp;
    std::string name = base + ".png";
    // The unnumbered name counts as the first, so copies start at 2: with base.png and base-2.png
    // taken, the result is base-3.png.
    for (int copy = 2; exists(name); ++copy) name = base + "-" + std::to_string(copy) + ".png";
    return name;
}

std::vector<std::uint8_t> shotPixels(const Screen& screen)
{
    std::vector<std::uint32_t> frame, scaled;
    shownArgb(screen, frame);
    SharpScaler scaler;
    scaler.resize(kShotWidth, kShotHeight);
    scaler.scale(frame, scaled);
    std::vector<std::uint8_t> rgb;
    rgb.reserve(scaled.size() * 3);
    // The alpha in the top byte is dropped: 0xFF102030 gives the bytes 10, 20, 30 in hex.
    for (std::uint32_t argb : scaled)
        rgb.insert(rgb.end(), {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                               static_cast<std::uint8_t>(argb)});
    return rgb;
}

std::string saveScreenshot(const Screen& screen, const std::filesystem::path& folder)
{
    // An empty folder needs no making, and joined to a name it leaves just the name, which means
    // the current folder.
    if (!folder.empty()) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error)
            throw PlayerError(TwoLanguages{"kansiota ", "cannot make the folder "} + shownValue(folder.string()) +
                              TwoLanguages{" ei voi tehdä: ", ": "} + systemError(error));
    }
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    std::string name = screenshotFileName(local, [&](const std::string& candidate) {
        // A check that fails counts as a free name, so the search ends and any real trouble is
        // left to the writing.
        std::error_code ignored;
        return std::filesystem::exists(folder / candidate, ignored);
    });
    OutputFile file((folder / name).string());
    file.commit(picturePng(kShotWidth, kShotHeight, PngChannels::Rgb, shotPixels(screen)));  // appears whole
    return file.path();
}

}  // namespace nalle
