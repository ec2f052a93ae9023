/*
 * Draws the same strings on two screens that start out equal and compares the outcome, so a result
 * that depends on anything but the input shows up. A string that stops with the fatal error does
 * not end the case: the next one goes on from whatever state it left.
 */
#include "draw_commands_case.h"

#include <string_view>

#include "case_failure.h"
#include "draw_commands.h"
#include "fuzz_bytes.h"
#include "illegal_function_call.h"
#include "screen_checks.h"
#include "world_map.h"

namespace nalle::fuzzing {
namespace {

const Screen& mapScreen()
{
    // Built on the first call and copied by later cases, so the map is drawn once per process.
    static const Screen screen = [] {
        Screen s;
        s.clearScreen();
        s.setScreenMode(1);
        s.setColors(1, 0);
        drawMap(s);
        return s;
    }();
    return screen;
}

// True when the string stopped with the fatal error.
bool drawOne(Screen& screen, std::string_view commands)
{
    try {
        drawCommands(screen, commands);
        return false;
    } catch (const IllegalFunctionCall&) {
        return true;
    }
}

}  // namespace

void drawCommandsCase(std::span<const std::uint8_t> input)
{
    FuzzBytes bytes(input);
    const Point pen{bytes.int16(), bytes.int16()};
    const int colour = bytes.byte();
    const bool onMap = (bytes.byte() & 1) != 0;
    std::string_view strings = bytes.rest();

    Screen first = onMap ? mapScreen() : Screen{};
    first.setPen(pen);
    first.setDrawingColour(colour);
    Screen second = first;

    for (;;) {
        const std::size_t end = strings.find('\n');
        // Without a line feed end is npos and the whole remainder is taken; "a\n" gives "a" and
        // then an empty string.
        const std::string_view commands = strings.substr(0, end);
        const bool failedFirst = drawOne(first, commands);
        const bool failedSecond = drawOne(second, commands);
        require(failedFirst == failedSecond, "the same string failed only once");
        if (end == std::string_view::npos) break;
        strings.remove_prefix(end + 1);
    }
    requireSaneScreen(first, "drawing strings");
    requireSameScreens(first, second, "drawing strings");
}

}  // namespace nalle::fuzzing
