/*
 * Draws what follows from an answer: another stage of the picture for an error, a climb for a
 * finished word, and the two endings. The errors and level counters choose the picture, while
 * bearY carries the bear's height from one climb to the next. Both endings print the end prompt,
 * tell the observer and hand over to AwaitNewGame.
 */
#include "figures.h"
#include "game.h"
#include "screens.h"
#include "text.h"

namespace nalle {
// Runs after wrongLetter has raised errors. The first error changes nothing in the picture; the
// seventh bursts the balloon, and showRound then leads to ShowLoss.
void Game::stageStep()
{
    switch (pixelOf(state_.errors)) {
    case 2: sunWavyMouth(screen()); break;
    case 3: sunZigzagMouth(screen()); break;
    case 4: sunBrows(platform_); break;
    case 5: drawBees(platform_); break;
    case 6: drawRedBear(screen()); break;
    case 7: balloonBursts(); break;
    default: break;
    }
}

Game::Step Game::wordComplete()
{
    if (state_.level >= 1 && state_.level <= 9) climbStep();
    removeMarker();
    printContinuePrompt(screen());
    return Step::AwaitNextRound;
}

// The sprite ends eight pixels above bearY: starting from 127, bearY becomes 119 and the bear
// stands at 111. The next call begins at that same 111.
void Game::climbStep()
{
    screen().fillBox(211, 140, 265, 190, 0);
    state_.bearX = 211;
    const int x = pixelOf(state_.bearX);
    screen().putBlock(x, pixelOf(state_.bearY - 8), platform_.bearSprite, PutAction::Xor);
    state_.bearY -= 8;
    const int y = pixelOf(state_.bearY);
    screen().fillBox(x, y, x + 53, y + 74, 0);
    // The wipe may have cut into the crown and the honey.
    screen().circle(280, 40, 40, 1);
    screen().paint(255, 60, 1);
    screen().circle(255, 60, 15, 2, 1.6);
    screen().paint(255, 60, 2);
    screen().paint(255, 73, 2);
    // The bear comes last, or the repainted crown and honey would cover it.
    screen().putBlock(x, pixelOf(state_.bearY - 8), platform_.bearSprite, PutAction::Xor);
}

void Game::introClimb()
{
    screen().saveBlock(212, 127, 265, 191, platform_.bearSprite);
    state_.bearX = 211;
    state_.bearY = 127;
    const int x = pixelOf(state_.bearX);
    // Fifteen steps of 8 lift the bear from 127 to 7. Each wipe starts at the new height and
    // reaches 74 rows down, so it covers the sprite just shown.
    for (int step = 0; step < 15; ++step) {
        screen().putBlock(x, pixelOf(state_.bearY), platform_.bearSprite, PutAction::Xor);
        state_.bearY -= 8;
        platform_.delay(50);
        const int y = pixelOf(state_.bearY);
        screen().fillBox(x, y, x + 107, y + 74, 0);
    }
    screen().putBlock(x, pixelOf(state_.bearY), platform_.bearSprite, PutAction::Xor);
    // Back to the starting height, though the picture still shows the bear at the top.
    state_.bearY = 127;
}

void Game::balloonBursts()
{
    screen().clearScreen();
    screen().fillBox(1, 1, 320, 200, 1);
    screen().fillBox(40, 40, 280, 160, 2);
    screen().fillBox(70, 70, 255, 130, 3);
    screen().locate(10, 11);
    screen().printText("PALLO PUHKESI JA NAL-", true);
    screen().locate(11, 11);
    screen().printText("   LE SAI PISTOJA!   ", true);
    platform_.playTune("O1AGFEDC");
}

Game::Step Game::showLoss()
{
    // The box leaves a margin of about one character cell around the answer: eight letters fill x
    // 32 to 95, and the box runs from 24 to 104.
    screen().box(24, 93, 8 * pixelOf(state_.answerLen) + 40, 107, 3);
    screen().locate(13, 5);
    screen().printText(upperCase(state_.answers[pickIndex()]), true);
    platform_.delay(501);
    printEndPrompt(screen());
    platform_.observer().gameEnded(GameEnd::Lost);
    return Step::AwaitNewGame;
}

Game::Step Game::honeyWin()
{
    for (int flash = 0; flash < 10; ++flash) {
        screen().setColors(kOmitted, 1);
        platform_.delay(300);
        screen().setColors(kOmitted, 0);
        platform_.delay(300);
    }
    screen().fillBox(1, 1, 320, 200, 1);
    screen().fillBox(50, 40, 270, 160, 2);
    screen().fillBox(70, 70, 240, 130, 3);
    screen().locate(11, 10);
    screen().printText(" Nalle sai hunajansa!", true);
    platform_.playTune("O3CDEFGAC");
    printEndPrompt(screen());
    platform_.observer().gameEnded(GameEnd::Won);
    return Step::AwaitNewGame;
}

}  // namespace nalle
