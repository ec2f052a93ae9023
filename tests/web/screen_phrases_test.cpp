#include "screen_phrases.h"

#include <gtest/gtest.h>

#include <string>

#include "screen.h"
#include "text/text_readback.h"

namespace nalle {
namespace {

std::string blankLines(int count)
{
    std::string lines;
    for (int i = 0; i < count; ++i) lines += std::string(40, ' ') + '\n';
    return lines;
}

// Rows 16 to 21 of a round as the runner's --text reads them: the place asked in its box,
// the letters found so far in theirs (blanks where letters are still missing), the wrong
// letters, and the picture around them.
const std::string kRoundRows =
    "¤  ¤¤¤¤¤¤¤            ¤¤¤ ¤¤¤¤¤  ¤██¤  ¤\n"
    "¤  ¤KABUL¤             ¤  ¤¤¤¤¤  ¤██¤  ¤\n"
    "¤  ¤¤¤¤¤¤¤¤¤¤¤¤           ¤¤¤¤¤¤¤¤██¤  ¤\n"
    "¤  ¤A  AN STAN¤           ¤¤¤¤¤¤¤¤██¤  ¤\n"
    "¤  ¤¤¤¤¤¤¤¤¤¤¤¤           ¤ ¤¤¤¤¤¤██¤  ¤\n"
    "¤EI SOVI: XZQ             ¤ ¤¤¤¤¤¤██¤  ¤\n"
    "¤_________________________¤____________¤\n";

TEST(ScreenPhrases, ARoundReadsAsTheQuestionTheLettersFoundAndTheWrongOnes)
{
    std::vector<ScreenPhrase> phrases = screenPhrases(blankLines(16) + kRoundRows);
    std::vector<ScreenPhrase> expected{
        {17, 4, "KABUL"},
        {19, 4, "A  AN STAN"},
        {21, 1, "EI SOVI: XZQ"},
    };
    EXPECT_EQ(phrases, expected);
}

// The title's panel: texts between the frame's sides, the frame's rules left out.
TEST(ScreenPhrases, TextBetweenPictureCellsIsCutThereAndRulesAreNoText)
{
    std::vector<ScreenPhrase> phrases = screenPhrases(
        "¤   ¤¤¤   ¤¤███¤¤¤¤¤¤¤¤   ¤────────────¤\n"
        "¤    ¤¤█¤  ¤ ¤█¤¤   ¤¤¤¤¤¤¤  <ENTER>   ¤\n"
        "¤  ¤¤¤¤    ¤¤¤¤¤█████¤¤¤  ¤SALMORINKAAT¤\n");
    std::vector<ScreenPhrase> expected{{1, 29, "<ENTER>"}, {2, 27, "SALMORINKAAT"}};
    EXPECT_EQ(phrases, expected);
}

TEST(ScreenPhrases, KeepsTheLettersOfCodePage437AndTheLineAsItIs)
{
    std::vector<ScreenPhrase> phrases = screenPhrases(
        "     TA, PAINA NÄPPÄINTÄ <V>            \n"
        "Pelissä sinun  on  kirjoitettava annetun\n"
        "  .  -  :                               \n");
    std::vector<ScreenPhrase> expected{{0, 5, "TA, PAINA NÄPPÄINTÄ <V>"},
                                       {1, 0, "Pelissä sinun  on  kirjoitettava annetun"}};
    EXPECT_EQ(phrases, expected);
}

// The page's text comes from the very read-back the runner writes: a screen with text on it.
TEST(ScreenPhrases, ReadsTheScreenThroughTheRunnersReadBack)
{
    Screen screen;
    screen.setScreenMode(1);
    screen.locate(3, 5);
    screen.printText("EI SOVI: Q", false);
    std::vector<ScreenPhrase> phrases = screenPhrases(screenText(screen));
    ASSERT_EQ(phrases.size(), 1u);
    EXPECT_EQ(phrases[0], (ScreenPhrase{2, 4, "EI SOVI: Q"}));
}

}  // namespace
}  // namespace nalle
