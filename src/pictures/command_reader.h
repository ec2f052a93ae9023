#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace nalle {

// Reads a drawing string character by character: blanks and tabs are skipped
// everywhere and lower-case letters come out upper case.
class CommandReader {
public:
    explicit CommandReader(std::string_view text) : text_(text) {}

    bool atEnd();  // no characters left but blanks
    char peek();   // the next character; only when not atEnd
    char take();   // the next character, consumed; only when not atEnd
    bool nextIsLetter();  // the next character is a letter A to Z

    // A number: "+" signs skipped, each "-" negates, decimal digits accumulated in 16 bits,
    // a ";" behind it consumed. Four digits may be followed by more text, a fifth only
    // at the very end of the string; anything more throws IllegalFunctionCall.
    std::int16_t readNumber();

private:
    void skipBlanks();

    std::string_view text_;
    std::size_t position_ = 0;
};

}  // namespace nalle
