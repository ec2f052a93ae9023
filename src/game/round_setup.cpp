/*
 * Chooses the place for a round and draws its question, dashes and map marker. setUpRound runs
 * once per round, while showRound runs again after each new wrong letter. pick links the two, as
 * the index into answers, questions and map positions.
 */
#include "figures.h"
#include "game.h"
#include "place_pick.h"
#include "place_table.h"
#include "screens.h"
#include "text.h"
#include "world_map.h"

namespace nalle {
std::size_t Game::pickIndex() const
{
    return static_cast<std::size_t>(std::lround(state_.pick));
}

int Game::markerX() const
{
    return pixelOf(state_.mapX[pickIndex()]);
}

int Game::markerY() const
{
    return pixelOf(state_.mapY[pickIndex()]);
}

Game::Step Game::setUpRound()
{
    screen().fillBox(2, 180, 180, 195, 0);
    state_.tried.clear();
    platform_.randomize(platform_.clockSeconds());
    // The table is loaded and the scene drawn once in a game's first round, even when the
    // first pick falls outside the game's places and is drawn again.
    bool loaded = state_.roundNo > 1;
    // Places already asked or outside the set have empty answers, so the draw repeats until one
    // has at least two letters. Without such an answer the loop would not end.
    do {
        state_.pick = pickPlace(platform_.rnd(), state_.placeCount);
        if (!loaded) {
            loaded = true;
            printWaitingText(screen());
            loadPlaces(state_);
            // Must come between loading and the length test below, or a place outside the set
            // could be accepted on the first pick.
            markPlacesOutside(places_, state_);
            screen().clearScreen();
            drawMap(screen());
            drawBear(screen());
            drawTree(screen());
            drawSun(screen());
        }
        state_.answerLen = static_cast<float>(state_.answers[pickIndex()].size());
    } while (state_.answerLen < 2);
    screen().fillBox(2, 132, 180, 199, 0);
    // The wipe above reaches row 199 and cuts the frame's bottom edge, so the frame is drawn after
    // it.
    screen().box(1, 1, 319, 199, 3);
    platform_.observer().roundStarted(static_cast<int>(pickIndex()));
    return Step::ShowRound;
}

Game::Step Game::showRound()
{
    screen().locate(22, 11);
    screen().printText(upperCase(state_.wrongShown), true);
    // Leaves before any drawing of the question, so the ending's picture stays.
    if (state_.errors == 7) return Step::ShowLoss;

    const int answerLen = pixelOf(state_.answerLen);
    screen().locate(21, 5);
    for (int i = 0; i < answerLen; ++i) screen().printText("-", false);

    const int x = markerX();
    const int y = markerY();
    // Saved before the circles are drawn, so removeMarker can put back a clean map. The 21 by 21
    // patch holds the outer circle of radius 6.
    screen().saveBlock(x - 10, y - 10, x + 10, y + 10, platform_.markerPatch);

    const std::string question = upperCase(state_.questions[pickIndex()]);
    state_.questionLen = static_cast<float>(question.size());
    // The width follows the text: OSLO gives a right edge of 8 * 4 + 34 = 66, just past its last
    // letter at 63.
    screen().box(28, 133, 8 * pixelOf(state_.questionLen) + 34, 146, 1);
    screen().locate(18, 5);
    screen().printText(question, true);

    screen().circle(x, y, 5, 1);
    screen().circle(x, y, 6, 1);
    screen().box(28, 149, 8 * answerLen + 36, 165, 1);
    screen().locate(22, 2);
    screen().printText("EI SOVI:", true);
    state_.letter.clear();
    return Step::PollLetter;
}

void Game::removeMarker()
{
    const int x = markerX();
    const int y = markerY();
    screen().box(x - 10, y - 10, x + 10, y + 10, 0);
    screen().putBlock(x - 10, y - 10, platform_.markerPatch, PutAction::Copy);
}

}  // namespace nalle
