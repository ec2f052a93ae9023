/*
 * Holds the built-in places and copies them into a game's question, answer and map arrays. The
 * table counts from 0 and the game from 1, so row 0 becomes place 1. The mode must be set before
 * loading, because it decides which name of each pair is asked.
 */
#include "place_table.h"

#include "text.h"

namespace nalle {

// The table is built on the first call and lives until the program ends, so the reference stays
// valid.
const PlaceTable& placeTable()
{
    // The row order is the place numbering that the continent table and PlaceSet rely on, so a
    // moved row changes its number. A missing row would still compile and leave an empty record at
    // the end.
    static const PlaceTable table{{
        {"SUOMI", "HELSINKI", 115, 20},
        {"RUOTSI", "TUKHOLMA", 110, 20},
        {"NORJA", "OSLO", 107, 20},
        {"TANSKA", "KÖÖPENHAMINA", 105, 25},
        {"ISLANTI", "REYKJAVIK", 96, 18},
        {"PUOLA", "VARSOVA", 110, 25},
        {"VIRO", "TALLINNA", 115, 22},
        {"SAKSA", "BERLIINI", 108, 27},
        {"ENGLANTI", "LONTOO", 100, 25},
        {"HOLLANTI", "AMSTERDAM", 105, 28},
        {"BELGIA", "BRYSSEL", 105, 28},
        {"AUSTRALIA", "CANBERRA", 190, 120},
        {"VENÄJÄ", "MOSKOVA", 120, 25},
        {"RANSKA", "PARIISI", 103, 30},
        {"SKOTLANTI", "EDINBURGH", 98, 23},
        {"IRLANTI", "DUBLIN", 95, 25},
        {"ESPANJA", "MADRID", 98, 38},
        {"PORTUGALI", "LISSABON", 95, 38},
        {"ITALIA", "ROOMA", 108, 38},
        {"ITÄVALTA", "WIEN", 105, 30},
        {"UNKARI", "BUDAPEST", 110, 30},
        {"TSEKKOSLOVAKIA", "PRAHA", 109, 29},
        {"JUGOSLAVIA", "BELGRAD", 113, 34},
        {"BULGARIA", "SOFIA", 115, 35},
        {"ROMANIA", "BUKAREST", 115, 32},
        {"TURKKI", "ANKARA", 120, 40},
        {"LIBANON", "BEIRUT", 120, 45},
        {"SYYRIA", "DAMASKOS", 122, 43},
        {"IRAN", "TEHERAN", 130, 45},
        {"KREIKKA", "ATEENA", 112, 38},
        {"EGYPTI", "KAIRO", 120, 50},
        {"ALGERIA", "ALGER", 105, 45},
        {"SVEITSI", "BERN", 105, 30},
        {"MAROKKO", "RABAT", 95, 45},
        {"IRAK", "BAGDAD", 128, 45},
        {"KIINA", "PEKING", 170, 40},
        {"JAPANI", "TOKIO", 182, 45},
        {"ISRAEL", "JERUSALEM", 120, 45},
        {"CHILE", "SANTIAGO", 50, 110},
        {"PERU", "LIMA", 45, 88},
        {"KANADA", "OTTAWA", 65, 25},
        {"MEKSIKO", "MEXICO", 36, 55},
        {"KUUBA", "HAVANNA", 50, 52},
        {"LIBYA", "TRIPOLI", 109, 46},
        {"AFGANISTAN", "KABUL", 143, 52},
        {"BURMA", "RANGOON", 165, 65},
        {"INDONESIA", "JAKARTA", 170, 90},
        {"FILIPPIINIT", "MANILA", 180, 63},
        {"THAIMAA", "BANGKOK", 168, 68},
        {"TUNISIA", "TUNIS", 105, 44},
        {"VIETNAM", "HANOI", 168, 62},
        {"NEPAL", "KATMANDU", 150, 55},
        {"MADAGASKAR", "TANANARIVO", 128, 102},
        {"JORDANIA", "AMMAN", 121, 44},
        {"ANGOLA", "LUANDA", 105, 90},
        {"BRASILIA", "BRASILIA", 65, 90},
        {"URUGUAY", "MONTEVIDEO", 60, 110},
        {"VENEZUELA", "CARACAS", 55, 63},
        {"NIGARAGUA", "MANAGUA", 40, 60},
        {"SRILANKA", "COLOMBO", 153, 72},
        {"LUXEMBURG", "LUXEMBURG", 105, 30},
        {"MALTA", "VALETTA", 110, 40},
    }};
    return table;
}

void loadPlaces(GameState& state)
{
    // A small k counts as well; anything else, an empty mode included, asks for the country.
    const bool capitals = upperCase(state.mode) == "K";
    for (int i = 1; i <= static_cast<int>(state.placeCount); ++i) {
        // Indexing is unchecked: readPosition must start at 1 and placeCount stay within 62. The
        // position moves on with each record, so another load needs it set back first.
        const PlaceRecord& record = placeTable()[static_cast<std::size_t>(state.readPosition - 1)];
        ++state.readPosition;
        // Converted before storing, so that a string's size is its number of letters: KÖÖPENHAMINA
        // takes 14 bytes in UTF-8 but 12 here, and the dashes and the completion test count bytes.
        const std::string country = cp437Text(record.country);
        const std::string capital = cp437Text(record.capital);
        state.questions[static_cast<std::size_t>(i)] = capitals ? country : capital;
        state.answers[static_cast<std::size_t>(i)] = capitals ? capital : country;
        state.mapX[static_cast<std::size_t>(i)] = static_cast<float>(record.mapX);
        state.mapY[static_cast<std::size_t>(i)] = static_cast<float>(record.mapY);
    }
}

}  // namespace nalle
