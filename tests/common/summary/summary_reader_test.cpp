// Summary lines read back to the games they were written from, and what is no summary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "summary/summary_lines.h"
#include "summary/summary_reader.h"
#include "summary_play.h"

namespace nalle {
namespace {

using testing::summariesOf;

TEST(SummaryReader, ReadsBackWhatTheLinesWrote)
{
    // Two games, the odd keys among them: blanks, ESC, ENTER, an extended key, ä and ö.
    const std::vector<GameSummary> games =
        summariesOf("{ENTER}{ENTER}kx {UP}{ENTER}{ESC}1äö1234" "1{ENTER}{ENTER}v12{ESC}", 8 * 3600.0);
    // An ASSERT, because two empty lists would also compare equal below.
    ASSERT_EQ(games.size(), 2u);
    std::string lines;
    for (const GameSummary& game : games) lines += summaryLines(game);
    EXPECT_EQ(readSummaryLines(lines), games);
    // With blank lines and a field of a later version among them.
    std::string other = "\n" + lines + "\n";
    // The searched text is 13 characters long, so the new field lands right behind it, before the
    // comma. find gives the first match, so just the first game's line gets the extra field.
    other.insert(other.find("\"kind\":\"game\"") + 13, ",\"set\":\"kaikki\"");
    EXPECT_EQ(readSummaryLines(other), games);
}

TEST(SummaryReader, KnowsJsonEscapesAndPassesOverUnknownFields)
{
    // The question spells Ö as a JSON escape, while the capital holds the character itself. The
    // surrogate pair d83d, de00 stands for 0x10000 + (0x3D << 10) + 0x200 = U+1F600. The lines
    // also differ in form: the first ends in CR LF, the second has a blank after a comma and no
    // line end. The round has no keys field and the game no ms, and both must still be read.
    const std::string line =
        "{\"kind\":\"round\",\"game\":1,\"round\":1,\"place\":4,\"question\":\"K\\u00d6\\u00d6PENHAMINA\","
        "\"answer\":\"TANSKA\",\"country\":\"TANSKA\",\"capital\":\"K\u00d6\u00d6PENHAMINA\",\"solved\":false,"
        "\"wrong\":\"\\ud83d\\ude00\\\"\\\\\\/\\n\",\"misses\":4,\"later\":true,\"ms\":12}\r\n"
        "{\"kind\":\"game\", \"game\":1,\"mode\":\"K\",\"outcome\":\"lost\",\"rounds\":1,\"words\":0}";
    const std::vector<GameSummary> games = readSummaryLines(line);
    ASSERT_EQ(games.size(), 1u);
    ASSERT_EQ(games[0].rounds.size(), 1u);
    EXPECT_EQ(games[0].rounds[0].question, "KÖÖPENHAMINA");
    EXPECT_EQ(games[0].rounds[0].wrong, "\U0001F600\"\\/\n");
    EXPECT_EQ(games[0].rounds[0].milliseconds, 12);
    EXPECT_EQ(games[0].mode, 'K');
    EXPECT_EQ(games[0].outcome, GameOutcome::Lost);
}

TEST(SummaryReader, RefusesWhatIsNoSummary)
{
    const std::string round =
        "{\"kind\":\"round\",\"game\":1,\"round\":1,\"place\":4,\"question\":\"A\",\"answer\":\"B\",\"country\":\"B\","
        "\"capital\":\"A\",\"solved\":true,\"wrong\":\"\",\"misses\":0}\n";
    const std::string game = "{\"kind\":\"game\",\"game\":1,\"mode\":\"V\",\"outcome\":\"won\"}\n";
    // The unbroken pair must pass first, or the refusals below could have some other cause.
    EXPECT_EQ(readSummaryLines(round + game).size(), 1u);
    // Each entry has one defect: bad syntax, a wrong type, an unknown mode or outcome, a fraction,
    // text after the object, half a surrogate pair, a byte that is no UTF-8, or a place beyond the
    // table's 62.
    const char* broken[] = {
        "not json",
        "{\"kind\":\"game\",\"game\":1,\"mode\":\"V\",\"outcome\":\"won\"",    // cut
        "{\"kind\":\"game\",\"game\":\"1\",\"mode\":\"V\",\"outcome\":\"won\"}",  // a number as text
        "{\"kind\":\"game\",\"game\":1,\"mode\":\"X\",\"outcome\":\"won\"}",
        "{\"kind\":\"game\",\"game\":1,\"mode\":\"V\",\"outcome\":\"draw\"}",
        "{\"kind\":\"game\",\"game\":1.5,\"mode\":\"V\",\"outcome\":\"won\"}",
        "{\"kind\":\"game\",\"game\":1,\"mode\":\"V\",\"outcome\":\"won\"} x",
        "{\"kind\":\"game\",\"game\":1,\"mode\":\"\\ud800\",\"outcome\":\"won\"}",
        "{\"kind\":\"game\",\"game\":1,\"mode\":\"\xff\",\"outcome\":\"won\"}",
        "{\"kind\":\"round\",\"game\":1,\"round\":1,\"place\":99,\"question\":\"A\",\"answer\":\"B\",\"country\":\"B\","
        "\"capital\":\"A\",\"solved\":true,\"wrong\":\"\",\"misses\":0}",
    };
    for (const char* line : broken) {
        SCOPED_TRACE(line);
        // A good game line follows each broken one. The round with place 99 thus has its game and
        // is refused for the place alone, and a good line does not make up for a bad one.
        EXPECT_THROW(readSummaryLines(std::string(line) + "\n" + game), SummaryReadError);
    }
    EXPECT_THROW(readSummaryLines(round), SummaryReadError);  // rounds of no game
}

}  // namespace
}  // namespace nalle
