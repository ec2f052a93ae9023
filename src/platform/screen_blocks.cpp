#include <algorithm>
#include <bit>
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

// Every action as one formula on four pixel bytes at once (each 0..3):
// result = (screen & keep) ^ put, with keep = (block & keepBlock) ^ keepFlip and
// put = (block & putBlock) ^ putFlip. Chosen once per put, so the rows run without a switch.
struct ActionMasks {
    std::uint32_t keepBlock, keepFlip, putBlock, putFlip;
};

constexpr std::uint32_t kAll = 0xFFFFFFFFU;
constexpr std::uint32_t kColours = 0x03030303U;  // the two colour bits of four pixels

ActionMasks masksOf(PutAction action)
{
    switch (action) {
    case PutAction::Or: return {kAll, kColours, kAll, 0};         // (s & ~b) ^ b = s | b
    case PutAction::And: return {kAll, 0, 0, 0};                  // s & b
    case PutAction::InvertedCopy: return {0, 0, kAll, kColours};  // ~b
    case PutAction::Copy: return {0, 0, kAll, 0};                 // b
    case PutAction::Xor: return {0, kColours, kAll, 0};           // s ^ b
    }
    throw IllegalFunctionCall();
}

std::uint32_t combineFour(const ActionMasks& masks, std::uint32_t screen, std::uint32_t block)
{
    const std::uint32_t keep = (block & masks.keepBlock) ^ masks.keepFlip;
    const std::uint32_t put = (block & masks.putBlock) ^ masks.putFlip;
    return (screen & keep) ^ put;
}

// A buffer byte as its four pixel bytes, leftmost first (lowest byte: the screen row read
// as a word on a little-endian machine), in one word.
static_assert(std::endian::native == std::endian::little);
std::uint32_t unpacked(std::uint32_t byte)
{
    return (byte >> 6) | ((byte >> 4 & 3) << 8) | ((byte >> 2 & 3) << 16) | ((byte & 3) << 24);
}

// Combines one block row with count screen pixels; the bits that changed (zero if none).
std::uint32_t putRow(std::uint8_t* cells, const std::uint8_t* packed, int count, const ActionMasks& masks)
{
    std::uint32_t changed = 0;
    const int wholeBytes = count / 4;
    for (int i = 0; i < wholeBytes; ++i, cells += 4) {
        std::uint32_t screen;
        std::memcpy(&screen, cells, sizeof screen);
        const std::uint32_t result = combineFour(masks, screen, unpacked(packed[i]));
        changed |= result ^ screen;
        std::memcpy(cells, &result, sizeof result);
    }
    // The last one to three pixels, one at a time: each is the low byte of its lane.
    if (const int rest = count % 4) {
        const std::uint32_t last = unpacked(packed[wholeBytes]);
        for (int i = 0; i < rest; ++i) {
            const std::uint32_t result = combineFour(masks, cells[i], last >> (8 * i)) & 3;
            changed |= result ^ cells[i];
            cells[i] = static_cast<std::uint8_t>(result);
        }
    }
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
    std::uint8_t* cells = pixels_.data() + indexOf(x, y);
    const std::uint8_t* packed = buffer.bytes.data() + kHeaderBytes;
    const ActionMasks masks = masksOf(action);
    std::uint32_t changed = 0;
    for (int row = 0; row < height; ++row, cells += kScreenWidth, packed += stride)
        changed |= putRow(cells, packed, width, masks);
    if (changed) ++version_;
}

void Screen::putBlock(int x, int y, const BlockBuffer& buffer, int action)
{
    if (!isAction(action)) throw IllegalFunctionCall();
    putBlock(x, y, buffer, static_cast<PutAction>(action));
}

}  // namespace nalle
