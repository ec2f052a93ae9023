#pragma once

#include <string>

#include "reference_run.h"

namespace nalle {

// A reference run's folder: keys.txt (a key script), clock.txt (the start clock, as --clock
// takes it), and what the run is known to show: events.log (as --events writes it),
// text.txt (every step's place and screen text) and screens/NNN.png (every step's screen).
struct ReferenceFolder {
    std::string path;

    std::string keyScript() const;
    int startHundredths() const;
    // Plays the folder's keys from its clock.
    ReferenceRecord play() const;
    // Replaces the known outputs with these.
    void write(const ReferenceRecord& record) const;
    // Compares a run with the known outputs; prints each difference on stderr and writes the
    // actual screen and a diff picture of each differing step into outFolder. True if equal.
    bool check(const ReferenceRecord& record, const std::string& outFolder) const;
    // The known screens as sheets of twelve, NAME-sheet-NN.png in outFolder, for review.
    void writeSheets(const std::string& outFolder) const;
};

}  // namespace nalle
