#include "answer_letters.h"

#include <optional>

#include "place_table.h"
#include "text/cp437.h"
#include "text/utf8.h"

namespace nalle {
namespace {

// The key that types a letter of the table's names: a..z for A..Z, and the Latin-1
// capitals (Ä, Ö) as their small letters, which the game takes for them. Nothing for what
// is no letter.
std::optional<char32_t> keyFor(char32_t capital)
{
    if (capital >= U'A' && capital <= U'Z') return capital - U'A' + U'a';
    if (capital >= U'\u00C0' && capital <= U'\u00DE' && capital != U'\u00D7') return capital + 0x20;
    return std::nullopt;
}

}  // namespace

std::string answerLetters()
{
    std::u32string seen;
    for (const PlaceRecord& place : placeTable()) {
        for (std::string_view name : {place.country, place.capital}) {
            for (char32_t character : decodeUtf8(name)) {
                const std::optional<char32_t> key = keyFor(character);
                if (key && seen.find(*key) == std::u32string::npos) seen += *key;
            }
        }
    }
    std::string letters;
    for (char32_t key : seen) appendUtf8(letters, key);
    return letters;
}

}  // namespace nalle
