#pragma once

#include <array>
#include <string>
#include <vector>

#include "screen.h"

namespace nalle {

// One screen a player saw during a reference run: the first moment the game handed over to
// the host (a wait, pause, sound or exit) with pixels or colours unlike the step before.
struct ReferenceStep {
    std::string where;  // "waiting for key 3", "delay 50 (events line 12)", ...
    Screen::Pixels pixels{};
    std::array<Rgb, 4> colours{};  // colour numbers 0..3 as shown then
    std::string text;              // the screen read back as the runner's --text writes it
};

// What a reference run did: the runner's whole events log and every screen it showed.
struct ReferenceRecord {
    std::vector<std::string> events;
    std::vector<ReferenceStep> steps;
    int exitCode = 0;
};

// Plays the game from program start on the headless host, as `nalle --headless --keys-file
// KEYS --clock CLOCK` does. Throws KeyScriptError for a bad script.
ReferenceRecord playReference(const std::string& keyScript, int startHundredths);

}  // namespace nalle
