/*
 * Turns the signs and digits at the reader's position into a 16-bit number that wraps instead of
 * failing, and gives 0 when no digit is there.
 */
#include "command_reader.h"

#include "illegal_function_call.h"

namespace nalle {
namespace {

constexpr int kDigitsBeforeMoreText = 4;

}  // namespace

std::int16_t CommandReader::readNumber()
{
    bool negative = false;
    while (!atEnd() && (peekAsIs() == '+' || peekAsIs() == '-')) {
        if (peekAsIs() == '-') negative = !negative;
        skip();
    }
    std::uint16_t value = 0;
    int digits = 0;
    while (!atEnd() && isDigit(peekAsIs())) {
        // Keeps the value modulo 65536, so five closing digits such as 40000 come out as -25536.
        value = static_cast<std::uint16_t>(value * 10 + (peekAsIs() - '0'));
        skip();
        ++digits;
        // A fifth digit must be the last character of the string.
        if (digits > kDigitsBeforeMoreText && !atEnd()) throw IllegalFunctionCall();
    }
    if (!atEnd() && peekAsIs() == ';') skip();
    const auto signedValue = static_cast<std::int16_t>(value);
    return negative ? static_cast<std::int16_t>(-signedValue) : signedValue;
}

}  // namespace nalle
