// Facts of the game's screens, timing and sound, each checked as the game states it, so
// that none of them rests on the whole-game reference runs alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_session.h"
#include "screen_kind.h"

namespace nalle::testing {
namespace {

constexpr double kLimaClock = 4 * 3600 + 28 * 60 + 54.94;  // the first round asks LIMA, at (45,88)

// The host's event lines from `from` on, without their times: "delay 50", "tone 37 1"...
std::vector<std::string> eventsSince(const GameSession& s, std::size_t from)
{
    std::vector<std::string> out;
    const auto& events = s.host.events();
    for (std::size_t i = from; i < events.size(); ++i) {
        std::string line = events[i];
        if (!line.empty() && line.back() == '\n') line.pop_back();
        out.push_back(line.substr(line.find(' ') + 1));
    }
    return out;
}

std::vector<std::string> repeated(const std::vector<std::string>& lines, int times)
{
    std::vector<std::string> out;
    for (int i = 0; i < times; ++i) out.insert(out.end(), lines.begin(), lines.end());
    return out;
}

int length(const GameSession& s, float GameState::*field) { return static_cast<int>(s.game.state().*field); }

// --- The start ---

TEST(StatedFacts, InstructionTextStandsOnItsRows)
{
    const struct {
        int row;
        const char* text;  // the whole row of 40 cells
    } rows[] = {
        {1, " T O R M A K E  J A  R I M P A L O O T  "},
        {2, ""},
        {3, ""},
        {4, "Pelissä sinun  on  kirjoitettava annetun"},
        {5, "valtion  pääkaupunki, tai  valtio, jossa"},
        {6, "kaupunki sijaitsee.  Kaikki sanasta löy-"},
        {7, "tyvät samat  kirjaimet  tulevat näkyviin"},
        {8, "yhdellä   painalluksella.  Nalle  nousee"},
        {9, "ylöspäin  aina  oikeasta   vastauksesta."},
        {10, "Seitsemän virhettä lopettaa pelin."},
        {11, ""},
        {12, ""},
        {13, "Tehtävä jatkuu <ENTER> -näppäimestä."},
        {14, ""},
    };
    GameSession s;
    bool seen = false;
    s.play([&](GameSession& g) {
        if (screenKind(g) == ScreenKind::Title) g.type("\r");
        if (screenKind(g) != ScreenKind::Instructions || seen) return;
        seen = true;
        for (const auto& r : rows) {
            std::string expected = r.text;
            std::string shown = g.row(r.row);
            while (!shown.empty() && shown.back() == ' ') shown.pop_back();
            while (!expected.empty() && expected.back() == ' ') expected.pop_back();
            EXPECT_EQ(shown, expected) << "row " << r.row;
        }
    });
    EXPECT_TRUE(seen);
}

// Between ENTER at the title and the instructions: fifteen pauses of 50 counts while the
// bear climbs, and nothing else to hear or wait for.
TEST(StatedFacts, TheIntroClimbPausesFifteenTimes)
{
    GameSession s;
    std::size_t atTitle = 0;
    std::vector<std::string> intro;
    s.play([&](GameSession& g) {
        if (screenKind(g) == ScreenKind::Title) {
            atTitle = g.host.events().size();
            g.type("\r");
        } else if (screenKind(g) == ScreenKind::Instructions && intro.empty()) {
            intro = eventsSince(g, atTitle);
        }
    });
    EXPECT_EQ(intro, repeated({"delay 50"}, 15));
}

// --- A round ---

// After every completed word the bear, hanging from its balloon, is one step of 8 pixels
// higher: the sprite saved from the title, (212,127)-(265,191), stands with its top edge at
// 119 - 8k after word k, at x 211. (Its top 8 rows are put over what was there; the crown
// and the honey stand from x 240 on.)
TEST(StatedFacts, TheBearClimbsEightPixelsAWord)
{
    GameSession s;
    std::vector<std::vector<int>> sprite;  // [row][column] of the title's bear
    int words = 0;
    s.play([&](GameSession& g) {
        switch (screenKind(g)) {
        case ScreenKind::Title:
            for (int y = 127; y <= 191; ++y) {
                sprite.emplace_back();
                for (int x = 212; x <= 265; ++x) sprite.back().push_back(g.screen.pixel(x, y));
            }
            g.type("\r\r");
            break;
        case ScreenKind::ModePrompt: g.type("v"); break;
        case ScreenKind::Round: g.type(g.lettersOf(g.answerFor(g.question()))); break;
        case ScreenKind::ContinuePrompt: {
            ++words;
            const int top = 119 - 8 * words;
            EXPECT_EQ(g.game.state().bearY, static_cast<float>(127 - 8 * words));
            int differing = 0;
            for (int row = 8; row < 65; ++row)
                for (int column = 0; column < 29; ++column)
                    differing += g.screen.pixel(211 + column, top + row) != sprite[row][column] ? 1 : 0;
            EXPECT_EQ(differing, 0) << "after word " << words;
            if (words < 9) g.type("1");
            break;
        }
        default: break;
        }
    });
    EXPECT_EQ(words, 9);
}

// The question in a frame (28,133)-(8q+34,146), the dashes in a second one
// (28,149)-(8a+36,165), both in colour 1; one dash a letter of the answer on row 21 from
// column 5, drawn as text is, in colour 3 on 0, and none more.
TEST(StatedFacts, TheQuestionAndTheDashesHaveTheirFrames)
{
    GameSession s;
    int rounds = 0;
    s.play([&](GameSession& g) {
        switch (screenKind(g)) {
        case ScreenKind::Title: g.type("\r\r"); break;
        case ScreenKind::ModePrompt: g.type("v"); break;
        case ScreenKind::Round: {
            ++rounds;
            const int q = length(g, &GameState::questionLen);
            const int a = length(g, &GameState::answerLen);
            SCOPED_TRACE(g.question());
            const int qRight = 8 * q + 34, aRight = 8 * a + 36;
            for (int x = 28; x <= qRight; ++x) EXPECT_EQ(g.screen.pixel(x, 133) * 10 + g.screen.pixel(x, 146), 11) << x;
            for (int y = 133; y <= 146; ++y) EXPECT_EQ(g.screen.pixel(28, y) * 10 + g.screen.pixel(qRight, y), 11) << y;
            for (int x = 28; x <= aRight; ++x) EXPECT_EQ(g.screen.pixel(x, 149) * 10 + g.screen.pixel(x, 165), 11) << x;
            for (int y = 149; y <= 165; ++y) EXPECT_EQ(g.screen.pixel(28, y) * 10 + g.screen.pixel(aRight, y), 11) << y;
            EXPECT_EQ(g.screen.pixel(qRight + 1, 140), 0);
            EXPECT_EQ(g.screen.pixel(aRight + 1, 157), 0);
            // Row 21 is y 160 to 167; the frame's bottom edge runs through it at y 165.
            auto cell = [&](int column) {
                std::string pixels;
                for (int y = 160; y < 168; ++y)
                    for (int x = 8 * (column - 1); x < 8 * column; ++x)
                        if (y != 165) pixels += static_cast<char>('0' + g.screen.pixel(x, y));
                return pixels;
            };
            const std::string dash = cell(5);
            EXPECT_NE(dash.find('3'), std::string::npos) << dash;
            EXPECT_EQ(dash.find_first_not_of("03"), std::string::npos) << dash;
            for (int column = 6; column <= 4 + a; ++column) EXPECT_EQ(cell(column), dash) << column;
            EXPECT_EQ(cell(5 + a).find('3'), std::string::npos) << "a dash too many";
            if (rounds < 4) g.type(g.lettersOf(g.answerFor(g.question())));
            break;
        }
        case ScreenKind::ContinuePrompt: g.type("1"); break;
        default: break;
        }
    });
    EXPECT_EQ(rounds, 4);
}

// What each new wrong letter of a game draws and sounds: the tone of the wrong letter,
// then its stage (2 a wavy mouth, 3 a zigzag mouth, 4 the brows and two tones, 5 the 28
// bees with a tone each, 6 the red bear, 7 the burst and the falling tune).
TEST(StatedFacts, EachWrongLetterDrawsItsStage)
{
    const struct {
        int errors;
        int sounds;  // tones after the key, the wrong letter's own included
        int x, y;    // a pixel the stage changes
        int before, after;
    } stages[] = {
        {1, 1, 209, 31, 0, 0},    // nothing drawn: the smile stays
        {2, 1, 209, 31, 0, 3},    // the smile erased in the sun's colour...
        {3, 1, 203, 22, 0, 3},    // ...the wavy mouth erased, the zigzag drawn
        {4, 3, 202, 10, 3, 0},    // the left brow
        {5, 29, 264, 104, 0, 2},  // the last bee's right edge
        {6, 1, 250, 162, 3, 2},   // the bear's head, red
    };
    GameSession s(kLimaClock);
    int typed = 0;
    std::size_t before = 0;
    int pixelBefore = -1;
    std::vector<std::string> burst;
    s.play([&](GameSession& g) {
        const ScreenKind kind = screenKind(g);
        if (kind == ScreenKind::Title && typed == 0) g.type("\r\r");
        if (kind == ScreenKind::ModePrompt) g.type("v");
        if (kind == ScreenKind::Lost && burst.empty()) burst = eventsSince(g, before);
        if (kind != ScreenKind::Round) return;
        if (typed > 0) {
            const auto& stage = stages[typed - 1];
            SCOPED_TRACE("errors " + std::to_string(stage.errors));
            EXPECT_EQ(g.game.state().errors, static_cast<float>(stage.errors));
            EXPECT_EQ(eventsSince(g, before), repeated({"tone 37 1"}, stage.sounds));
            EXPECT_EQ(pixelBefore, stage.before);
            EXPECT_EQ(g.screen.pixel(stage.x, stage.y), stage.after);
        }
        if (typed == 7) return;
        before = g.host.events().size();
        if (typed < 6) pixelBefore = g.screen.pixel(stages[typed].x, stages[typed].y);
        g.type(std::string(1, static_cast<char>('1' + typed)));
        ++typed;
    });
    EXPECT_EQ(typed, 7);
    // The seventh: its tone, the balloon bursting to the falling tune, the pause before the
    // end prompt.
    EXPECT_EQ(burst, (std::vector<std::string>{"tone 37 1", "tune O1AGFEDC", "delay 501"}));
}

// --- The ends ---

// The burst picture: three boxes, colour 1 over the whole screen, 2 from (40,40) to
// (280,160), 3 from (70,70) to (255,130); its two lines on rows 10 and 11 from column 11;
// the answer boxed in colour 3 at (24,93)-(8a+40,107), on row 13 from column 5.
TEST(StatedFacts, TheBurstPictureHasItsBoxesAndRows)
{
    GameSession s(kLimaClock);
    bool lost = false;
    s.play([&](GameSession& g) {
        switch (screenKind(g)) {
        case ScreenKind::Title:
            if (!lost) g.type("\r\r");
            break;
        case ScreenKind::ModePrompt: g.type("v"); break;
        case ScreenKind::Round: g.type("1234567"); break;
        case ScreenKind::Lost: {
            if (lost) break;
            lost = true;
            EXPECT_EQ(g.textAt(10, 11, 21), "PALLO PUHKESI JA NAL-");
            EXPECT_EQ(g.textAt(11, 11, 21), "   LE SAI PISTOJA!   ");
            EXPECT_EQ(g.textAt(13, 5, 4), "PERU");
            const int a = length(g, &GameState::answerLen);
            const struct {
                int x, y, colour;
            } pixels[] = {{0, 0, 0},     {1, 1, 1},     {319, 199, 1},  {39, 60, 1},  {40, 40, 2},
                          {280, 160, 2}, {281, 100, 1}, {69, 100, 2},   {70, 70, 3},  {255, 130, 3},
                          {256, 100, 2}, {200, 131, 2}, {24, 93, 3},    {24, 107, 3}, {8 * a + 40, 93, 3},
                          {8 * a + 40, 107, 3}};
            for (const auto& p : pixels) EXPECT_EQ(g.screen.pixel(p.x, p.y), p.colour) << p.x << "," << p.y;
            g.type("\x1b");
            break;
        }
        default: break;
        }
    });
    EXPECT_TRUE(lost);
}

// The win: ten flashes of palette 1 and back, each shown for 300 counts, then the honey
// picture (boxes of colour 1, 2 from (50,40) to (270,160), 3 from (70,70) to (240,130),
// over the screen as it was: its top row and left column stay) with its line on row 11
// from column 10, and the rising tune.
TEST(StatedFacts, TheHoneyComesAfterTenFlashes)
{
    GameSession s;
    s.host.watchColours(s.screen);
    int words = 0;
    std::size_t atLastWord = 0;
    bool won = false;
    s.play([&](GameSession& g) {
        switch (screenKind(g)) {
        case ScreenKind::Title:
            if (!won) g.type("\r\r");
            break;
        case ScreenKind::ModePrompt: g.type("v"); break;
        case ScreenKind::Round: g.type(g.lettersOf(g.answerFor(g.question()))); break;
        case ScreenKind::ContinuePrompt:
            if (++words == 9) atLastWord = g.host.events().size();
            g.type("1");
            break;
        case ScreenKind::Won: {
            if (won) break;
            won = true;
            std::vector<std::string> expected = repeated({"colors 1 1", "delay 300", "colors 1 0", "delay 300"}, 10);
            expected.push_back("tune O3CDEFGAC");
            EXPECT_EQ(eventsSince(g, atLastWord), expected);
            EXPECT_EQ(g.textAt(11, 10, 21), " Nalle sai hunajansa!");
            const struct {
                int x, y, colour;
            } pixels[] = {{1, 1, 1},     {319, 199, 1}, {49, 100, 1}, {50, 40, 2},  {270, 160, 2},
                          {271, 100, 1}, {69, 100, 2},  {70, 70, 3},  {240, 130, 3}, {241, 100, 2},
                          {100, 131, 2}, {100, 39, 1}};
            for (const auto& p : pixels) EXPECT_EQ(g.screen.pixel(p.x, p.y), p.colour) << p.x << "," << p.y;
            // The round's frame, colour 3, is not covered at the top row and the left column.
            EXPECT_EQ(g.screen.pixel(100, 0), 0);
            EXPECT_EQ(g.screen.pixel(0, 100), 0);
            g.type("\x1b");
            break;
        }
        default: break;
        }
    });
    EXPECT_TRUE(won);
}

}  // namespace
}  // namespace nalle::testing
