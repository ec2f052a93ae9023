/*
 * Checks which video drivers are turned down because they would show the player nothing.
 * displayProblem gets the driver in use, the one requested and the display's name, and gives a
 * message or an empty optional. A table covers drivers against requests, and a separate test
 * covers how the message speaks of the display.
 */
#include "display_check.h"

#include <gtest/gtest.h>

#include <ostream>

namespace nalle {
namespace {

struct DriverCase {
    const char* driver;
    const char* requested;  // SDL_VIDEODRIVER, or null when unset
    bool refused;
};

void PrintTo(const DriverCase& c, std::ostream* out)
{
    *out << (*c.driver ? c.driver : "(none)") << " with SDL_VIDEODRIVER " << (c.requested ? c.requested : "unset");
}

class VideoDrivers : public testing::TestWithParam<DriverCase> {};

TEST_P(VideoDrivers, AreRefusedWhenTheyShowNothing)
{
    const DriverCase& c = GetParam();
    std::optional<std::string> problem = displayProblem(c.driver, c.requested, nullptr);
    EXPECT_EQ(problem.has_value(), c.refused) << c.driver << " / " << (c.requested ? c.requested : "unset");
    if (problem) {
        EXPECT_EQ(problem->find('\n'), std::string::npos);
    }
}

// The request is a comma-separated list compared by whole names: "x11,dummy" allows dummy, while
// "dummyx" does not. An empty driver name is refused like a driver without a display.
INSTANTIATE_TEST_SUITE_P(
    Drivers, VideoDrivers,
    testing::Values(DriverCase{"x11", nullptr, false}, DriverCase{"wayland", nullptr, false},
                    DriverCase{"x11", "x11", false}, DriverCase{"kmsdrm", nullptr, false},
                    DriverCase{"offscreen", nullptr, true},   // SDL's silent fall-back with no display
                    DriverCase{"dummy", nullptr, true},
                    DriverCase{"offscreen", "x11", true},
                    DriverCase{"offscreen", "offscreen", false},  // asked for on purpose
                    DriverCase{"dummy", "x11,dummy", false},
                    DriverCase{"dummy", "dummyx", true},
                    DriverCase{"", nullptr, true}));

TEST(DisplayProblem, NamesTheDisplayThatFailed)
{
    // The arrow needs a filled optional, which offscreen without a request gives.
    EXPECT_NE(displayProblem("offscreen", nullptr, ":9")->find("cannot open the display :9"), std::string::npos);
    EXPECT_NE(displayProblem("offscreen", nullptr, nullptr)->find("DISPLAY is not set"), std::string::npos);
    // An empty display name counts as unset.
    EXPECT_NE(displayProblem("offscreen", nullptr, "")->find("DISPLAY is not set"), std::string::npos);
}

}  // namespace
}  // namespace nalle
