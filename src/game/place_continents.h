#pragma once

#include <array>
#include <string_view>

#include "place_table.h"

namespace nalle {

// The five parts of the world a teacher names when choosing places.
enum class Continent { Europe, Asia, Americas, Africa, Oceania };

inline constexpr std::array kContinents{Continent::Europe, Continent::Asia, Continent::Americas, Continent::Africa,
                                        Continent::Oceania};

// The continent of a place of the table, by its number 1..62.
Continent continentOf(int place);

// The continent's name in Finnish, lower case, as a teacher writes it: "eurooppa".
std::string_view continentName(Continent continent);

}  // namespace nalle
