// Colours, palettes, modes, clearScreen and the shared drawing colour and pen.
#include <functional>

#include <gtest/gtest.h>

#include "illegal_function_call.h"
#include "screen.h"
#include "screen_probe.h"

namespace nalle {
namespace {

// Pins both ends of the index range: 0 and 15 are colours, while -1 and 16 must throw instead of
// wrapping or being clamped.
TEST(PcColours, AreTheSixteenStandardColours)
{
    const Rgb expected[16] = {
        {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
        {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
        {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
        {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
    };
    for (int i = 0; i < 16; ++i) EXPECT_EQ(pcColour(i), expected[i]) << "colour " << i;
    EXPECT_THROW(pcColour(-1), IllegalFunctionCall);
    EXPECT_THROW(pcColour(16), IllegalFunctionCall);
}

// Colour 0 shows the background and colours 1 to 3 come from the palette. The second setColors
// omits the background, so colour 0 must still show colour 1 while the other three change.
TEST(DisplayColours, ComeFromTheBackgroundAndThePalette)
{
    Screen screen;
    screen.setColors(1, 0);
    EXPECT_EQ(screen.displayColour(0), pcColour(1));
    EXPECT_EQ(screen.displayColour(1), (Rgb{0x00, 0xAA, 0x00}));  // green
    EXPECT_EQ(screen.displayColour(2), (Rgb{0xAA, 0x00, 0x00}));  // red
    EXPECT_EQ(screen.displayColour(3), (Rgb{0xAA, 0x55, 0x00}));  // brown
    screen.setColors(kOmitted, 1);
    EXPECT_EQ(screen.displayColour(0), pcColour(1));
    EXPECT_EQ(screen.displayColour(1), (Rgb{0x00, 0xAA, 0xAA}));  // cyan
    EXPECT_EQ(screen.displayColour(2), (Rgb{0xAA, 0x00, 0xAA}));  // magenta
    EXPECT_EQ(screen.displayColour(3), (Rgb{0xAA, 0xAA, 0xAA}));  // light grey
    EXPECT_THROW(screen.displayColour(4), IllegalFunctionCall);
    EXPECT_THROW(screen.displayColour(-1), IllegalFunctionCall);
}

// Pixels hold colour numbers, not RGB values, so a palette change alters only what displayColour
// returns. Pixel (5,5) stays 2 throughout and goes from red to magenta.
TEST(DisplayColours, ChangeWithoutRedrawingThePixels)
{
    Screen screen;
    screen.fillBox(0, 0, 319, 199, 2);
    // Held by value, so the later comparison is not the screen's live pixels against themselves.
    const Screen::Pixels before = screen.pixels();
    screen.setColors(1, 1);
    EXPECT_EQ(screen.pixels(), before);
    EXPECT_EQ(screen.displayColour(screen.pixel(5, 5)), (Rgb{0xAA, 0x00, 0xAA}));
}

// One setColors call and the background and palette that must be in force after it.
struct ColorsCase {
    int background, palette;
    int expectedBackground, expectedPalette;
};

void PrintTo(const ColorsCase& c, std::ostream* os)
{
    *os << "setColors(" << c.background << "," << c.palette << ")";
}

class SetColors : public ::testing::TestWithParam<ColorsCase> {};

// The screen starts at 6 and 1 instead of the initial 0 and 0, so an omitted value that fell back
// to its default would be noticed.
TEST_P(SetColors, MasksWhatIsGivenAndKeepsWhatIsOmitted)
{
    const ColorsCase c = GetParam();
    Screen screen;
    screen.setColors(6, 1);
    screen.setColors(c.background, c.palette);
    EXPECT_EQ(screen.background(), c.expectedBackground);
    EXPECT_EQ(screen.palette(), c.expectedPalette);
}

// The low four bits of the background and the lowest bit of the palette count: 17 gives 1, 16
// gives 0, palette 2 gives 0 and palette 255 gives 1.
INSTANTIATE_TEST_SUITE_P(Cases, SetColors,
                         ::testing::Values(ColorsCase{1, 0, 1, 0}, ColorsCase{kOmitted, 0, 6, 0},
                                           ColorsCase{kOmitted, 1, 6, 1}, ColorsCase{2, kOmitted, 2, 1},
                                           ColorsCase{kOmitted, kOmitted, 6, 1}, ColorsCase{17, 2, 1, 0},
                                           ColorsCase{15, 3, 15, 1}, ColorsCase{16, 255, 0, 1}));

// Negative values must be refused before any masking, since -2 masked to four bits would pass as
// 14. After the refusals the screen still has its initial 0 and 0.
TEST(SetColors, RejectsNegativeValues)
{
    Screen screen;
    EXPECT_THROW(screen.setColors(-2, 0), IllegalFunctionCall);
    EXPECT_THROW(screen.setColors(0, -2), IllegalFunctionCall);
    EXPECT_THROW(screen.setColors(-100, kOmitted), IllegalFunctionCall);
    EXPECT_EQ(screen.background(), 0);
    EXPECT_EQ(screen.palette(), 0);
}

// Plotting with 0 first moves the drawing colour away from 3, so that the reset by setScreenMode
// can be seen.
TEST(ScreenMode, OnlyModeOneExistsAndItResetsTheDrawingColour)
{
    Screen screen;
    screen.plot(1, 1, 0);
    screen.setScreenMode(1);
    EXPECT_EQ(screen.drawingColour(), 3);
    for (int mode : {0, 2, 3, 7, -1}) EXPECT_THROW(screen.setScreenMode(mode), IllegalFunctionCall) << mode;
}

// Each piece of state is moved off its starting value first, because a reset that did nothing
// would otherwise pass. Background and palette are the exception: they must survive the clearing.
TEST(ClearScreen, ResetsPixelsCursorPenColourAndDrawingState)
{
    Screen screen;
    screen.setColors(1, 1);
    screen.fillBox(0, 0, 319, 199, 2);
    screen.locate(7, 9);
    screen.printText("x", false);
    screen.setDrawScale(12);
    screen.setDrawAngle(90);
    screen.plot(3, 4, 1);

    screen.clearScreen();

    EXPECT_TRUE(test::drawnPixels(screen).empty());
    EXPECT_EQ(screen.cursorRow(), 1);
    EXPECT_EQ(screen.cursorColumn(), 1);
    // The middle of the 320 by 200 screen.
    EXPECT_EQ(screen.pen(), (Point{160, 100}));
    EXPECT_EQ(screen.drawingColour(), 3);
    EXPECT_EQ(screen.drawScale(), 4);
    EXPECT_EQ(screen.drawAngle(), 0);
    EXPECT_EQ(screen.background(), 1);  // the colours stay chosen
    EXPECT_EQ(screen.palette(), 1);
}

// A colour argument as the caller passes it, and the colour number that must end up in the pixel
// and in the drawing colour.
struct ColourCase {
    int argument;
    int drawn;
};

void PrintTo(const ColourCase& c, std::ostream* os)
{
    *os << "colour " << c.argument;
}

class ColourArgument : public ::testing::TestWithParam<ColourCase> {};

// The box of 1s lies under the plotted point so that an argument reduced to 0 shows as a change.
// On a blank screen a plot that did nothing would look the same.
TEST_P(ColourArgument, IsReducedToAColourNumber)
{
    Screen screen;
    screen.fillBox(0, 0, 9, 9, 1);
    screen.plot(5, 5, GetParam().argument);
    EXPECT_EQ(screen.pixel(5, 5), GetParam().drawn);
    EXPECT_EQ(screen.drawingColour(), GetParam().drawn);
    screen.setDrawingColour(GetParam().argument);
    EXPECT_EQ(screen.drawingColour(), GetParam().drawn);
}

// An omitted colour means 3. Otherwise the low byte is taken and anything above 3 becomes 3: 258
// leaves 2, 256 leaves 0, 32767 leaves 255 and so 3, and -2 leaves 254 and so 3.
INSTANTIATE_TEST_SUITE_P(Cases, ColourArgument,
                         ::testing::Values(ColourCase{kOmitted, 3}, ColourCase{0, 0}, ColourCase{1, 1},
                                           ColourCase{2, 2}, ColourCase{3, 3}, ColourCase{4, 3},
                                           ColourCase{5, 3}, ColourCase{255, 3}, ColourCase{256, 0},
                                           ColourCase{258, 2}, ColourCase{32767, 3}, ColourCase{-2, 3},
                                           ColourCase{-256, 0}));

// Each graphics operation, drawing in the colour it is given.
struct DrawingOperation {
    const char* name;
    std::function<void(Screen&, int colour)> draw;
    // The pen ends on the last point given: the end of a line or box, the centre of a circle, the
    // start of a paint.
    Point penAfter;
};

// The last two entries name points outside the screen. The pen must go there all the same,
// unclipped.
const DrawingOperation kDrawingOperations[] = {
    {"plot", [](Screen& s, int c) { s.plot(10, 20, c); }, {10, 20}},
    {"line", [](Screen& s, int c) { s.line(10, 20, 30, 40, c); }, {30, 40}},
    {"box", [](Screen& s, int c) { s.box(10, 20, 30, 40, c); }, {30, 40}},
    {"fillBox", [](Screen& s, int c) { s.fillBox(10, 20, 30, 40, c); }, {30, 40}},
    {"circle", [](Screen& s, int c) { s.circle(100, 90, 20, c); }, {100, 90}},
    {"paint", [](Screen& s, int c) { s.paint(50, 60, c); }, {50, 60}},
    {"paint off the screen", [](Screen& s, int c) { s.paint(-50, 600, c); }, {-50, 600}},
    {"line off the screen", [](Screen& s, int c) { s.line(-10, -20, 400, -30, c); }, {400, -30}},
};

// Each pass takes a new screen and sets drawing colour 2 and pen (-1,-1), values that no case
// expects, so an operation that leaves either one alone fails.
TEST(DrawingOperations, SetTheDrawingColourAndMoveThePen)
{
    for (const DrawingOperation& op : kDrawingOperations) {
        for (const auto& [argument, expected] : {std::pair{1, 1}, std::pair{kOmitted, 3}, std::pair{0, 0}}) {
            Screen screen;
            screen.setDrawingColour(2);
            screen.setPen(Point{-1, -1});
            op.draw(screen, argument);
            EXPECT_EQ(screen.drawingColour(), expected) << op.name << " colour " << argument;
            EXPECT_EQ(screen.pen(), op.penAfter) << op.name;
        }
    }
}

// Colour 1 is used because a new or cleared drawing colour is 3; a text or block call that reset
// it would then be caught.
TEST(DrawingOperations, TextAndBlocksLeaveTheDrawingColour)
{
    Screen screen;
    BlockBuffer buffer;
    screen.plot(0, 0, 1);
    screen.printText("Nalle");
    screen.saveBlock(0, 0, 9, 9, buffer);
    screen.putBlock(20, 20, buffer, PutAction::Xor);
    screen.locate(3, 3);
    EXPECT_EQ(screen.drawingColour(), 1);
}

// The saved block is given with its corners reversed, (30,40) to (10,20). The pen goes to the
// point named first, not to the top left corner.
TEST(Pen, TextLeavesItAndBlocksMoveItToTheirFirstPoint)
{
    Screen screen;
    BlockBuffer buffer;
    screen.plot(7, 8);
    screen.printText("ABC");
    EXPECT_EQ(screen.pen(), (Point{7, 8}));
    screen.saveBlock(30, 40, 10, 20, buffer);
    EXPECT_EQ(screen.pen(), (Point{30, 40}));
    screen.putBlock(100, 90, buffer, PutAction::Copy);
    EXPECT_EQ(screen.pen(), (Point{100, 90}));
}

// Coordinates keep their low 16 bits, read as signed. Points such as (-5,300) fit and stay as
// given, though no pixel is drawn for them.
TEST(Pen, KeepsPointsOffTheScreenAsSixteenBitValues)
{
    Screen screen;
    screen.plot(-5, 300);
    EXPECT_EQ(screen.pen(), (Point{-5, 300}));
    EXPECT_TRUE(test::drawnPixels(screen).empty());
    // 32778 - 65536 is -32758, and -32769 + 65536 is 32767.
    screen.plot(32768 + 10, -32769);
    EXPECT_EQ(screen.pen(), (Point{-32758, 32767}));
    screen.plot(65536 + 10, 20);  // wraps onto the screen, where the pen says it is
    EXPECT_EQ(screen.pen(), (Point{10, 20}));
    EXPECT_EQ(screen.pixel(10, 20), 3);
}

// drawSegment takes no colour and uses the shared drawing colour. After a plot with 0 it therefore
// cuts a diagonal of 0s through the box of 2s, and (211,2) beside the diagonal must remain 2.
TEST(Plot, WithoutColourDrawsThreeAndWithZeroLeavesZeroForSegments)
{
    Screen screen;
    screen.plot(150, 11);
    EXPECT_EQ(screen.pixel(150, 11), 3);
    EXPECT_EQ(screen.drawingColour(), 3);

    screen.fillBox(200, 0, 220, 10, 2);
    screen.plot(210, 2, 0);
    screen.drawSegment(Point{210, 2}, Point{213, 5});
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(screen.pixel(210 + i, 2 + i), 0) << i;
    EXPECT_EQ(screen.pixel(211, 2), 2);
}

// The screen is filled with 1 so that a 0 can only mean off the screen. The points include one
// step past each of the four edges.
TEST(Pixel, ReadsZeroOffTheScreen)
{
    Screen screen;
    screen.fillBox(0, 0, 319, 199, 1);
    for (const auto& [x, y] : {std::pair{-1, 0}, std::pair{320, 0}, std::pair{0, -1}, std::pair{0, 200},
                              std::pair{100000, -100000}}) {
        EXPECT_EQ(screen.pixel(x, y), 0) << x << "," << y;
    }
}

// Hosts present only when the version moves, so it must move on every visible change.
TEST(Version, GrowsOnEveryVisibleChange)
{
    Screen screen;
    BlockBuffer buffer;
    // The changes run in this order on one screen, and each must alter what the earlier ones left.
    // The Xor needs a block with something in it, since a block of 0s would change no pixel, and
    // clearScreen comes last so that it has a picture to clear.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"plot", [&] { screen.plot(1, 1, 2); }},
        {"line", [&] { screen.line(0, 5, 50, 5, 1); }},
        {"box", [&] { screen.box(10, 10, 20, 20, 3); }},
        {"fillBox", [&] { screen.fillBox(30, 30, 40, 40, 2); }},
        {"circle", [&] { screen.circle(100, 100, 10, 1); }},
        {"paint", [&] { screen.paint(100, 100, 2, 1); }},
        {"background", [&] { screen.setColors(1, kOmitted); }},
        {"palette", [&] { screen.setColors(kOmitted, 1); }},
        {"text", [&] { screen.printText("A"); }},
        {"saveBlock and putBlock", [&] {
             screen.saveBlock(0, 0, 20, 20, buffer);
             screen.putBlock(200, 100, buffer, PutAction::Xor);
         }},
        {"drawSegment", [&] { screen.drawSegment(Point{0, 150}, Point{30, 150}); }},
        {"clearScreen", [&] { screen.clearScreen(); }},
    };
    for (const auto& [name, change] : changes) {
        const std::uint64_t before = screen.version();
        change();
        EXPECT_GT(screen.version(), before) << name;
    }
}

// The same calls are made twice, and the second round must leave the version alone because each
// pixel and colour already has its value.
TEST(Version, StaysWhenNothingVisibleChanges)
{
    Screen screen;
    screen.setColors(1, 0);
    screen.locate(13, 1);
    screen.printText("Teht\x84v\x84");
    screen.plot(5, 5, 2);
    const std::uint64_t before = screen.version();
    screen.plot(5, 5, 2);
    screen.setColors(1, 0);
    // The line end of the first print moved the cursor, so it has to be put back for the text to
    // land on the same cells.
    screen.locate(13, 1);
    screen.printText("Teht\x84v\x84");  // the prompts are printed again on every poll
    // This moves the pen and sets the drawing colour to 3, but neither is visible, so the version
    // must not count them.
    screen.plot(-5, 500);
    EXPECT_EQ(screen.version(), before);
}

}  // namespace
}  // namespace nalle
