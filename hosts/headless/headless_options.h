#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "text/two_languages.h"

namespace nalle {

// A command line the headless runner cannot take; the message says why.
class OptionError : public PlayerError {
public:
    using PlayerError::PlayerError;
};

// What `nalle --headless ...` was asked to do.
struct HeadlessOptions {
    std::optional<std::string> keys;      // --keys SCRIPT
    std::optional<std::string> keysFile;  // --keys-file FILE
    int startHundredths = 0;              // --clock HH:MM:SS.hh, hundredths since midnight
    bool clockGiven = false;
    std::optional<std::string> pixelsPath;
    std::optional<std::string> screenPath;
    std::optional<std::string> textPath;
    std::optional<std::string> eventsPath;
    std::optional<std::string> soundPath;
    std::optional<std::string> summaryPath;
    std::optional<std::string> places;       // --places NAME[,NAME...]: the places the games ask
    std::optional<std::string> historyPath;  // --history DIR: the kept games practice reads
};

// The arguments after the program name. Throws OptionError.
HeadlessOptions parseHeadlessOptions(std::span<const char* const> arguments);

// "HH:MM:SS" or "HH:MM:SS.hh" as hundredths since midnight; nothing if malformed.
std::optional<int> parseClock(std::string_view text);

}  // namespace nalle
