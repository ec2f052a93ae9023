/*
 * Plays rounds through GameSession and checks what carries over between rounds and games: used
 * places, the error count and the wrong letters shown. Each callback runs when the game wants
 * keys, looks at the screen or a step counter, and types the next keys. Results are gathered in
 * locals captured by reference and mostly checked after play returns. The last test plays twice
 * from one start clock, first to learn the answer and then to type it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game_session.h"
#include "screen_kind.h"

namespace nalle::testing {
namespace {

// A used place is recognised by its emptied answer. Counting starts at 1 because slot 0 is empty
// from the start and would add one to every result.
int countUsed(const GameState& state)
{
    int used = 0;
    for (int i = 1; i <= 62; ++i) used += state.answers[static_cast<std::size_t>(i)].empty() ? 1 : 0;
    return used;
}

TEST(Rounds, NineWordsWinTheHoneyAndANewGameStartsAfresh)
{
    GameSession s;
    std::vector<std::string> asked;
    int continuePrompts = 0;
    int wins = 0;
    bool secondGameFull = false;
    s.play([&](GameSession& g) {
        switch (screenKind(g)) {
        case ScreenKind::Title: g.type("\r\r"); break;
        // The second game picks the other mode, so finding "K" in the state later proves that the
        // prompt was really asked again and its reply taken.
        case ScreenKind::ModePrompt: g.type(wins == 0 ? "v" : "K"); break;
        case ScreenKind::Round:
            if (wins == 1) {  // the second game: all places back, mode asked again
                secondGameFull = countUsed(g.game.state()) == 0 && g.game.state().mode == "K";
                // Leaving without typing keeps the second game at its first round, so neither the
                // asked list nor the prompt count grows past the first game.
                break;
            }
            asked.push_back(g.question());
            g.type(g.lettersOf(g.answerFor(g.question())));
            break;
        case ScreenKind::ContinuePrompt:
            ++continuePrompts;
            // A completed place is not yet cleared at its own prompt: the first prompt sees 0 used
            // places, the second 1 and the ninth 8.
            EXPECT_EQ(countUsed(g.game.state()), continuePrompts - 1);
            // The prompt also follows the ninth word, so this key is needed once more before the
            // winning screen appears, which is why nine prompts are expected.
            g.type("1");
            break;
        case ScreenKind::Won:
            ++wins;
            g.type("1");
            break;
        default: ADD_FAILURE() << "unexpected screen:\n" << g.row(1); break;
        }
    });
    EXPECT_EQ(asked.size(), 9u);
    EXPECT_EQ(std::set<std::string>(asked.begin(), asked.end()).size(), 9u) << "a place was asked twice";
    EXPECT_EQ(continuePrompts, 9);
    EXPECT_EQ(wins, 1);
    EXPECT_TRUE(secondGameFull);
}

// Errors add up across rounds while the row of wrong letters starts again. Round one costs 3 and
// is still completed; round two adds 1 for "4", nothing for "44" and 3 for "567", which makes 7.
TEST(Rounds, SevenWrongLettersOverTwoRoundsBurstTheBalloon)
{
    GameSession s;
    int round = 0;
    std::string lostAnswer;
    bool lost = false;
    s.play([&](GameSession& g) {
        switch (screenKind(g)) {
        case ScreenKind::Title:
            // After the loss the title gets no keys, so the session rests there and the checks
            // below can see the new game's cleared error count.
            if (!lost) g.type("\r\r");
            break;
        case ScreenKind::ModePrompt: g.type("v"); break;
        case ScreenKind::Round: {
            ++round;
            const std::string answer = g.answerFor(g.question());
            if (round == 1) {
                g.type("123");  // three wrong letters, then the word
                g.type(g.lettersOf(answer));
            } else if (round == 2) {
                lostAnswer = answer;
                g.type("4");
                g.type("44");  // repeated: costs nothing
                g.type("567");
            }
            break;
        }
        case ScreenKind::ContinuePrompt: g.type("1"); break;
        case ScreenKind::Lost:
            if (!lost) {
                lost = true;
                EXPECT_EQ(g.game.state().errors, 7);
                // Only the second round's letters are listed, each once, although the error count
                // includes the three from the first round.
                EXPECT_EQ(g.textAt(22, 11, 4), "4567");
                EXPECT_EQ(g.textAt(13, 5, static_cast<int>(lostAnswer.size())), lostAnswer);
                g.type("x1");  // x is ignored, 1 starts a new game
            }
            break;
        default: break;
        }
    });
    EXPECT_TRUE(lost);
    EXPECT_EQ(round, 2);
    EXPECT_EQ(screenKind(s), ScreenKind::Title);
    EXPECT_EQ(s.game.state().errors, 0);
}

TEST(Rounds, EscAtTheEndPromptLeaves)
{
    GameSession s;
    s.play([&](GameSession& g) {
        switch (screenKind(g)) {
        case ScreenKind::Title: g.type("\r\r"); break;
        case ScreenKind::ModePrompt: g.type("k"); break;
        case ScreenKind::Round: g.type("1234567"); break;
        case ScreenKind::Lost: g.type("\x1b"); break;
        default: break;
        }
    });
    EXPECT_TRUE(s.host.exited());
    // Leaving does not redraw anything, so the last screen can still be recognised after the exit.
    EXPECT_EQ(screenKind(s), ScreenKind::Lost);
}

// The guesses of one round and what each costs.
TEST(Rounds, RepeatedCaseFoldedAndExtendedKeys)
{
    GameSession s;
    int step = 0;
    std::string answer;
    std::vector<float> errorsSeen;
    s.play([&](GameSession& g) {
        const GameState& st = g.game.state();
        // Steps count the callback's turns, not screens. Each case first records the errors caused
        // by the previous case's key and then types the next one, so a key added in the middle
        // shifts all later cases and the expected list.
        switch (step++) {
        case 0: g.type("\r\r"); break;
        case 1: g.type("v"); break;
        case 2:
            answer = g.answerFor(g.question());
            // This arithmetic lowers plain A to Z only, for example P (80) to p (112), so the
            // answer must not begin with Ä or Ö.
            g.type(std::string(1, static_cast<char>(answer[0] - 'A' + 'a')));  // right, lower case
            break;
        case 3:
            errorsSeen.push_back(st.errors);
            g.type(std::string(1, answer[0]));  // the same letter again: costs nothing
            break;
        case 4:
            errorsSeen.push_back(st.errors);
            g.type("1");  // wrong
            break;
        case 5:
            errorsSeen.push_back(st.errors);
            g.type("1");  // the same wrong letter: costs nothing
            break;
        case 6:
            errorsSeen.push_back(st.errors);
            g.typeKey(extendedKey(72));  // an extended key is a wrong letter every time
            break;
        case 7:
            errorsSeen.push_back(st.errors);
            g.typeKey(extendedKey(72));
            break;
        case 8:
            errorsSeen.push_back(st.errors);
            // The length 5 is needed because the text holds zero bytes, at which a plain literal
            // would be cut to "1". Each extended key adds a zero byte and H, whose code is 72, and
            // its repeat is listed again.
            EXPECT_EQ(st.wrongShown, std::string("1\0H\0H", 5));
            EXPECT_EQ(g.textAt(22, 2, 8), "EI SOVI:");
            break;
        default: break;
        }
    });
    // In order: right letter 0, its repeat 0, wrong letter 1, its repeat 1, then the extended key
    // 2 and again 3.
    EXPECT_EQ(errorsSeen, (std::vector<float>{0, 0, 1, 1, 2, 3}));
}

// Finds a start clock whose first question has an answer with Ä or Ö, then plays it with ä/ö.
TEST(Rounds, UmlautKeysCountAsTheirCapitals)
{
    const std::set<std::string> umlautAnswers{"VENÄJÄ", "ITÄVALTA", "KÖÖPENHAMINA"};
    // The search covers 0.00 to 29.99 seconds, with odd hundredths in mode K and even ones in V.
    // Both are needed to reach all three answers, since KÖÖPENHAMINA is a capital and the other
    // two are countries.
    for (int hundredths = 0; hundredths < 3000; ++hundredths) {
        GameSession probe(hundredths / 100.0);
        const std::string mode = hundredths % 2 ? "K" : "V";
        probe.mode = mode;
        std::string answer;
        probe.play([&](GameSession& g) {
            switch (screenKind(g)) {
            case ScreenKind::Title: g.type("\r\r"); break;
            case ScreenKind::ModePrompt: g.type(mode); break;
            case ScreenKind::Round: answer = g.answerFor(g.question()); break;
            default: break;
            }
        });
        if (umlautAnswers.count(answer) == 0) continue;

        // The same clock and mode bring up the same first question, so the answer found by the
        // probe can be typed directly.
        GameSession s(hundredths / 100.0);
        s.mode = mode;
        bool complete = false;
        s.play([&](GameSession& g) {
            switch (screenKind(g)) {
            case ScreenKind::Title: g.type("\r\r"); break;
            case ScreenKind::ModePrompt: g.type(mode); break;
            case ScreenKind::Round: g.type(g.lettersOf(answer)); break;
            case ScreenKind::ContinuePrompt:
                // Zero errors alone would not show how the letter is displayed, so the completed
                // word on row 20 must also contain the capital.
                complete = g.game.state().errors == 0 && (g.row(20).find("Ä") != std::string::npos ||
                                                          g.row(20).find("Ö") != std::string::npos);
                break;
            default: break;
            }
        });
        EXPECT_TRUE(complete) << answer;
        // One matching clock is enough; the failure below is reached only when the whole range
        // gives none.
        return;
    }
    FAIL() << "no start clock gave an answer with Ä or Ö";
}

}  // namespace
}  // namespace nalle::testing
