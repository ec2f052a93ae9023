#pragma once

#include "screen.h"

namespace nalle {

// The text screens and prompts outside the letter rounds, each at its fixed cells.
void printTitleTexts(Screen& screen);
void showInstructions(Screen& screen);
void printModePrompt(Screen& screen);
void printWaitingText(Screen& screen);
void printContinuePrompt(Screen& screen);
void printEndPrompt(Screen& screen);

}  // namespace nalle
