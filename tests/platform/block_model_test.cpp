// saveBlock and putBlock against a plain model of the buffer and the five actions, on random
// pictures and blocks of every width, up against and over the screen's edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>

#include "block_buffer.h"
#include "illegal_function_call.h"
#include "screen.h"
#include "screen_probe.h"

namespace nalle {
namespace {

using Cells = Screen::Pixels;

// The buffer as the rules lay it out: the width in bits (two a pixel) and the height as
// 16-bit little-endian words, then the rows top to bottom, four pixels a byte with the
// leftmost in the two high bits, each row padded to a whole byte.
int rowBytes(int width)
{
    return (2 * width + 7) / 8;
}

int blockPixel(const BlockBuffer& buffer, int width, int column, int row)
{
    const std::uint8_t byte = buffer.bytes[static_cast<std::size_t>(4 + row * rowBytes(width) + column / 4)];
    return byte >> (6 - 2 * (column % 4)) & 3;
}

void writeSize(BlockBuffer& buffer, int width, int height)
{
    buffer.bytes[0] = static_cast<std::uint8_t>(2 * width & 0xFF);
    buffer.bytes[1] = static_cast<std::uint8_t>(2 * width >> 8);
    buffer.bytes[2] = static_cast<std::uint8_t>(height & 0xFF);
    buffer.bytes[3] = static_cast<std::uint8_t>(height >> 8);
}

void modelSave(const Cells& cells, int left, int top, int width, int height, BlockBuffer& buffer)
{
    writeSize(buffer, width, height);
    std::fill_n(buffer.bytes.begin() + 4, rowBytes(width) * height, std::uint8_t{0});
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const int colour = cells[static_cast<std::size_t>((top + row) * kScreenWidth + left + column)];
            buffer.bytes[static_cast<std::size_t>(4 + row * rowBytes(width) + column / 4)] |=
                static_cast<std::uint8_t>(colour << (6 - 2 * (column % 4)));
        }
    }
}

int combined(PutAction action, int screen, int block)
{
    switch (action) {
    case PutAction::Or: return screen | block;
    case PutAction::And: return screen & block;
    case PutAction::InvertedCopy: return 3 - block;
    case PutAction::Copy: return block;
    case PutAction::Xor: return screen ^ block;
    }
    return -1;
}

// Each pixel of the block combined with the one under it; false, with nothing changed, when
// the block would not lie wholly on the screen.
bool modelPut(Cells& cells, int x, int y, const BlockBuffer& buffer, PutAction action)
{
    const int width = (buffer.bytes[0] | buffer.bytes[1] << 8) / 2;
    const int height = buffer.bytes[2] | buffer.bytes[3] << 8;
    if (x < 0 || y < 0 || x + width > kScreenWidth || y + height > kScreenHeight) return false;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            std::uint8_t& cell = cells[static_cast<std::size_t>((y + row) * kScreenWidth + x + column)];
            cell = static_cast<std::uint8_t>(combined(action, cell, blockPixel(buffer, width, column, row)));
        }
    }
    return true;
}

void drawSpecks(Screen& screen, std::mt19937& random)
{
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) screen.plot(x, y, static_cast<int>(random() % 4));
    }
}

// A size the buffer holds: any width from 1 to the screen's, as many rows as fit (at most
// the screen's), often only a few pixels either way.
std::pair<int, int> randomSize(std::mt19937& random)
{
    const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const int width = pick(0, 1) ? pick(1, 12) : pick(1, kScreenWidth);
    const int mostRows = std::min(kScreenHeight, static_cast<int>(BlockBuffer::kBytes - 4) / rowBytes(width));
    const int height = pick(0, 1) ? pick(1, std::min(mostRows, 12)) : pick(1, mostRows);
    return {width, height};
}

// A position from a few pixels over one edge to a few over the other, often touching one.
int randomPlace(std::mt19937& random, int size, int screenSize)
{
    const int far = screenSize - size;
    switch (std::uniform_int_distribution<int>(0, 3)(random)) {
    case 0: return 0;
    case 1: return far;
    default: return std::uniform_int_distribution<int>(-3, far + 3)(random);
    }
}

TEST(BlockModel, SaveWritesWhatThePlainLayoutHoldsOnRandomPictures)
{
    std::mt19937 random(4711);
    for (int trial = 0; trial < 300; ++trial) {
        Screen screen;
        drawSpecks(screen, random);
        const auto [width, height] = randomSize(random);
        const int left = randomPlace(random, width, kScreenWidth);
        const int top = randomPlace(random, height, kScreenHeight);
        if (left < 0 || top < 0 || left + width > kScreenWidth || top + height > kScreenHeight) continue;
        BlockBuffer expected, saved;
        for (std::size_t i = 0; i < saved.bytes.size(); ++i) saved.bytes[i] = static_cast<std::uint8_t>(random());
        expected = saved;  // nothing past the block is written
        modelSave(screen.pixels(), left, top, width, height, expected);
        const int right = left + width - 1, bottom = top + height - 1;
        if (trial % 2) screen.saveBlock(left, top, right, bottom, saved);
        else screen.saveBlock(right, bottom, left, top, saved);
        ASSERT_EQ(saved.bytes, expected.bytes) << "trial " << trial << ": " << width << "x" << height << " at ("
                                               << left << "," << top << ")";
    }
}

TEST(BlockModel, PutCombinesAsThePlainActionsDoOnRandomPicturesAndBlocks)
{
    std::mt19937 random(1230);
    for (int trial = 0; trial < 500; ++trial) {
        Screen screen;
        drawSpecks(screen, random);
        const auto [width, height] = randomSize(random);
        const int x = randomPlace(random, width, kScreenWidth);
        const int y = randomPlace(random, height, kScreenHeight);
        const auto action = static_cast<PutAction>(trial % 5);
        // Random bits, padding included; or the very pixels under the block, which only an
        // inverted copy or an XOR changes, but for one pixel, which may change alone.
        BlockBuffer block;
        for (auto& byte : block.bytes) byte = static_cast<std::uint8_t>(random());
        writeSize(block, width, height);
        if (trial % 3 == 0 && x >= 0 && y >= 0 && x + width <= kScreenWidth && y + height <= kScreenHeight) {
            modelSave(screen.pixels(), x, y, width, height, block);
            const int column = static_cast<int>(random() % static_cast<unsigned>(width));
            const int row = static_cast<int>(random() % static_cast<unsigned>(height));
            block.bytes[static_cast<std::size_t>(4 + row * rowBytes(width) + column / 4)] ^=
                static_cast<std::uint8_t>((random() % 4) << (6 - 2 * (column % 4)));
        }

        Cells expected = screen.pixels();
        const bool fits = modelPut(expected, x, y, block, action);
        const bool changes = expected != screen.pixels();
        const std::uint64_t before = screen.version();
        const Point pen = screen.pen();
        const auto where = [&] {
            return ::testing::Message() << "trial " << trial << ": action " << static_cast<int>(action) << ", " << width
                                        << "x" << height << " at (" << x << "," << y << ")";
        };
        if (fits) {
            if (trial % 2) screen.putBlock(x, y, block, action);
            else screen.putBlock(x, y, block, static_cast<int>(action));
            EXPECT_EQ(screen.pen(), (Point{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)})) << where();
        } else {
            EXPECT_THROW(screen.putBlock(x, y, block, action), IllegalFunctionCall) << where();
            EXPECT_EQ(screen.pen(), pen) << where();
        }
        ASSERT_EQ(screen.pixels(), expected) << where();
        EXPECT_EQ(screen.version() != before, changes) << where();
    }
}

}  // namespace
}  // namespace nalle
