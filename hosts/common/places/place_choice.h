#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "place_continents.h"
#include "place_set.h"
#include "recording/key_script.h"
#include "text/two_languages.h"

namespace nalle {

// A set of places that cannot be had as asked; the message is one line, Finnish first.
class PlaceChoiceError : public PlayerError {
public:
    using PlayerError::PlayerError;
};

// The places a play's games ask, and the name they were chosen by.
struct PlaceChoice {
    std::string name;  // empty for every place; "eurooppa,afrikka"; "harjoittele"
    PlaceSet places;

    bool isWholeTable() const { return name.empty(); }
    // What a recording keeps of it: nothing for every place, so such a recording is written
    // as it always was.
    std::optional<RecordedPlaces> recorded() const;
};

// What a --places (--paikat) value asks for. Regions and "kaikki" combine with commas;
// the English names (all, europe, asia, americas, africa, oceania, practice) are taken too.
struct PlacesRequest {
    enum class Kind { WholeTable, Regions, Practice };
    Kind kind = Kind::WholeTable;
    std::vector<Continent> regions;  // Kind::Regions: each once, in the order of kContinents
};

inline constexpr std::string_view kPracticeName = "harjoittele";

// Throws PlaceChoiceError for a name it does not know or practice mixed with regions.
PlacesRequest readPlacesRequest(std::string_view value);

// The places of the regions, topped up to a whole game when they are fewer: the places
// nearest on the world map to any of them, nearest first, ties in table order (Africa's
// seven and LIBANON and ISRAEL; Oceania's one and the eight nearest in Asia and Africa).
PlaceChoice regionChoice(std::span<const Continent> regions);

// The places a recording keeps, as the play had them. Throws PlaceChoiceError for
// numbers outside the table or too few for a whole game.
PlaceChoice recordedChoice(const RecordedPlaces& recorded);

// The places a script's games ask when nothing else is said: a recording's set, else
// every place. Throws PlaceChoiceError as recordedChoice does.
PlaceChoice scriptChoice(const KeyScript& script);

// The names a player may give, for the help texts: "kaikki, eurooppa, ..., harjoittele".
std::string placesChoiceNames();

}  // namespace nalle
