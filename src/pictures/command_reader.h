#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace nalle {

// Reads a drawing string character by character: blanks and tabs are skipped
// everywhere and lower-case letters come out upper case.
class CommandReader {
public:
    explicit CommandReader(std::string_view text) : text_(text) { skipBlanks(); }

    // Inline: the map's strings call these for every character. The position is kept on
    // a character that is not a blank (or at the end), so each blank is passed over once.
    bool atEnd() const { return position_ >= text_.size(); }  // no characters left but blanks
    char peek() const { return upperCase(text_[position_]); }  // the next character; only when not atEnd
    char take()  // the next character, consumed; only when not atEnd
    {
        const char c = peek();
        ++position_;
        skipBlanks();
        return c;
    }
    // A step's count: 1 when a letter or the end follows, else the number there. The two
    // usual cases, a letter next or one digit and then a letter or the end, are told apart
    // without a branch: the strings mix them at random, so a branch would guess wrong.
    int readCount()
    {
        const bool letterNext = letterOrEndAt(position_);
        const char next = atEnd() ? 'A' : text_[position_];
        // & rather than &&: both are read, with no branch between them.
        const bool oneDigit = static_cast<int>(isDigit(next)) & letterOrEndAt(position_ + 1);
        if (!(letterNext | oneDigit)) return readNumber();
        position_ += oneDigit;  // a letter or the end follows: no blanks to pass
        return letterNext ? 1 : next - '0';
    }

    // A number: "+" signs skipped, each "-" negates, decimal digits accumulated in 16 bits,
    // a ";" behind it consumed. Four digits may be followed by more text, a fifth only
    // at the very end of the string; anything more throws IllegalFunctionCall.
    std::int16_t readNumber();

private:
    static bool isDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }
    bool letterOrEndAt(std::size_t position) const
    {
        return position >= text_.size() || static_cast<unsigned char>((text_[position] | 0x20) - 'a') < 26;
    }
    // Without a branch: the map's strings mix cases at random, so a branch would guess wrong.
    static char upperCase(char c)
    {
        const bool lower = static_cast<unsigned char>(c - 'a') < 26;
        return static_cast<char>(c - (lower ? 'a' - 'A' : 0));
    }
    // Digits, signs and separators are the same in either case: read as they stand.
    char peekAsIs() const { return text_[position_]; }  // only when not atEnd
    void skip()  // past the next character; only when not atEnd
    {
        ++position_;
        skipBlanks();
    }
    void skipBlanks()
    {
        while (position_ < text_.size() && (text_[position_] == ' ' || text_[position_] == '\t')) ++position_;
    }

    std::string_view text_;
    std::size_t position_ = 0;
};

}  // namespace nalle
