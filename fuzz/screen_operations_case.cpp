/*
 * Decodes the input into a run of screen calls and makes the same run on two separate surfaces,
 * then compares screens and block buffers. Each call starts with a byte that picks the operation,
 * and its arguments follow from the same reader, so a call's length decides where the next begins.
 * State carries over from call to call, and a call that stops with the fatal error does not end
 * the run.
 */
#include "screen_operations_case.h"

#include <memory>
#include <optional>
#include <string>

#include "block_buffer.h"
#include "case_failure.h"
#include "draw_commands.h"
#include "fuzz_bytes.h"
#include "illegal_function_call.h"
#include "screen_checks.h"

namespace nalle::fuzzing {
namespace {

constexpr int kOperations = 14;
constexpr std::size_t kLongestText = 64;

// A screen and its two buffers, each buffer in an allocation of its own so that a
// read or write past its end is caught.
struct Surface {
    Screen screen;
    std::unique_ptr<BlockBuffer> buffers[2] = {std::make_unique<BlockBuffer>(), std::make_unique<BlockBuffer>()};
};

std::string textOf(FuzzBytes& bytes)
{
    std::string text;
    // Lengths run from 0 to 63, and the text ends early when the input does.
    const std::size_t length = bytes.byte() % kLongestText;
    for (std::size_t i = 0; i < length && !bytes.empty(); ++i) text += static_cast<char>(bytes.byte());
    return text;
}

// Reads one call from the bytes and makes it.
void callOne(Surface& s, FuzzBytes& bytes)
{
    Screen& screen = s.screen;
    // Arguments are read into named locals, with at most one read left inside a call, because C++
    // does not fix the order in which arguments are evaluated.
    const auto n = [&bytes] { return static_cast<int>(bytes.int16()); };
    switch (bytes.byte() % kOperations) {
    case 0: { const int x = n(), y = n(); return screen.plot(x, y, n()); }
    case 1: { const int x1 = n(), y1 = n(), x2 = n(), y2 = n(); return screen.line(x1, y1, x2, y2, n()); }
    case 2: { const int x1 = n(), y1 = n(), x2 = n(), y2 = n(); return screen.box(x1, y1, x2, y2, n()); }
    case 3: { const int x1 = n(), y1 = n(), x2 = n(), y2 = n(); return screen.fillBox(x1, y1, x2, y2, n()); }
    case 4: {
        const int x = n(), y = n();
        // Halving gives radii with a half pixel and negative ones too: 5 becomes 2.5.
        const double radius = n() / 2.0;
        const int colour = n();
        const std::uint8_t aspect = bytes.byte();
        // Zero stands for no aspect given; otherwise 1..255 gives 1/32 up to just under 8, with 32
        // as 1.0.
        return screen.circle(x, y, radius, colour, aspect == 0 ? std::nullopt : std::optional(aspect / 32.0));
    }
    case 5: { const int x = n(), y = n(), fill = n(); return screen.paint(x, y, fill, n()); }
    case 6: {
        const int x1 = n(), y1 = n(), x2 = n(), y2 = n();
        return screen.saveBlock(x1, y1, x2, y2, *s.buffers[bytes.byte() & 1]);
    }
    case 7: {
        const int x = n(), y = n();
        BlockBuffer& buffer = *s.buffers[bytes.byte() & 1];
        return screen.putBlock(x, y, buffer, static_cast<int>(bytes.byte() % 8));
    }
    // Signed bytes give rows and columns from -128 to 127, so positions off the grid are tried
    // too.
    case 8: { const int row = static_cast<std::int8_t>(bytes.byte()); return screen.locate(row, static_cast<std::int8_t>(bytes.byte())); }
    case 9: { const bool lineEnd = bytes.byte() & 1; return screen.printText(textOf(bytes), lineEnd); }
    case 10: { const int background = n(); return screen.setColors(background, n()); }
    case 11: return screen.clearScreen();
    case 12: return drawCommands(screen, textOf(bytes));
    // Reached for 13 only. It overwrites one buffer byte, so a later putBlock can meet contents
    // that no saveBlock wrote.
    default: {
        BlockBuffer& buffer = *s.buffers[bytes.byte() & 1];
        // The cast keeps the index from being negative: -1 becomes 65535 before the remainder is
        // taken.
        const std::size_t at = static_cast<std::uint16_t>(n()) % BlockBuffer::kBytes;
        buffer.bytes[at] = bytes.byte();
        return;
    }
    }
}

void runAll(Surface& s, std::span<const std::uint8_t> input)
{
    FuzzBytes bytes(input);
    // Ends because callOne takes at least the operation byte each time, even when the call throws.
    while (!bytes.empty()) {
        try {
            callOne(s, bytes);
        } catch (const IllegalFunctionCall&) {
        }
    }
}

}  // namespace

void screenOperationsCase(std::span<const std::uint8_t> input)
{
    Surface first;
    Surface second;
    runAll(first, input);
    runAll(second, input);
    requireSaneScreen(first.screen, "screen operations");
    requireSameScreens(first.screen, second.screen, "screen operations");
    for (int i = 0; i < 2; ++i)
        require(first.buffers[i]->bytes == second.buffers[i]->bytes, "the same calls left different block buffers");
}

}  // namespace nalle::fuzzing
