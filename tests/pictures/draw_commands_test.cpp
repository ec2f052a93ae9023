/*
 * Runs command strings through drawCommands on a real Screen and compares the pixels left behind,
 * the pen's final place and the strings that fail. Pen, colour, scale and turn stay with the
 * Screen between strings, so many tests first set them by a plot, a setPen or an earlier string.
 * Most reading rules sit in tables of named cases, each run on a freshly cleared screen; a sweep
 * over all byte values then checks that failing depends on the string and not on the pen.
 */
#include "draw_commands.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "illegal_function_call.h"
#include "pixel_sets.h"

namespace nalle {
namespace {

using testing::columnPixels;
using testing::joined;
using testing::PixelSet;
using testing::pixelsOfColour;
using testing::rowPixels;

class DrawCommandsTest : public ::testing::Test {
protected:
    void SetUp() override { screen.clearScreen(); }

    // Colour-3 pixels drawn by the string from this pen on a clear screen.
    PixelSet drawnFrom(Point start, std::string_view commands)
    {
        // Setting the pen draws nothing, so an empty string gives an empty set; a stroke draws its
        // own starting pixel.
        screen.setPen(start);
        drawCommands(screen, commands);
        return pixelsOfColour(screen, 3);
    }

    Screen screen;
};

// --- The worked examples ---

TEST_F(DrawCommandsTest, SmileStrokesEraseInTheColourOfThePlotBeforeThem)
{
    // The ground is filled with 3 so that strokes in 0 can be told apart; on a cleared screen they
    // would not show.
    screen.fillBox(0, 0, 319, 199, 3);
    screen.plot(200, 25, 0);
    // f3 goes down and right from (200,25) to (203,28), r1 on to (204,28), and f2 ends at
    // (206,30).
    drawCommands(screen, "f3r1f2");
    const PixelSet expected{{200, 25}, {201, 26}, {202, 27}, {203, 28},
                            {204, 28}, {205, 29}, {206, 30}};
    EXPECT_EQ(pixelsOfColour(screen, 0), expected);
    EXPECT_EQ(screen.pen(), (Point{206, 30}));
}

TEST_F(DrawCommandsTest, BlankMoveThenDrawnStrokesFromThere)
{
    // The blank move leaves no line from (160,100). Then e goes one up and right, from (25,14) to
    // (26,13), and r3 ends at (29,13).
    const PixelSet expected = joined({{{25, 14}}, rowPixels(13, 26, 29)});
    EXPECT_EQ(drawnFrom({160, 100}, "BM25,14er3"), expected);
    EXPECT_EQ(screen.pen(), (Point{29, 13}));
}

TEST_F(DrawCommandsTest, SeparatorRunsToTheBottomRowAndThePenBeyondIt)
{
    screen.plot(210, 1);
    // 1 + 199 = 200, one row below the screen. Pixels are clipped but the pen is not, so a
    // following string would start from row 200.
    drawCommands(screen, "D199");
    EXPECT_EQ(pixelsOfColour(screen, 3), columnPixels(210, 1, 199));
    EXPECT_EQ(screen.pen(), (Point{210, 200}));
}

TEST_F(DrawCommandsTest, PanelLineIsClippedAtTheRightEdge)
{
    screen.plot(210, 60);
    drawCommands(screen, "R110");
    EXPECT_EQ(pixelsOfColour(screen, 3), rowPixels(60, 210, 319));
    EXPECT_EQ(screen.pen(), (Point{320, 60}));
}

// --- Reading rules, as a table ---

struct StrokeCase {
    const char* name;
    Point start;
    std::string commands;
    // Compared with every colour-3 pixel on the screen, so a stray pixel fails the case as surely
    // as a missing one.
    PixelSet drawn;
    Point end;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in messages
// instead of the struct's raw bytes.
void PrintTo(const StrokeCase& c, std::ostream* out) { *out << c.name; }

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second Test base
// beside the one DrawCommandsTest already has.
class DrawCommandsStrokes : public DrawCommandsTest,
                            public ::testing::WithParamInterface<StrokeCase> {};

TEST_P(DrawCommandsStrokes, DrawsThesePixelsAndLeavesThePenHere)
{
    const StrokeCase& c = GetParam();
    EXPECT_EQ(drawnFrom(c.start, c.commands), c.drawn);
    EXPECT_EQ(screen.pen(), c.end);
}

// Some of these rules are easy to break. A fifth digit is taken only when it ends the string.
// 65535 wraps to -1, so the pen goes from 10 to 9. A sign before the first number of m makes the
// move relative: 10 - 9000 + 9015 = 25. A sign on the second number alone does not, so bm7,-3 ends
// at (7,-3). The prefixes b and n last for one move.
const StrokeCase kStrokeCases[] = {
    {"Empty", {50, 50}, "", {}, {50, 50}},
    {"CountsAddUp", {10, 10}, "r1r3", rowPixels(10, 10, 14), {14, 10}},
    {"CountOneWritten", {10, 10}, "h1", {{10, 10}, {9, 9}}, {9, 9}},
    {"CountOneOmitted", {10, 10}, "h", {{10, 10}, {9, 9}}, {9, 9}},
    {"OmittedCountAtTheEnd", {10, 10}, "r2l", rowPixels(10, 10, 12), {11, 10}},
    {"UpperAndLowerCase", {10, 10}, "U2d2", columnPixels(10, 8, 10), {10, 10}},
    {"BlankInsideTheCount", {0, 0}, "fr 4f2",
     joined({{{0, 0}, {1, 1}, {6, 2}, {7, 3}}, rowPixels(1, 1, 5)}), {7, 3}},
    {"BlanksAndTabsBetweenDigits", {0, 0}, " r 1\t0 ", rowPixels(0, 0, 10), {10, 0}},
    {"AllEightDirections", {20, 20}, "uedfrgdhlgu",
     {{20, 20}, {20, 19}, {21, 18}, {21, 19}, {22, 20}, {23, 20}, {22, 21}, {22, 22},
      {21, 21}, {20, 21}, {19, 22}, {19, 21}},
     {19, 21}},
    {"BlankMoveAtTheEnd", {5, 5}, "BM70,6", {}, {70, 6}},
    {"BlankPrefixCoversOneMoveOnly", {5, 5}, "BM56,8r", {{56, 8}, {57, 8}}, {57, 8}},
    {"NoMovePrefixDrawsButStays", {10, 10}, "nr5d2",
     joined({rowPixels(10, 10, 15), columnPixels(10, 10, 12)}), {10, 12}},
    {"BothPrefixesOnOneMove", {10, 10}, "bnr5r", rowPixels(10, 10, 11), {11, 10}},
    {"MinusNegatesTheCount", {10, 10}, "r-3", rowPixels(10, 7, 10), {7, 10}},
    {"PlusSignsAndDoubleMinus", {10, 10}, "r++3d--2",
     joined({rowPixels(10, 10, 13), columnPixels(13, 10, 12)}), {13, 12}},
    {"SemicolonEndsTheCount", {10, 10}, "r3;d2",
     joined({rowPixels(10, 10, 13), columnPixels(13, 10, 12)}), {13, 12}},
    {"ZeroCountDrawsThePen", {10, 10}, "r0", {{10, 10}}, {10, 10}},
    {"FourDigitsThenMore", {0, 0}, "r0004d", joined({rowPixels(0, 0, 4), {{4, 1}}}), {4, 1}},
    {"FifthDigitAtTheVeryEnd", {0, 0}, "r10000", rowPixels(0, 0, 319), {10000, 0}},
    {"CountWrapsInSixteenBits", {10, 10}, "r65535", {{9, 10}, {10, 10}}, {9, 10}},
    {"AbsoluteMoveIgnoresThePen", {100, 100}, "m102,100", rowPixels(100, 100, 102), {102, 100}},
    {"AbsoluteMoveToNegativeY", {5, 5}, "bm7,-3", {}, {7, -3}},
    {"RelativeMove", {10, 10}, "m+3,-2", {{10, 10}, {11, 9}, {12, 9}, {13, 8}}, {13, 8}},
    {"PenMovesFarOffTheScreen", {10, 10}, "bm-9000,0r9015", rowPixels(10, 0, 25), {25, 10}},
};

// The case names become part of the test names, so they must be unique within the table and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(Reading, DrawCommandsStrokes, ::testing::ValuesIn(kStrokeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawCommandsTest, NextStringStartsWhereTheLastOneLeftThePen)
{
    drawCommands(screen, "BM70,6");
    drawCommands(screen, "r");
    EXPECT_EQ(pixelsOfColour(screen, 3), rowPixels(6, 70, 71));
}

// --- Colour ---

TEST_F(DrawCommandsTest, StringsDrawInTheColourOfTheLastPlot)
{
    // Ground 1 keeps both stroke colours, 0 and 3, distinct from what lies under them.
    screen.fillBox(0, 0, 319, 199, 1);
    screen.plot(10, 10, 0);
    drawCommands(screen, "r2");
    // A plot without a colour goes back to 3 rather than keeping the 0 of the plot before it.
    screen.plot(10, 20);
    drawCommands(screen, "r2");
    EXPECT_EQ(pixelsOfColour(screen, 0), rowPixels(10, 10, 12));
    EXPECT_EQ(pixelsOfColour(screen, 3), rowPixels(20, 10, 12));
}

TEST_F(DrawCommandsTest, EmptyStringKeepsTheColour)
{
    screen.plot(10, 10, 2);
    drawCommands(screen, "");
    EXPECT_EQ(screen.drawingColour(), 2);
    EXPECT_EQ(screen.pen(), (Point{10, 10}));
}

// --- The commands no game string uses ---

TEST_F(DrawCommandsTest, ColourCommandSetsAndReducesTheDrawingColour)
{
    screen.setPen({10, 10});
    drawCommands(screen, "c1r2");
    EXPECT_EQ(pixelsOfColour(screen, 1), rowPixels(10, 10, 12));
    // A colour above 3 is brought into range instead of refused, whereas a negative one fails, as
    // the case NegativeColour shows.
    drawCommands(screen, "C7");
    EXPECT_EQ(screen.drawingColour(), 3);
}

struct TurtleCase {
    const char* name;
    std::string commands;
    Point end;  // from (100,100)
};

void PrintTo(const TurtleCase& c, std::ostream* out) { *out << c.name; }

class DrawCommandsTurtle : public DrawCommandsTest,
                           public ::testing::WithParamInterface<TurtleCase> {};

TEST_P(DrawCommandsTurtle, ScaleAndTurnMoveThePenHere)
{
    screen.setPen({100, 100});
    drawCommands(screen, GetParam().commands);
    EXPECT_EQ(screen.pen(), GetParam().end);
}

// Scale counts in quarters and drops the fraction towards zero: s8r2 moves 2 * 8 / 4 = 4, s2r3
// moves 1.5 cut to 1, and s2r-3 moves -1. Turns run anticlockwise, so a1 makes right into up. At
// 45 degrees r4 comes to 2.83 each way, rounded to 3, which gives (103,97). Absolute moves ignore
// both scale and turn.
const TurtleCase kTurtleCases[] = {
    {"ScaleDoubles", "s8r2", {104, 100}},
    {"ScaleTruncates", "s2r3", {101, 100}},
    {"ScaleTruncatesTowardZero", "s2r-3", {99, 100}},
    {"ScaleAppliesToRelativeMoves", "s8m+1,-2", {102, 96}},
    {"ScaleLeavesAbsoluteMoves", "s8bm5,6", {5, 6}},
    {"QuarterTurnMakesRightUp", "a1r2", {100, 98}},
    {"HalfTurn", "a2e2", {98, 102}},
    {"ThreeQuarterTurn", "a3r2", {100, 102}},
    {"TurnedRelativeMove", "a1m+2,0", {100, 98}},
    {"TurnLeavesAbsoluteMoves", "a1bm5,6", {5, 6}},
    {"TurnAngleDegrees", "ta90r2", {100, 98}},
    {"TurnAngleNegative", "ta-90r2", {100, 102}},
    {"TurnAngleRoundsToPixels", "ta45r4", {103, 97}},
    {"TurnBackToZero", "a1ta0r2", {102, 100}},
};

INSTANTIATE_TEST_SUITE_P(Reserved, DrawCommandsTurtle, ::testing::ValuesIn(kTurtleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawCommandsTest, ScaleAndTurnLastUntilTheScreenIsCleared)
{
    // This string moves nothing; it only leaves its settings on the Screen. The r1 of the next
    // string then goes two pixels up, to (100,98), and after clearScreen one pixel right again.
    drawCommands(screen, "s8a1");
    screen.setPen({100, 100});
    drawCommands(screen, "r1");
    EXPECT_EQ(screen.pen(), (Point{100, 98}));
    screen.clearScreen();
    screen.setPen({100, 100});
    drawCommands(screen, "r1");
    EXPECT_EQ(screen.pen(), (Point{101, 100}));
}

TEST_F(DrawCommandsTest, PaintFillsFromThePenUpToTheBorder)
{
    // The outline from 10 to 14 leaves a three by three inside, 11 to 13, which is all the fill
    // may reach.
    screen.box(10, 10, 14, 14, 1);
    screen.setPen({12, 12});
    drawCommands(screen, "p2,1");
    EXPECT_EQ(pixelsOfColour(screen, 2), joined({rowPixels(11, 11, 13), rowPixels(12, 11, 13),
                                                 rowPixels(13, 11, 13)}));
    // Painting also changes the drawing colour, so strokes after a p command come out in the
    // fill's colour.
    EXPECT_EQ(screen.drawingColour(), 2);
}

// --- Failures ---

struct FailureCase {
    const char* name;
    std::string commands;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class DrawCommandsFailures : public DrawCommandsTest,
                             public ::testing::WithParamInterface<FailureCase> {};

TEST_P(DrawCommandsFailures, AreIllegalFunctionCalls)
{
    screen.setPen({10, 10});
    // An exception of another type fails the case too, not just a string that is accepted.
    EXPECT_THROW(drawCommands(screen, GetParam().commands), IllegalFunctionCall);
}

// Several cases are one step from an accepted string: r10000 is read but r12345d is not, since
// something follows the fifth digit. In r1;; the first semicolon ends the count and the second is
// then read as a command. Byte 0x84 is a negative char where char is signed.
const FailureCase kFailureCases[] = {
    {"UnknownLetter", "r2q"},
    {"SemicolonAsCommand", ";r"},
    {"SecondSemicolon", "r1;;"},
    {"CommaAsCommand", "r1,2"},
    {"DigitAsCommand", "5"},
    {"ByteAbove127", "r\x84"},
    {"MoveWithoutComma", "m10"},
    {"MoveWithSemicolonInsteadOfComma", "m10;20"},
    {"FiveDigitsThenMore", "r12345d"},
    {"FiveDigitsThenSemicolon", "r12345;"},
    {"SixDigits", "r123456"},
    {"SubStringNotSupported", "xA$;"},
    {"TWithoutA", "t90"},
    {"TAtTheEnd", "t"},
    {"NegativeColour", "c-1"},
    {"ScaleZero", "s0"},
    {"ScaleTooLarge", "s256"},
    {"QuarterTurnsTooMany", "a4"},
    {"TurnAngleTooLarge", "ta361"},
    {"PaintWithoutBorder", "p2"},
    {"PaintNegativeColour", "p-1,3"},
};

INSTANTIATE_TEST_SUITE_P(Reading, DrawCommandsFailures, ::testing::ValuesIn(kFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawCommandsTest, FailureKeepsWhatWasDrawnBefore)
{
    screen.setPen({10, 10});
    // Commands are carried out as they are read, not checked beforehand: r2 reaches (12,10), d1
    // reaches (12,11), then the question mark fails and r5 is never drawn.
    EXPECT_THROW(drawCommands(screen, "r2d1?r5"), IllegalFunctionCall);
    EXPECT_EQ(pixelsOfColour(screen, 3), joined({rowPixels(10, 10, 12), {{12, 11}}}));
    EXPECT_EQ(screen.pen(), (Point{12, 11}));
}

// Any byte after any kind of command either draws or fails with IllegalFunctionCall, and
// which of the two is the string's alone: from pens at the corners of the 16-bit range,
// where every move wraps or is clipped, the same strings fail as from the screen's corner.
TEST_F(DrawCommandsTest, EveryByteAfterEveryCommandFailsAlikeFromEveryPen)
{
    // Each prefix stops the reading at a different point: before a command, after a letter, inside
    // a number, after a comma, or with five digits already read. The 9 put after the byte gives a
    // letter a count and a number one more digit.
    const std::string prefixes[] = {"", "r", "r1", "m", "m+", "m1,", "b", "n", "c", "s",
                                    "a", "t", "ta", "p", "p1,", "r12345", "-"};
    // The first pen sets the results that the others are compared with, so its round has to come
    // first.
    const Point pens[] = {{0, 0}, {319, 199}, {-32768, -32768}, {32767, 32767}};
    std::vector<bool> failedFromTheFirstPen;
    std::string differing;
    for (const Point pen : pens) {
        // Runs on across the prefixes, so the same index means the same string for each pen: 17
        // prefixes of 256 bytes make 4352 strings a round.
        std::size_t at = 0;
        for (const std::string& prefix : prefixes) {
            for (int byte = 0; byte < 256; ++byte, ++at) {
                // Only the pen is put back. Pixels, colour, scale and turn left by earlier strings
                // remain, and must not change which strings fail.
                screen.setPen(pen);
                const std::string commands = prefix + static_cast<char>(byte) + "9";
                bool failed = false;
                try {
                    // Other exception types are not caught here, so they end the test as a
                    // failure.
                    drawCommands(screen, commands);
                } catch (const IllegalFunctionCall&) {
                    failed = true;
                }
                if (pen == pens[0]) failedFromTheFirstPen.push_back(failed);
                else if (failed != failedFromTheFirstPen[at]) differing += " \"" + prefix + "\" then byte " + std::to_string(byte) + ";";
            }
        }
    }
    // Differences are gathered into one text, so a single failure message lists every string
    // concerned.
    EXPECT_EQ(differing, "") << "strings that fail from one pen but not from another";
}

TEST_F(DrawCommandsTest, LongLineFromFarOffIsClippedToTheDiagonal)
{
    screen.setPen({-9999, -9999});
    // Both ends are far outside, and the line has to be clipped without shifting it: only pixels
    // with x equal to y may appear, from (0,0) to (199,199), where the bottom row ends it.
    drawCommands(screen, "m9999,9999");
    PixelSet diagonal;
    for (int i = 0; i < kScreenHeight; ++i) diagonal.insert({i, i});
    EXPECT_EQ(pixelsOfColour(screen, 3), diagonal);
}

}  // namespace
}  // namespace nalle
