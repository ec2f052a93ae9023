/*
 * Decides whether the driver SDL chose can show a window, and words the refusal when it cannot. A
 * visible driver passes at once, an invisible one only when it was asked for by name, and an empty
 * driver name is refused whatever was asked. The refusal is built in both languages and joined
 * into one line.
 */
#include "display_check.h"

#include "text/shown_value.h"
#include "text/two_languages.h"

#include <array>

namespace nalle {
namespace {

constexpr std::array<std::string_view, 2> kInvisibleDrivers{"offscreen", "dummy"};

bool isInvisible(std::string_view driver)
{
    for (std::string_view invisible : kInvisibleDrivers)
        if (driver == invisible) return true;
    return false;
}

// SDL_VIDEODRIVER holds one driver name or a comma-separated list of them.
bool isRequested(std::string_view driver, std::string_view requested)
{
    // With "x11,dummy" the first round compares x11 and drops it with its comma, the second
    // compares dummy and stops. Names must match whole; spaces are not trimmed.
    while (!requested.empty()) {
        std::size_t comma = requested.find(',');
        if (requested.substr(0, comma) == driver) return true;
        if (comma == std::string_view::npos) break;
        requested.remove_prefix(comma + 1);
    }
    return false;
}

}  // namespace

std::optional<std::string> displayProblem(std::string_view driver, const char* requestedDrivers,
                                          const char* display)
{
    if (!driver.empty() && !isInvisible(driver)) return std::nullopt;
    if (!driver.empty() && requestedDrivers && isRequested(driver, requestedDrivers)) return std::nullopt;
    // An empty display counts as unset.
    const TwoLanguages why =
        display && *display
            ? TwoLanguages{"näyttöä ", "cannot open the display "} + shownValue(display) +
                  TwoLanguages{" ei voi avata", ""}
            : TwoLanguages{"ei näyttöä, jolle ikkunan voisi avata (DISPLAY puuttuu)",
                           "no display to open a window on (DISPLAY is not set)"};
    return (why + TwoLanguages{"; nalle --headless pelaa ilman näyttöä", "; nalle --headless plays without one"}).line();
}

}  // namespace nalle
