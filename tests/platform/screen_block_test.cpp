// saveBlock and putBlock: the buffer layout and the five actions.
#include <vector>

#include <gtest/gtest.h>

#include "block_buffer.h"
#include "illegal_function_call.h"
#include "screen.h"
#include "screen_probe.h"

namespace nalle {
namespace {

// Joins two bytes into a 16-bit number, low byte first, as the block header stores its width and
// height: 0x80, 0x02 reads as 128 + 512 = 640.
int word(const BlockBuffer& buffer, std::size_t at)
{
    return buffer.bytes[at] | (buffer.bytes[at + 1] << 8);
}

// Plots a row of colours starting at (x, y).
void paintRow(Screen& screen, int x, int y, const std::vector<int>& colours)
{
    for (std::size_t i = 0; i < colours.size(); ++i) screen.plot(x + static_cast<int>(i), y, colours[i]);
}

TEST(BlockSize, IsTheHeaderAndWholeBytesPerRow)
{
    // Each pixel takes two bits and each row is rounded up to whole bytes, after a header of 4
    // bytes. A row of 21 pixels is 42 bits, so 6 bytes, and 4 + 21 * 6 = 130. Likewise 54 pixels
    // are 108 bits, so 14 bytes, and 4 + 65 * 14 = 914. The step from 4 to 5 pixels is where a row
    // first needs a second byte.
    EXPECT_EQ(blockBytesNeeded(21, 21), 130u);
    EXPECT_EQ(blockBytesNeeded(54, 65), 914u);
    EXPECT_EQ(blockBytesNeeded(1, 1), 5u);
    EXPECT_EQ(blockBytesNeeded(4, 1), 5u);
    EXPECT_EQ(blockBytesNeeded(5, 1), 6u);
}

TEST(SaveBlock, WritesWidthInBitsHeightAndPackedRows)
{
    Screen screen;
    paintRow(screen, 100, 50, {1, 2, 3, 0, 1});
    paintRow(screen, 100, 51, {3, 3, 3, 3, 2});
    BlockBuffer buffer;
    // A filler that is not zero shows two things: a write past the block would change byte 8, and
    // the unused low bits at the end of each row must really be written as 0.
    buffer.bytes.fill(0xEE);
    screen.saveBlock(100, 50, 104, 51, buffer);

    EXPECT_EQ(word(buffer, 0), 10);  // five pixels of two bits
    EXPECT_EQ(word(buffer, 2), 2);
    const std::vector<std::uint8_t> rows(buffer.bytes.begin() + 4, buffer.bytes.begin() + 8);
    // The leftmost pixel sits in the highest two bits: 1 2 3 0 packs as 01 10 11 00, and the fifth
    // pixel, 1, opens the next byte as 01 followed by six zero bits.
    EXPECT_EQ(rows, (std::vector<std::uint8_t>{0b01101100, 0b01000000, 0b11111111, 0b10000000}));
    EXPECT_EQ(buffer.bytes[8], 0xEE);  // nothing past the block is written
}

TEST(SaveBlock, TakesItsCornersInAnyOrder)
{
    Screen screen;
    // The area needs a drawing in it, since blank blocks would match even if the corners were
    // mixed up.
    screen.circle(40, 40, 12, 2);
    screen.line(30, 30, 52, 47, 1);
    BlockBuffer first, second, third;
    screen.saveBlock(30, 30, 52, 47, first);
    screen.saveBlock(52, 47, 30, 30, second);
    screen.saveBlock(30, 47, 52, 30, third);
    EXPECT_EQ(first.bytes, second.bytes);
    EXPECT_EQ(first.bytes, third.bytes);
}

TEST(SaveBlock, FitsTheGamesTwoBlocks)
{
    Screen screen;
    BlockBuffer buffer;
    // Both corners belong to the block, so 0 to 20 is 21 pixels, or 42 bits.
    screen.saveBlock(0, 0, 20, 20, buffer);
    EXPECT_EQ(word(buffer, 0), 42);
    EXPECT_EQ(word(buffer, 2), 21);
    screen.saveBlock(200, 100, 253, 164, buffer);
    EXPECT_EQ(word(buffer, 0), 108);
    EXPECT_EQ(word(buffer, 2), 65);
}

TEST(SaveBlock, RejectsCornersOffTheScreenAndBlocksTooBigForTheBuffer)
{
    Screen screen;
    BlockBuffer buffer;
    // The first three calls each have one coordinate just off the screen and a block small enough
    // to fit, so the corner check alone can reject them.
    EXPECT_THROW(screen.saveBlock(-1, 0, 10, 10, buffer), IllegalFunctionCall);
    EXPECT_THROW(screen.saveBlock(0, 0, 320, 10, buffer), IllegalFunctionCall);
    EXPECT_THROW(screen.saveBlock(0, 0, 10, 200, buffer), IllegalFunctionCall);
    EXPECT_THROW(screen.saveBlock(0, 0, 99, 99, buffer), IllegalFunctionCall);  // needs 2504 bytes
    // Both corners are on the screen here, so the size is what fails: 4 + 80 * 200 = 16004 bytes.
    EXPECT_THROW(screen.saveBlock(0, 0, 319, 199, buffer), IllegalFunctionCall);
    EXPECT_NO_THROW(screen.saveBlock(0, 0, 319, 24, buffer));  // 4 + 80 * 25 = 2004 bytes exactly
}

// One action with the colours it should leave, pixel by pixel, over two different backgrounds.
struct ActionCase {
    PutAction action;
    std::vector<int> onScreen;  // the block 0 1 2 3 put over a row of 1s, then over 2s
    std::vector<int> overTwos;
};

void PrintTo(const ActionCase& c, std::ostream* os)
{
    *os << "action " << static_cast<int>(c.action);
}

class PutActions : public ::testing::TestWithParam<ActionCase> {};

TEST_P(PutActions, CombineTheTwoBitColourNumbers)
{
    const ActionCase& c = GetParam();
    Screen screen;
    paintRow(screen, 0, 0, {0, 1, 2, 3});
    // Six pixels of background for a block of four: the block covers x 11 to 14, and x 10 and 15
    // show whether its neighbours are left alone.
    paintRow(screen, 10, 5, {1, 1, 1, 1, 1, 1});
    paintRow(screen, 10, 6, {2, 2, 2, 2, 2, 2});
    BlockBuffer block;
    screen.saveBlock(0, 0, 3, 0, block);
    screen.putBlock(11, 5, block, c.action);
    // The action goes in as a plain number here and as the enum above, so both ways of calling
    // putBlock are held to the same table.
    screen.putBlock(11, 6, block, static_cast<int>(c.action));

    std::vector<int> row5, row6;
    for (int x = 10; x < 16; ++x) row5.push_back(screen.pixel(x, 5)), row6.push_back(screen.pixel(x, 6));
    std::vector<int> expected5{1}, expected6{2};
    expected5.insert(expected5.end(), c.onScreen.begin(), c.onScreen.end());
    expected6.insert(expected6.end(), c.overTwos.begin(), c.overTwos.end());
    expected5.push_back(1);  // pixels beside the block stay
    expected6.push_back(2);
    EXPECT_EQ(row5, expected5);
    EXPECT_EQ(row6, expected6);
}

// The actions work on the two bits of each pixel. Block colour 2 over 1 gives 3 with Or, 0 with
// And and 3 with Xor. InvertedCopy turns colour c into 3 - c. It and Copy ignore the background,
// so their two rows are equal.
INSTANTIATE_TEST_SUITE_P(Cases, PutActions,
                         ::testing::Values(ActionCase{PutAction::Or, {1, 1, 3, 3}, {2, 3, 2, 3}},
                                           ActionCase{PutAction::And, {0, 1, 0, 1}, {0, 0, 2, 2}},
                                           ActionCase{PutAction::InvertedCopy, {3, 2, 1, 0}, {3, 2, 1, 0}},
                                           ActionCase{PutAction::Copy, {0, 1, 2, 3}, {0, 1, 2, 3}},
                                           ActionCase{PutAction::Xor, {1, 0, 3, 2}, {2, 3, 0, 1}}));

TEST(PutBlock, CopyPutsASavedPatchBackExactly)
{
    Screen screen;
    screen.circle(100, 100, 30, 1);
    screen.paint(100, 100, 2, 1);
    BlockBuffer patch;
    screen.saveBlock(90, 90, 110, 110, patch);
    const Screen::Pixels before = screen.pixels();
    // The damage lies wholly inside the saved patch, 90 to 110 each way, so putting the patch back
    // can restore the full screen.
    screen.fillBox(95, 95, 105, 105, 3);
    screen.putBlock(90, 90, patch, PutAction::Copy);
    EXPECT_EQ(screen.pixels(), before);
}

TEST(PutBlock, XorTwiceAtTheSamePlaceLeavesTheScreenUnchanged)
{
    Screen screen;
    screen.circle(250, 90, 20, 2);
    screen.paint(250, 90, 1, 2);
    BlockBuffer sprite;
    screen.saveBlock(230, 70, 270, 110, sprite);
    screen.fillBox(0, 0, 319, 199, 3);
    screen.circle(60, 60, 25, 1);
    const Screen::Pixels before = screen.pixels();
    screen.putBlock(40, 30, sprite, PutAction::Xor);
    // Without this check a putBlock that did nothing would pass. The second Xor undoes the first
    // because the same bits flip back: 3 ^ 1 = 2, then 2 ^ 1 = 3.
    EXPECT_NE(screen.pixels(), before);
    screen.putBlock(40, 30, sprite, PutAction::Xor);
    EXPECT_EQ(screen.pixels(), before);
}

TEST(PutBlock, FitsExactlyAgainstTheBottomRightCorner)
{
    Screen screen;
    screen.fillBox(0, 0, 9, 9, 2);
    BlockBuffer block;
    screen.saveBlock(0, 0, 9, 9, block);
    // The block is 10 pixels each way, so its last column is 310 + 9 = 319 and its last row 190 +
    // 9 = 199.
    screen.putBlock(310, 190, block, PutAction::Copy);
    EXPECT_EQ(screen.pixel(319, 199), 2);
    EXPECT_EQ(screen.pixel(310, 190), 2);
    EXPECT_EQ(screen.pixel(309, 190), 0);
}

TEST(PutBlock, RejectsABlockThatWouldNotLieWhollyOnTheScreen)
{
    Screen screen;
    BlockBuffer block;
    screen.saveBlock(0, 0, 9, 9, block);
    // Unlike fillBox, putBlock does not clip. At x 311 the last column would be 320, one too far,
    // and that is enough to refuse the block.
    for (const auto& [x, y] : {std::pair{311, 0}, std::pair{0, 191}, std::pair{-1, 0}, std::pair{0, -1},
                              std::pair{320, 10}, std::pair{1000000, 1000000}}) {
        EXPECT_THROW(screen.putBlock(x, y, block, PutAction::Copy), IllegalFunctionCall) << x << "," << y;
    }
}

TEST(PutBlock, RejectsUnknownActionsAndBuffersWithoutABlock)
{
    Screen screen;
    BlockBuffer block;
    EXPECT_THROW(screen.putBlock(0, 0, block, PutAction::Copy), IllegalFunctionCall);  // never written
    // With a valid block in the buffer, the action is the one thing left to reject.
    screen.saveBlock(0, 0, 3, 3, block);
    for (int action : {-1, 5, 100}) EXPECT_THROW(screen.putBlock(0, 0, block, action), IllegalFunctionCall);
    // A cast can give the enum a value it does not name, so the enum form has to check its action
    // as well.
    EXPECT_THROW(screen.putBlock(0, 0, block, static_cast<PutAction>(9)), IllegalFunctionCall);

    BlockBuffer garbage;
    garbage.bytes.fill(0xFF);  // 32767 x 65535 pixels: far more than the buffer holds
    EXPECT_THROW(screen.putBlock(0, 0, garbage, PutAction::Xor), IllegalFunctionCall);
    BlockBuffer tooBig;
    // The header reads 0x0280 = 640 bits, or 320 pixels. At (0, 0) such a block passes the screen
    // check, so the buffer size must be checked separately.
    tooBig.bytes[0] = 0x80;  // 320 x 200, within the screen but not within the buffer
    tooBig.bytes[1] = 0x02;
    tooBig.bytes[2] = 200;
    EXPECT_THROW(screen.putBlock(0, 0, tooBig, PutAction::Xor), IllegalFunctionCall);
}

}  // namespace
}  // namespace nalle
