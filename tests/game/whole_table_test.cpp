// Every place of the table asked once in each mode and answered: the question shown, the
// marker on its map position and the answer revealed letter by letter, as the table has them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "game_session.h"
#include "headless_options.h"
#include "screen_kind.h"

namespace nalle::testing {
namespace {

// One row of the table under test. The clock alone has to settle the first question, because the
// same clock is used in both modes.
struct Place {
    int number;
    const char* country;  // UTF-8
    const char* capital;
    // Centre of the marker in screen pixels. Several places share one point, such as HOLLANTI and
    // BELGIA at 105,28, so the marker check can't tell them apart and the question check has to.
    int x, y;
    const char* clock;  // a start clock whose first round asks this place
};

// The clocks fit the way a start clock leads to a first question and the order of the table. A
// change to either makes cases fail until new clocks are found. LUXEMBURG and BRASILIA have a
// capital of the same name, so their question reads the same in both modes.
const Place kPlaces[] = {
    {1, "SUOMI", "HELSINKI", 115, 20, "15:01:45.88"},
    {2, "RUOTSI", "TUKHOLMA", 110, 20, "12:33:34.48"},
    {3, "NORJA", "OSLO", 107, 20, "20:46:46.97"},
    {4, "TANSKA", "KÖÖPENHAMINA", 105, 25, "22:01:44.74"},
    {5, "ISLANTI", "REYKJAVIK", 96, 18, "15:36:36.56"},
    {6, "PUOLA", "VARSOVA", 110, 25, "03:06:34.21"},
    {7, "VIRO", "TALLINNA", 115, 22, "11:24:36.18"},
    {8, "SAKSA", "BERLIINI", 108, 27, "00:29:29.13"},
    {9, "ENGLANTI", "LONTOO", 100, 25, "06:56:22.26"},
    {10, "HOLLANTI", "AMSTERDAM", 105, 28, "16:16:36.34"},
    {11, "BELGIA", "BRYSSEL", 105, 28, "01:40:53.83"},
    {12, "AUSTRALIA", "CANBERRA", 190, 120, "07:26:03.75"},
    {13, "VENÄJÄ", "MOSKOVA", 120, 25, "02:29:16.38"},
    {14, "RANSKA", "PARIISI", 103, 30, "14:31:46.90"},
    {15, "SKOTLANTI", "EDINBURGH", 98, 23, "21:09:45.50"},
    {16, "IRLANTI", "DUBLIN", 95, 25, "11:18:25.79"},
    {17, "ESPANJA", "MADRID", 98, 38, "09:10:54.97"},
    {18, "PORTUGALI", "LISSABON", 95, 38, "15:03:06.81"},
    {19, "ITALIA", "ROOMA", 108, 38, "22:22:33.10"},
    {20, "ITÄVALTA", "WIEN", 105, 30, "02:19:43.36"},
    {21, "UNKARI", "BUDAPEST", 110, 30, "08:01:14.75"},
    {22, "TSEKKOSLOVAKIA", "PRAHA", 109, 29, "17:57:22.83"},
    {23, "JUGOSLAVIA", "BELGRAD", 113, 34, "07:55:20.13"},
    {24, "BULGARIA", "SOFIA", 115, 35, "21:15:49.59"},
    {25, "ROMANIA", "BUKAREST", 115, 32, "13:17:01.86"},
    {26, "TURKKI", "ANKARA", 120, 40, "05:58:50.79"},
    {27, "LIBANON", "BEIRUT", 120, 45, "17:40:45.55"},
    {28, "SYYRIA", "DAMASKOS", 122, 43, "14:24:40.63"},
    {29, "IRAN", "TEHERAN", 130, 45, "17:45:18.23"},
    {30, "KREIKKA", "ATEENA", 112, 38, "18:24:01.05"},
    {31, "EGYPTI", "KAIRO", 120, 50, "02:11:11.35"},
    {32, "ALGERIA", "ALGER", 105, 45, "13:52:36.23"},
    {33, "SVEITSI", "BERN", 105, 30, "13:27:49.11"},
    {34, "MAROKKO", "RABAT", 95, 45, "18:44:51.73"},
    {35, "IRAK", "BAGDAD", 128, 45, "14:34:04.38"},
    {36, "KIINA", "PEKING", 170, 40, "21:56:19.61"},
    {37, "JAPANI", "TOKIO", 182, 45, "03:33:25.06"},
    {38, "ISRAEL", "JERUSALEM", 120, 45, "06:58:06.42"},
    {39, "CHILE", "SANTIAGO", 50, 110, "01:17:57.26"},
    {40, "PERU", "LIMA", 45, 88, "04:28:54.94"},
    {41, "KANADA", "OTTAWA", 65, 25, "10:11:26.59"},
    {42, "MEKSIKO", "MEXICO", 36, 55, "08:32:58.28"},
    {43, "KUUBA", "HAVANNA", 50, 52, "15:48:31.10"},
    {44, "LIBYA", "TRIPOLI", 109, 46, "19:23:39.48"},
    {45, "AFGANISTAN", "KABUL", 143, 52, "16:41:26.22"},
    {46, "BURMA", "RANGOON", 165, 65, "19:14:15.08"},
    {47, "INDONESIA", "JAKARTA", 170, 90, "17:23:57.02"},
    {48, "FILIPPIINIT", "MANILA", 180, 63, "07:55:39.34"},
    {49, "THAIMAA", "BANGKOK", 168, 68, "10:07:10.78"},
    {50, "TUNISIA", "TUNIS", 105, 44, "10:24:50.34"},
    {51, "VIETNAM", "HANOI", 168, 62, "14:59:43.26"},
    {52, "NEPAL", "KATMANDU", 150, 55, "22:49:27.88"},
    {53, "MADAGASKAR", "TANANARIVO", 128, 102, "03:19:34.87"},
    {54, "JORDANIA", "AMMAN", 121, 44, "01:24:24.58"},
    {55, "ANGOLA", "LUANDA", 105, 90, "05:43:30.57"},
    {56, "BRASILIA", "BRASILIA", 65, 90, "06:24:15.75"},
    {57, "URUGUAY", "MONTEVIDEO", 60, 110, "11:20:19.48"},
    {58, "VENEZUELA", "CARACAS", 55, 63, "02:13:35.14"},
    {59, "NIGARAGUA", "MANAGUA", 40, 60, "18:14:07.34"},
    {60, "SRILANKA", "COLOMBO", 153, 72, "16:24:06.40"},
    {61, "LUXEMBURG", "LUXEMBURG", 105, 30, "17:14:26.86"},
    {62, "MALTA", "VALETTA", 110, 40, "18:11:46.06"},
};

// One test case: a copy of the place and the mode it is asked in. Mode "K" asks the country and
// wants the capital; "V" goes the other way.
struct Asked {
    Place place;
    const char* mode;
    // The mode is turned into a std::string so that == compares the text; on two const char* it
    // would compare addresses.
    std::string question() const { return std::string(mode) == "K" ? place.country : place.capital; }
    std::string answer() const { return std::string(mode) == "K" ? place.capital : place.country; }
};

// GoogleTest finds this by the argument's type and uses it in failure messages, where it would
// otherwise dump the struct's bytes.
void PrintTo(const Asked& asked, std::ostream* os)
{
    *os << "mode " << asked.mode << ", place " << asked.place.number << ": " << asked.question() << " -> "
        << asked.answer() << " at " << asked.place.clock;
}

// Gives 124 cases, the 62 places in mode V and then again in mode K. The mode pointers stay valid
// in the copies because they point at string literals.
std::vector<Asked> everyPlaceInEachMode()
{
    std::vector<Asked> all;
    for (const char* mode : {"V", "K"})
        for (const Place& place : kPlaces) all.push_back({place, mode});
    return all;
}

// "K_04_TANSKA": test names take only letters, digits and underscores.
std::string caseName(const ::testing::TestParamInfo<Asked>& info)
{
    char number[8];
    // Two digits make "_04_", which is five bytes with the terminator, so the buffer has room to
    // spare.
    std::snprintf(number, sizeof number, "_%02d_", info.param.place.number);
    std::string name = std::string(info.param.mode) + number;
    const std::string question = info.param.question();
    // Walks the UTF-8 bytes. Ä and Ö take two bytes each and become one plain letter, so
    // KÖÖPENHAMINA gives KOOPENHAMINA. Another non-ASCII letter in the table would leak its raw
    // bytes into the test name and needs its own branch here. The view points into question, which
    // must outlive the loop.
    for (std::string_view rest = question; !rest.empty();) {
        if (rest.starts_with("Ä") || rest.starts_with("Ö")) {
            name += rest.starts_with("Ä") ? 'A' : 'O';
            rest.remove_prefix(2);
        } else {
            name += rest.front();
            rest.remove_prefix(1);
        }
    }
    return name;
}

int characterCount(std::string_view utf8)
{
    int count = 0;
    // UTF-8 continuation bytes have 10 as their top two bits, so counting the others counts
    // characters: VENÄJÄ is 8 bytes but 6 characters.
    for (char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

class WholeTable : public ::testing::TestWithParam<Asked> {};

// The callback looks at which screen is up and types what that screen wants, noting what it sees
// on the way. The checks come after play returns, so one run can report a wrong question, marker
// and answer together.
TEST_P(WholeTable, FirstRoundAsksThePlaceAndTakesItsAnswer)
{
    const Asked& asked = GetParam();
    const std::string answer = asked.answer();
    // parseClock gives hundredths of a second and the session takes seconds: 15:01:45.88 is
    // 5410588, so 54105.88. The result is dereferenced unchecked, so each clock in the table must
    // be well formed.
    GameSession game(*parseClock(asked.place.clock) / 100.0);
    game.mode = asked.mode;
    std::string question, revealed;
    // Starts false, so a run that never reaches a round fails the marker check.
    bool markerOnPlace = false;
    game.play([&](GameSession& g) {
        switch (screenKind(g)) {
        case ScreenKind::Title: g.type("\r\r"); break;
        case ScreenKind::ModePrompt: g.type(asked.mode); break;
        case ScreenKind::Round: {
            // A filled question means the round has been seen before. Typing nothing more leaves
            // revealed empty, and the last check then fails.
            if (!question.empty()) break;  // the answer's letters did not complete the word
            question = g.question();
            // The marker's rings of radius 5 and 6 cross the row of the place on both sides.
            const Screen& s = g.screen;
            const int x = asked.place.x, y = asked.place.y;
            // Read before the answer is typed, while the question is still on the screen. For
            // SUOMI at 115,20 the pixels are 109, 110, 120 and 121 on row 20.
            markerOnPlace = s.pixel(x - 6, y) == 1 && s.pixel(x - 5, y) == 1 && s.pixel(x + 5, y) == 1 &&
                            s.pixel(x + 6, y) == 1;
            g.type(g.lettersOf(answer));
            break;
        }
        // The length is in characters, not bytes: KÖÖPENHAMINA takes 12 places on the screen
        // although it is 14 bytes long.
        case ScreenKind::ContinuePrompt: revealed = g.textAt(20, 5, characterCount(answer)); break;
        default: break;
        }
    });
    EXPECT_EQ(question, asked.question());
    EXPECT_TRUE(markerOnPlace) << "no marker ring around (" << asked.place.x << "," << asked.place.y << ")";
    EXPECT_EQ(revealed, answer);
}

// GoogleTest needs a different name for each case; the mode letter and the place number in
// caseName see to that.
INSTANTIATE_TEST_SUITE_P(Places, WholeTable, ::testing::ValuesIn(everyPlaceInEachMode()), caseName);

}  // namespace
}  // namespace nalle::testing
