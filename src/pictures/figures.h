#pragma once

#include "platform.h"
#include "screen.h"

namespace nalle {

// The figures of the picture panel, each drawn by its fixed list of screen calls.
void drawBear(Screen& screen);     // the bear with its red balloon at the foot of the tree
void drawRedBear(Screen& screen);  // six errors: the bear in colour 2, balloon shrunken, frowning
void drawTree(Screen& screen);     // trunk, crown and the red ellipse of honey
void drawSun(Screen& screen);      // the smiling sun with its rays over the separator
void sunEraseSmile(Screen& screen);
void sunWavyLine(Screen& screen);
void sunWavyMouth(Screen& screen);    // two errors
void sunZigzagMouth(Screen& screen);  // three errors
void sunBrows(Platform& platform);    // four errors: angry brows, two tones
void drawBees(Platform& platform);    // five errors: 28 bees, a tone after each

}  // namespace nalle
