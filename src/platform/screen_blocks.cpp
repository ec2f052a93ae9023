#include <algorithm>
#include <cstring>
#include <cstdlib>

#include "illegal_function_call.h"
#include "screen.h"

namespace nalle {

namespace {

constexpr std::size_t kHeaderBytes = 4;

int readWord(const BlockBuffer& buffer, std::size_t at)
{
    return buffer.bytes[at] | (buffer.bytes[at + 1] << 8);
}

void writeWord(BlockBuffer& buffer, std::size_t at, int value)
{
    buffer.bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
    buffer.bytes[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

std::size_t rowBytes(int width)
{
    return static_cast<std::size_t>((2 * width + 7) / 8);
}

// Four pixels a byte, the leftmost in the two high bits.
int shiftOf(int column)
{
    return 6 - 2 * (column % 4);
}

void writePixel(BlockBuffer& buffer, std::size_t rowStart, int column, int colour)
{
    std::uint8_t& byte = buffer.bytes[rowStart + static_cast<std::size_t>(column / 4)];
    byte = static_cast<std::uint8_t>(byte | (colour << shiftOf(column)));
}

// Four pixel bytes in a 32-bit word, each 0..3: the same operations on all four.
std::uint32_t combineFour(PutAction action, std::uint32_t screen, std::uint32_t block)
{
    switch (action) {
    case PutAction::Or: return screen | block;
    case PutAction::And: return screen & block;
    case PutAction::InvertedCopy: return ~block & 0x03030303U;
    case PutAction::Copy: return block;
    case PutAction::Xor: return screen ^ block;
    }
    throw IllegalFunctionCall();
}

// A buffer byte as its four pixel bytes, leftmost first, in one word.
std::uint32_t unpacked(std::uint8_t byte)
{
    const std::uint8_t pixels[4] = {static_cast<std::uint8_t>(byte >> 6), static_cast<std::uint8_t>((byte >> 4) & 3),
                                    static_cast<std::uint8_t>((byte >> 2) & 3), static_cast<std::uint8_t>(byte & 3)};
    std::uint32_t word;
    std::memcpy(&word, pixels, sizeof word);
    return word;
}

// Combines up to four pixels with the block's byte for them; true if any changed.
inline bool putPixels(std::uint8_t* cells, std::size_t count, PutAction action, std::uint8_t packed)
{
    std::uint32_t screen = 0;
    std::memcpy(&screen, cells, count);
    const std::uint32_t result = combineFour(action, screen, unpacked(packed));
    const bool changed = std::memcmp(&result, &screen, count) != 0;
    std::memcpy(cells, &result, count);
    return changed;
}

bool isAction(int action)
{
    return action >= static_cast<int>(PutAction::Or) && action <= static_cast<int>(PutAction::Xor);
}

}  // namespace

void Screen::saveBlock(int x1, int y1, int x2, int y2, BlockBuffer& buffer)
{
    if (!onScreen(x1, y1) || !onScreen(x2, y2)) throw IllegalFunctionCall();
    const int left = std::min(x1, x2);
    const int top = std::min(y1, y2);
    const int width = std::abs(x2 - x1) + 1;
    const int height = std::abs(y2 - y1) + 1;
    if (blockBytesNeeded(width, height) > BlockBuffer::kBytes) throw IllegalFunctionCall();
    pen_ = screenPoint(x1, y1);

    writeWord(buffer, 0, 2 * width);
    writeWord(buffer, 2, height);
    const std::size_t stride = rowBytes(width);
    for (int row = 0; row < height; ++row) {
        const std::size_t rowStart = kHeaderBytes + static_cast<std::size_t>(row) * stride;
        std::fill_n(buffer.bytes.begin() + static_cast<std::ptrdiff_t>(rowStart), stride, std::uint8_t{0});
        const std::uint8_t* cells = pixels_.data() + indexOf(left, top + row);
        for (int column = 0; column < width; ++column) writePixel(buffer, rowStart, column, cells[column]);
    }
}

void Screen::putBlock(int x, int y, const BlockBuffer& buffer, PutAction action)
{
    if (!isAction(static_cast<int>(action))) throw IllegalFunctionCall();
    const int width = readWord(buffer, 0) / 2;
    const int height = readWord(buffer, 2);
    // A buffer never written holds a zero size; a size the buffer cannot hold is garbage.
    if (width == 0 || height == 0) throw IllegalFunctionCall();
    if (blockBytesNeeded(width, height) > BlockBuffer::kBytes) throw IllegalFunctionCall();
    if (!onScreen(x, y) || !onScreen(x + width - 1, y + height - 1)) throw IllegalFunctionCall();
    pen_ = screenPoint(x, y);

    // The whole block lies on the screen (checked above): its rows are written straight,
    // four pixels a step as the buffer holds them (fewer at a row's end); the colour
    // numbers are two bits, so OR, AND and XOR work on four pixels at once and an inverted
    // copy is one mask.
    const std::size_t stride = rowBytes(width);
    bool changed = false;
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* packed = buffer.bytes.data() + kHeaderBytes + static_cast<std::size_t>(row) * stride;
        std::uint8_t* cells = pixels_.data() + indexOf(x, y + row);
        const int wholeBytes = width / 4;
        for (int i = 0; i < wholeBytes; ++i, cells += 4) changed |= putPixels(cells, 4, action, packed[i]);
        if (const int rest = width % 4) changed |= putPixels(cells, static_cast<std::size_t>(rest), action, packed[wholeBytes]);
    }
    if (changed) ++version_;
}

void Screen::putBlock(int x, int y, const BlockBuffer& buffer, int action)
{
    if (!isAction(action)) throw IllegalFunctionCall();
    putBlock(x, y, buffer, static_cast<PutAction>(action));
}

}  // namespace nalle
