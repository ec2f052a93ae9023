#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "summary/game_summary.h"

namespace nalle {

// How one place went over the games given: the two measures a teacher reads apart, the
// rounds it was not written and the rounds it was written with wrong letters on the way.
struct PlaceTally {
    int place = 0;  // its number in the place table, 1..62
    std::string country;
    std::string capital;
    int asked = 0;             // rounds that asked it
    int notSolved = 0;         // of those, rounds whose word was not written
    int solvedWithErrors = 0;  // of those, rounds written with at least one wrong letter
    int wrongLetters = 0;      // wrong letters in the rounds it was written
    std::size_t lastAsked = 0; // the order of its last round among all rounds given, from 1

    bool operator==(const PlaceTally&) const = default;
};

// Every place asked in the games (oldest first), in the order of the place table.
std::vector<PlaceTally> tallyPlaces(const std::vector<GameSummary>& games);

// The places not solved, most often first (then the most recently asked first).
std::vector<PlaceTally> placesNotSolved(const std::vector<PlaceTally>& tally);
// The places written with errors, most often first (then the most wrong letters, then the
// most recently asked).
std::vector<PlaceTally> placesSolvedWithErrors(const std::vector<PlaceTally>& tally);

// The tally as one JSON object for the page: {"places":[{...}, ...]}, each place with the
// fields above by the names place, country, capital, asked, not_solved,
// solved_with_errors, wrong_letters, last_asked.
std::string tallyJson(const std::vector<PlaceTally>& tally);

}  // namespace nalle
