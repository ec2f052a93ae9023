/*
 * Builds kept games by hand and compares the Finnish text made from them, whole for one mixed set
 * and by phrases for the edge cases. The games go in oldest first and come out newest first,
 * followed by the unsolved places and those solved with errors. Column widths are judged in
 * characters, since the names and headings hold letters of more than one byte.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "summary/results_table.h"

namespace nalle {
namespace {

// The question is the capital and the answer the country whatever the mode of the game, so the
// mode in the table comes from the game and not from its rounds.
RoundSummary round(int place, const char* country, const char* capital, bool solved, int misses)
{
    RoundSummary r;
    r.place = place;
    r.country = country;
    r.capital = capital;
    r.question = capital;
    r.answer = country;
    r.solved = solved;
    r.misses = misses;
    return r;
}

KeptGame game(const char* started, char mode, GameOutcome outcome, std::vector<RoundSummary> rounds)
{
    KeptGame kept{started, {}};
    kept.game.mode = mode;
    kept.game.outcome = outcome;
    kept.game.rounds = std::move(rounds);
    return kept;
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Counts the bytes that do not continue a UTF-8 character: KÖÖPENHAMINA is 14 bytes but 12
// characters.
std::size_t characters(const std::string& utf8)
{
    std::size_t count = 0;
    for (unsigned char c : utf8) count += (c & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

TEST(ResultsTable, TheLastGamesNewestFirstThenThePlacesNotSolvedAndThoseWrittenWithErrors)
{
    const std::vector<KeptGame> games = {
        game("29.12.2026 18:00", 'V', GameOutcome::Lost,
             {round(22, "TSEKKOSLOVAKIA", "PRAHA", true, 2), round(4, "TANSKA", "KÖÖPENHAMINA", false, 5)}),
        game("30.12.2026 09:15", 'K', GameOutcome::Won,
             {round(4, "TANSKA", "KÖÖPENHAMINA", true, 1), round(30, "NEPAL", "KATMANDU", true, 1)}),
        game("30.12.2026 09:30", 'K', GameOutcome::Left, {round(1, "SUOMI", "HELSINKI", true, 0)}),
    };
    // The limit of 2 shortens only the list of games. The oldest game drops out of it, yet the
    // heading counts 3 and TSEKKOSLOVAKIA, asked only in that game, is still among the places.
    // TANSKA shows 1 wrong letter, as the 5 from its unsolved round are left out. NEPAL and TANSKA
    // tie on errors, and NEPAL, asked later, comes first.
    const std::string table = resultsTable(games, 2);
    EXPECT_EQ(table,
              "Viimeiset pelit, uusin ensin (3 peliä tallessa)\n"
              "\n"
              "Alkoi             Kirjoitit      Tulos   Oikein  Vääriä kirjaimia\n"
              "30.12.2026 09:30  pääkaupunkeja  kesken  1/1     0\n"
              "30.12.2026 09:15  pääkaupunkeja  voitto  2/2     2\n"
              "\n"
              "Ratkaisematta jääneet paikat\n"
              "\n"
              "Valtio          Pääkaupunki     Kysytty  Ratkaisematta\n"
              "TANSKA          KÖÖPENHAMINA    2        1\n"
              "\n"
              "Virhein ratkaistut paikat\n"
              "\n"
              "Valtio          Pääkaupunki     Kysytty  Virhein  Vääriä kirjaimia\n"
              "TSEKKOSLOVAKIA  PRAHA           1        1        2\n"
              "NEPAL           KATMANDU        1        1        1\n"
              "TANSKA          KÖÖPENHAMINA    2        1        1\n");
    // Every line has to fit an 80-column screen.
    for (const std::string& line : linesOf(table)) EXPECT_LE(characters(line), 80u) << line;
}

TEST(ResultsTable, SaysWhenThereIsNothingToShow)
{
    // With no games a single sentence replaces the whole table, headings included.
    EXPECT_EQ(resultsTable({}), "Pelejä ei ole vielä tallessa.\n");
    // One clean win leaves both place lists empty, and each then has its own sentence.
    const std::string allSolved = resultsTable({game("30.12.2026 09:30", 'V', GameOutcome::Won,
                                                     {round(1, "SUOMI", "HELSINKI", true, 0)})});
    EXPECT_NE(allSolved.find("(1 peli tallessa)"), std::string::npos) << allSolved;
    EXPECT_NE(allSolved.find("Ei yhtään: jokainen kysytty paikka ratkaistiin.\n"), std::string::npos) << allSolved;
    EXPECT_NE(allSolved.find("Ei yhtään: jokainen ratkaistu paikka kirjoitettiin virheittä.\n"), std::string::npos)
        << allSolved;
}

TEST(ResultsTable, CountsInFinnish)
{
    EXPECT_EQ(countOf(0, "peli", "peliä"), "0 peliä");
    EXPECT_EQ(countOf(1, "peli", "peliä"), "1 peli");
    EXPECT_EQ(countOf(2, "väärä kirjain", "väärää kirjainta"), "2 väärää kirjainta");
    // Only 1 takes the first form. A number that merely ends in 1, such as 21, takes the second,
    // as 0 does.
    EXPECT_EQ(countOf(21, "peli", "peliä"), "21 peliä");
}

}  // namespace
}  // namespace nalle
