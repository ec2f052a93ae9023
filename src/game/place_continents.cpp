#include "place_continents.h"

namespace nalle {
namespace {

constexpr Continent E = Continent::Europe;
constexpr Continent As = Continent::Asia;
constexpr Continent Am = Continent::Americas;
constexpr Continent Af = Continent::Africa;
constexpr Continent O = Continent::Oceania;

// Beside the place table, row for row: ten places a line, 1..62. Russia goes with Europe
// (its capital is there), Turkey with Asia (so is its capital).
constexpr std::array<Continent, kPlaceCount> kContinentOfPlace{
    E,  E,  E,  E,  E,  E,  E,  E,  E,  E,   //  1 SUOMI .. 10 HOLLANTI
    E,  O,  E,  E,  E,  E,  E,  E,  E,  E,   // 11 BELGIA .. 20 ITÄVALTA
    E,  E,  E,  E,  E,  As, As, As, As, E,   // 21 UNKARI .. 30 KREIKKA
    Af, Af, E,  Af, As, As, As, As, Am, Am,  // 31 EGYPTI .. 40 PERU
    Am, Am, Am, Af, As, As, As, As, As, Af,  // 41 KANADA .. 50 TUNISIA
    As, As, Af, As, Af, Am, Am, Am, Am, As,  // 51 VIETNAM .. 60 SRILANKA
    E,  E,                                   // 61 LUXEMBURG, 62 MALTA
};

}  // namespace

Continent continentOf(int place)
{
    return kContinentOfPlace.at(static_cast<std::size_t>(place - 1));
}

std::string_view continentName(Continent continent)
{
    switch (continent) {
    case Continent::Europe: return "eurooppa";
    case Continent::Asia: return "aasia";
    case Continent::Americas: return "amerikka";
    case Continent::Africa: return "afrikka";
    case Continent::Oceania: return "oseania";
    }
    return {};
}

}  // namespace nalle
