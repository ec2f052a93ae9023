#pragma once

#include <ctime>
#include <functional>
#include <string>

#include "screen.h"

namespace nalle {

// nalle-YYYYMMDD-HHMMSS.png for this local time; "-2", "-3" ... before ".png" when
// a shot of the same second already exists.
std::string screenshotFileName(const std::tm& local, const std::function<bool(const std::string&)>& exists);

// Saves the 320x200 screen in the colours it shows now into the current folder.
// Returns the file's name, or throws std::runtime_error saying what went wrong.
std::string saveScreenshot(const Screen& screen);

}  // namespace nalle
