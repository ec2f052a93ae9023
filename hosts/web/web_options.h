#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "places/place_choice.h"
#include "text/two_languages.h"

namespace nalle {

// What the page hands the game as its arguments, taken from the page address.
struct WebOptions {
    // --clock HH:MM:SS.hh: the clock starts there and moves only with the game's own pauses
    // and sounds, as in the headless runner, so the same keys pick the same places.
    std::optional<double> clockStart;
    // --places NAMES: the places the games ask, named as the runner's --places names them
    // (kaikki, the regions combined with commas); every place when not given. A recording
    // played on the page brings its own set instead (WebRecording).
    PlaceChoice places;
    // --places harjoittele: the places to practise, made from the games the page keeps in
    // the browser, which the program asks the page for as it starts (web_main.cpp).
    bool practice = false;
};

// A setting the page cannot use; what() is one line that says which and why, in Finnish and
// in English.
class WebOptionsError : public PlayerError {
public:
    using PlayerError::PlayerError;
};

// Throws WebOptionsError, or PlaceChoiceError for a set of places it does not know.
WebOptions parseWebOptions(const std::vector<std::string_view>& arguments);

}  // namespace nalle
