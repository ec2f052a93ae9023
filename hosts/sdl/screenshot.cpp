#include "screenshot.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "output_file.h"
#include "screen_png.h"

namespace nalle {

std::string screenshotFileName(const std::tm& local, const std::function<bool(const std::string&)>& exists)
{
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string base = std::string("nalle-") + stamp;
    std::string name = base + ".png";
    for (int copy = 2; exists(name); ++copy) name = base + "-" + std::to_string(copy) + ".png";
    return name;
}

std::string saveScreenshot(const Screen& screen)
{
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    std::string name = screenshotFileName(local, [](const std::string& path) {
        std::error_code ignored;
        return std::filesystem::exists(path, ignored);
    });
    OutputFile(name).commit(screenPng(screen));  // appears whole, never half-written
    return name;
}

}  // namespace nalle
