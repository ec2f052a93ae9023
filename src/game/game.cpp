/*
 * Runs the game as a state machine: run() performs one step after another, and each step returns
 * the next until Exit. The steps share state_, which holds the last key, the round and the level,
 * and they reach the screen, the keys and the observer through platform_. A new game passes
 * through resetAll() before the title is shown again.
 */
#include "game.h"

#include <stdexcept>
#include <string>

#include "draw_commands.h"
#include "figures.h"
#include "screens.h"
#include "text.h"
#include "world_map.h"

namespace nalle {
namespace {

const KeyText kEnter = "\r";
const KeyText kEsc = "\x1b";

}  // namespace

Game::Game(Platform& platform, PlaceSet places) : platform_(platform), places_(places)
{
    // Too small a set is refused here, before any step runs.
    if (places_.size() < kPlacesInWholeGame)
        throw std::invalid_argument("a game needs at least " + std::to_string(kPlacesInWholeGame) + " places");
}

void Game::run()
{
    Step step = Step::StartGame;
    while (step != Step::Exit) step = perform(step);
}

Game::Step Game::perform(Step step)
{
    switch (step) {
    case Step::StartGame: return startGame();
    case Step::ChooseMode: return chooseMode();
    case Step::AdvanceRound: return advanceRound();
    case Step::SetUpRound: return setUpRound();
    case Step::ShowRound: return showRound();
    case Step::PollLetter: return pollLetter();
    case Step::JudgeLetter: return judgeLetter();
    case Step::WrongLetter: return wrongLetter();
    case Step::WordComplete: return wordComplete();
    case Step::AwaitNextRound: return awaitNextRound();
    case Step::ShowLoss: return showLoss();
    case Step::HoneyWin: return honeyWin();
    case Step::AwaitNewGame: return awaitNewGame();
    case Step::Exit: break;
    }
    return Step::Exit;
}

Game::Step Game::startGame()
{
    state_.level = 1;
    state_.errors = 0;
    state_.placeCount = 62;
    screen().clearScreen();
    screen().setScreenMode(1);
    screen().setColors(1, 0);
    screen().box(1, 1, 319, 199, 5);
    state_.roundNo = 1;
    screen().plot(210, 60);
    drawCommands(screen(), "R110");
    screen().plot(210, 124);
    drawCommands(screen(), "R110");
    printTitleTexts(screen());
    drawMap(screen());
    drawBear(screen());

    do state_.key = platform_.readKey();
    while (state_.key != kEnter);
    introClimb();

    screen().clearScreen();
    screen().setColors(1, 0);
    // Any key but Enter draws the instructions again and waits once more.
    do {
        showInstructions(screen());
        state_.key = platform_.readKey();
    } while (state_.key != kEnter);
    screen().clearScreen();
    return Step::ChooseMode;
}

Game::Step Game::chooseMode()
{
    screen().clearScreen();
    for (;;) {
        printModePrompt(screen());
        // The mode is kept as typed; only the upper-case copy is compared and reported, so "v" and
        // "V" start the same game.
        state_.mode = platform_.readKey();
        const std::string mode = upperCase(state_.mode);
        if (mode == "V" || mode == "K") {
            platform_.observer().gameStarted(mode[0]);
            return Step::AdvanceRound;
        }
    }
}

Game::Step Game::advanceRound()
{
    // Until firstFlag is "1" the round and level stay as startGame set them, so the first pass
    // leads to round 1 at level 1. The next pass makes both 2. When the increase brings the level
    // to 10, the game goes to the win and no further round is set up.
    if (state_.firstFlag == "1") {
        state_.roundNo += 1;
        state_.wrongShown.clear();
        state_.found.clear();
        state_.answers[pickIndex()].clear();
        state_.answerLen = 0;
        state_.level += 1;
        if (state_.level == 10) return Step::HoneyWin;
    } else {
        screen().setColors(kOmitted, 0);
        screen().clearScreen();
        state_.firstFlag.assign(1, '1');
    }
    return Step::SetUpRound;
}

Game::Step Game::awaitNextRound()
{
    for (;;) {
        state_.key = platform_.readKey();
        if (state_.key == "1") return Step::AdvanceRound;
        // Other keys are ignored and the wait goes on.
        if (state_.key == kEsc) return leaveToSystem();
    }
}

Game::Step Game::awaitNewGame()
{
    for (;;) {
        state_.key = platform_.readKey();
        if (state_.key == "1") {
            resetAll();
            return Step::StartGame;
        }
        if (state_.key == kEsc) return leaveToSystem();
    }
}

void Game::resetAll()
{
    // The whole state is replaced because startGame sets only a few fields itself; firstFlag, for
    // one, would otherwise stay "1" and the new game would begin by raising the round and level.
    state_ = GameState{};
    platform_.resetBuffers();
}

Game::Step Game::leaveToSystem()
{
    // The observer hears of the leaving before the exit is asked for. Should exitToSystem return,
    // the Exit step ends the loop in run().
    platform_.observer().programLeft();
    platform_.exitToSystem();
    return Step::Exit;
}

}  // namespace nalle
