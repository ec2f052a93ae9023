/*
 * Turns what a player typed, or what a recording kept, into the set of places a play asks.
 * readPlacesRequest only sorts the names into a request; regionChoice then builds the set for
 * regions and fills it up through toppedUp. recordedChoice takes numbers as they were kept and
 * refuses a set that is too small instead of filling it up. Failures leave as PlaceChoiceError
 * with a text in both languages.
 */
#include "places/place_choice.h"

#include <algorithm>
#include <array>
#include <utility>

#include "text/shown_value.h"

namespace nalle {
namespace {

struct RegionName {
    std::string_view english;
    Continent continent;
};

constexpr std::array kEnglishNames{
    RegionName{"europe", Continent::Europe},   RegionName{"asia", Continent::Asia},
    RegionName{"americas", Continent::Americas}, RegionName{"africa", Continent::Africa},
    RegionName{"oceania", Continent::Oceania},
};

// The names from continentName are tried before the English ones. The match is exact, so capitals
// and spaces count.
std::optional<Continent> regionNamed(std::string_view name)
{
    for (Continent continent : kContinents)
        if (continentName(continent) == name) return continent;
    for (const RegionName& region : kEnglishNames)
        if (region.english == name) return region.continent;
    return std::nullopt;
}

// Quotes the whole value, not only the part that was not known.
[[noreturn]] void unknownName(std::string_view value)
{
    const std::string quoted = "'" + shownValue(value) + "'";
    throw PlaceChoiceError(TwoLanguages{"tuntematon paikkajoukko ", "unknown set of places "} + quoted +
                           TwoLanguages{": valitse ", ": choose "} + placesChoiceNames() +
                           TwoLanguages{" (alueita pilkuin: eurooppa,aasia)", " (regions with commas: eurooppa,aasia)"});
}

// Enough for comparing, so no root is taken: 3 across and 4 down gives 25.
int squaredDistance(const PlaceRecord& a, const PlaceRecord& b)
{
    const int dx = a.mapX - b.mapX;
    const int dy = a.mapY - b.mapY;
    return dx * dx + dy * dy;
}

// Places are numbered from 1, the table from 0, so the number must be checked before it comes
// here.
const PlaceRecord& record(int place) { return placeTable()[static_cast<std::size_t>(place - 1)]; }

// The set grown to a whole game by the places nearest to the ones chosen.
PlaceSet toppedUp(PlaceSet places)
{
    // Listed once, before anything is added, so distances are measured to the places first chosen
    // and never to ones topped up.
    const std::vector<int> chosen = places.numbers();
    std::vector<std::pair<int, int>> others;  // distance to the nearest chosen place, place
    for (int place = 1; place <= kPlaceCount; ++place) {
        if (places.contains(place)) continue;
        // Larger than the map distances it is compared with. If nothing was chosen, every place
        // keeps it and the set fills in table order.
        int nearest = 1 << 30;
        for (int near : chosen) nearest = std::min(nearest, squaredDistance(record(place), record(near)));
        others.emplace_back(nearest, place);
    }
    // Pairs compare by distance and then by place number: (25, 12) comes before (25, 30), and both
    // before (36, 2).
    std::sort(others.begin(), others.end());
    for (std::size_t i = 0; places.size() < kPlacesInWholeGame && i < others.size(); ++i) places.add(others[i].second);
    return places;
}

}  // namespace

std::optional<RecordedPlaces> PlaceChoice::recorded() const
{
    if (isWholeTable()) return std::nullopt;
    return RecordedPlaces{name, places.numbers()};
}

PlacesRequest readPlacesRequest(std::string_view value)
{
    PlacesRequest request;
    std::vector<bool> named(kContinents.size(), false);
    bool wholeTable = false;
    bool practice = false;
    std::size_t parts = 0;
    std::size_t at = 0;
    while (true) {
        // With no comma left, find gives npos, which min cuts to the length, and that ends the
        // loop. A comma at the very end leaves one more part, an empty one, to be looked up.
        const std::size_t comma = std::min(value.find(',', at), value.size());
        const std::string_view name = value.substr(at, comma - at);
        ++parts;
        if (name == "kaikki" || name == "all") {
            wholeTable = true;
        } else if (name == kPracticeName || name == "practice") {
            practice = true;
        } else if (std::optional<Continent> continent = regionNamed(name)) {
            // A flag for each continent, so a region named twice or in both languages counts once.
            // The continent's own value is the index and must stay below the size of kContinents.
            named[static_cast<std::size_t>(*continent)] = true;
        } else {
            unknownName(value);
        }
        if (comma == value.size()) break;
        at = comma + 1;
    }
    // Counts parts, not kinds, so practice given twice is refused too. An unknown name anywhere in
    // the value is reported before this.
    if (practice && parts > 1)
        throw PlaceChoiceError(TwoLanguages{"harjoittele käy vain yksin, ei alueiden kanssa: '",
                                            "harjoittele goes alone, not with regions: '"} +
                               shownValue(value) + "'");
    if (practice) {
        request.kind = PlacesRequest::Kind::Practice;
        return request;
    }
    // The whole table wins over regions named beside it: "kaikki,aasia" returns the request as it
    // began, with no regions.
    if (wholeTable) return request;
    request.kind = PlacesRequest::Kind::Regions;
    for (Continent continent : kContinents)
        if (named[static_cast<std::size_t>(continent)]) request.regions.push_back(continent);
    return request;
}

PlaceChoice regionChoice(std::span<const Continent> regions)
{
    PlaceChoice choice;
    PlaceSet places = PlaceSet::none();
    // Walks kContinents and not the argument, so the same regions give the same name in whatever
    // order, or however often, they were passed.
    for (Continent continent : kContinents) {
        if (std::find(regions.begin(), regions.end(), continent) == regions.end()) continue;
        if (!choice.name.empty()) choice.name += ',';
        choice.name += continentName(continent);
        for (int place = 1; place <= kPlaceCount; ++place)
            if (continentOf(place) == continent) places.add(place);
    }
    choice.places = toppedUp(places);
    // The empty name is what isWholeTable tests, and it makes recorded() keep nothing.
    if (choice.places.isWholeTable()) choice.name.clear();  // every region: the whole table
    return choice;
}

PlaceChoice recordedChoice(const RecordedPlaces& recorded)
{
    // Checked before the set is built, since the lookups in the table take a number from 1 to
    // kPlaceCount for granted.
    for (int place : recorded.numbers)
        if (place < 1 || place > kPlaceCount)
            throw PlaceChoiceError(TwoLanguages{"tallenne: paikkaa ", "recording: place "} + std::to_string(place) +
                                   TwoLanguages{" ei ole " + std::to_string(kPlaceCount) + " paikan taulukossa",
                                                " is not in the table of " + std::to_string(kPlaceCount)});
    // The name is kept as recorded and not compared with the places.
    PlaceChoice choice{recorded.name, PlaceSet::of(recorded.numbers)};
    if (choice.places.size() < kPlacesInWholeGame)
        throw PlaceChoiceError(TwoLanguages{"tallenne: ", "recording: "} + std::to_string(choice.places.size()) +
                               TwoLanguages{" paikkaa on liian vähän kokonaiseen " +
                                                std::to_string(kPlacesInWholeGame) + " paikan peliin",
                                            " places are too few for a whole game of " +
                                                std::to_string(kPlacesInWholeGame)});
    return choice;
}

PlaceChoice scriptChoice(const KeyScript& script)
{
    // Both the recording and its places may be absent; the default choice has an empty name, which
    // stands for every place.
    if (script.recording && script.recording->places) return recordedChoice(*script.recording->places);
    return {};
}

std::string placesChoiceNames()
{
    std::string names = "kaikki";
    for (Continent continent : kContinents) names += ", " + std::string(continentName(continent));
    return names + ", " + std::string(kPracticeName);
}

}  // namespace nalle
