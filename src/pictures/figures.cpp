/*
 * Draws and changes the figures at fixed screen coordinates and keeps no state of its own, so a
 * change relies on what is already on the screen. Closed shapes are outlined first and then
 * painted up to the outline's colour. Finer strokes start with a plot, which gives the pen
 * position and colour that the drawing string after it goes on with. The sun's mouths replace one
 * another in a set order: smile, wavy line, zigzag.
 */
#include "figures.h"

#include "draw_commands.h"

namespace nalle {
namespace {

constexpr int kBuzzFrequency = 37;  // the lowest tone the speaker gives
constexpr double kBuzzTicks = 1;

// The sun's mouths and brows, drawn in whatever colour the plot before them left.
constexpr std::string_view kSmile = "f3r1f2r2f1r2e1r2e2r1e1r1e1";
constexpr std::string_view kWavyMouth = "e3r1f2r2f1r2e1r2e2r1e1r1f3";
constexpr std::string_view kZigzagMouth = "e2f3e3f3e3f3e3f2";

}  // namespace

void drawBear(Screen& screen)
{
    screen.circle(250, 162, 8, 3);  // head
    screen.circle(240, 162, 2, 3);  // snout
    screen.paint(240, 162, 3, 3);
    screen.circle(255, 154, 4, 3);  // ear
    screen.paint(255, 154, 3, 3);
    screen.circle(246, 159, 2, 3);  // eye ring, left open by the head's fill
    screen.paint(250, 162, 3, 3);
    screen.plot(246, 159);
    screen.plot(249, 165, 0);  // mouth
    drawCommands(screen, "d1g2");
    // A second stroke one pixel to the left thickens the mouth.
    screen.plot(248, 165, 0);
    drawCommands(screen, "d1g2");
    screen.circle(250, 179, 13, 3);  // body
    screen.paint(250, 179, 3, 3);
    screen.line(245, 172, 233, 172, 3);  // arms
    screen.line(245, 178, 233, 178, 3);
    screen.circle(230, 175, 5, 3);  // paw
    screen.paint(230, 175, 3, 3);
    // The arm is a space of its own between the two lines, the paw and the body, so it needs its
    // own seed once all four are drawn.
    screen.paint(236, 173, 3, 3);
    screen.line(230, 171, 230, 157, 3);  // balloon string
    screen.circle(230, 143, 15, 2);      // balloon
    screen.paint(230, 143, 2, 2);
    screen.line(240, 185, 230, 185, 3);  // legs
    screen.line(247, 190, 229, 190, 3);
    screen.circle(227, 186, 4, 3, 1.6);  // foot
    screen.paint(227, 186, 3, 3);
    screen.paint(231, 188, 3, 3);
}

void drawRedBear(Screen& screen)
{
    // The box spans x 211 to 265, so the separator at x = 210 and the trunk from x = 270 stay,
    // while the bees, centred on x 215 to 263, are wiped.
    screen.fillBox(211, 77, 265, 190, 0);  // the old bear and the bees
    screen.circle(250, 162, 8, 2);         // head
    screen.circle(240, 162, 2, 2);         // snout
    screen.paint(240, 162, 2, 2);
    screen.circle(255, 154, 4, 2);  // ear
    screen.paint(255, 154, 2, 2);
    screen.circle(246, 159, 2, 2);  // eye ring
    screen.paint(250, 162, 2, 2);
    screen.plot(246, 159);
    screen.plot(245, 165, 0);  // frown
    drawCommands(screen, "e2r2f2");
    screen.plot(244, 165, 0);
    drawCommands(screen, "e2r2f2");
    screen.circle(250, 179, 13, 2);  // body
    screen.paint(250, 179, 2, 2);
    screen.line(245, 172, 233, 172, 2);  // arms
    screen.line(245, 178, 233, 178, 2);
    screen.circle(230, 175, 5, 2);  // paw
    screen.paint(230, 175, 2, 2);
    screen.paint(236, 173, 2, 2);
    screen.line(230, 171, 230, 157, 2);   // balloon string
    screen.circle(230, 143, 15, 2, 3.4);  // shrunken balloon
    screen.paint(230, 143, 2, 2);
    screen.line(240, 185, 230, 185, 2);  // legs
    screen.line(247, 190, 229, 190, 2);
    screen.circle(227, 186, 4, 2, 1.6);  // foot
    screen.paint(227, 186, 2, 2);
    screen.paint(231, 188, 2, 2);
}

void drawTree(Screen& screen)
{
    screen.fillBox(270, 40, 290, 190, 3);  // trunk
    screen.circle(280, 40, 40, 1);         // crown
    // This fill stops only at colour 1, so it also covers the trunk's top, which begins at the
    // crown's centre. The honey has to come later, or the fill would run over it.
    screen.paint(280, 40, 1, 1);
    screen.circle(255, 60, 15, 2, 1.6);  // honey
    screen.paint(255, 60, 2, 2);
}

void drawSun(Screen& screen)
{
    screen.plot(210, 2, 0);  // the separator gives way to the sun and its rays
    // At scale 4 this clears y 2 to 52, just past the lowest ray's end at y = 51.
    drawCommands(screen, "d50");
    screen.circle(210, 20, 15, 3);
    screen.paint(210, 20, 3, 3);
    screen.plot(202, 15, 0);  // eyes
    screen.plot(217, 15, 0);
    screen.plot(200, 25, 0);
    drawCommands(screen, kSmile);
    screen.line(195, 10, 185, 2, 3);  // rays, clockwise from the upper left
    screen.line(190, 18, 180, 12, 3);
    screen.line(192, 28, 180, 32, 3);
    screen.line(198, 37, 188, 45, 3);
    screen.line(208, 40, 206, 51, 3);
    screen.line(220, 38, 223, 50, 3);
    screen.line(229, 36, 240, 42, 3);
    screen.line(235, 25, 245, 23, 3);
    screen.line(231, 14, 240, 8, 3);
    screen.line(225, 5, 228, 1, 3);
    screen.line(215, 5, 220, 1, 3);
    screen.line(202, 5, 197, 1, 3);
}

void sunEraseSmile(Screen& screen)
{
    // Colour 3 is the sun's own fill, so retracing the smile from the same starting point makes it
    // vanish.
    screen.plot(200, 25, 3);
    drawCommands(screen, kSmile);
}

void sunWavyLine(Screen& screen)
{
    screen.plot(200, 25, 0);
    drawCommands(screen, kWavyMouth);
}

void sunWavyMouth(Screen& screen)
{
    sunEraseSmile(screen);
    sunWavyLine(screen);
}

// Wipes the wavy line but not the smile, so the smile must already be gone or it stays under the
// zigzag.
void sunZigzagMouth(Screen& screen)
{
    screen.plot(200, 25, 3);
    drawCommands(screen, kWavyMouth);
    screen.plot(200, 25, 0);
    drawCommands(screen, kZigzagMouth);
}

void sunBrows(Platform& platform)
{
    Screen& screen = platform.screen;
    // At scale 4 the brows run from (205, 13) up to (199, 7) and from (214, 13) up to (220, 7), so
    // they slope down towards the middle.
    screen.plot(205, 13, 0);
    drawCommands(screen, "h6");
    screen.plot(214, 13, 0);
    drawCommands(screen, "e6");
    platform.tone(kBuzzFrequency, kBuzzTicks);
    platform.tone(kBuzzFrequency, kBuzzTicks);
}

void drawBees(Platform& platform)
{
    constexpr int kRows = 4;
    constexpr int kBeesPerRow = 7;
    constexpr int kSpacing = 8;
    constexpr int kFirstX = 215;
    int beeY = 80;
    for (int row = 0; row < kRows; ++row) {
        // Each row starts again at x = 215, and its seventh bee is at 215 + 6 x 8 = 263.
        int beeX = kFirstX;
        for (int bee = 0; bee < kBeesPerRow; ++bee) {
            platform.screen.circle(beeX, beeY, 1, 2);
            beeX += kSpacing;
            platform.tone(kBuzzFrequency, kBuzzTicks);
        }
        beeY += kSpacing;
    }
}

}  // namespace nalle
