#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "screen.h"

namespace nalle {

// nalle-YYYYMMDD-HHMMSS.png for this local time; "-2", "-3" ... before ".png" when
// a shot of the same second already exists.
std::string screenshotFileName(const std::tm& local, const std::function<bool(const std::string&)>& exists);

// A shot is the picture as the player saw it: 4:3, the screen's pixels taller than wide,
// scaled sharp (SharpScaler) to twice its width and 2.4 times its height.
inline constexpr int kShotWidth = 640;
inline constexpr int kShotHeight = 480;

// The screen in the colours it shows now as a shot: kShotWidth x kShotHeight RGB bytes.
std::vector<std::uint8_t> shotPixels(const Screen& screen);

// Saves the shot into the folder, made if missing, or into the current folder when none is
// given. Returns the file's path, or throws std::runtime_error saying what went wrong.
std::string saveScreenshot(const Screen& screen, const std::filesystem::path& folder = {});

}  // namespace nalle
