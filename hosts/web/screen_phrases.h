#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nalle {

// A run of readable text on the screen: where it starts (text row and column) and what it
// says, in UTF-8.
struct ScreenPhrase {
    int row = 0;
    int column = 0;
    std::string text;
    friend bool operator==(const ScreenPhrase&, const ScreenPhrase&) = default;
};

// The phrases of the screen read back as text (text_readback.h: 25 lines of 40 cells):
// each line cut where a cell is no text (a picture cell, a block or box-drawing
// character), the pieces trimmed of blanks and kept when they hold a letter or a digit.
// What a screen reader says of the screen, in reading order.
std::vector<ScreenPhrase> screenPhrases(std::string_view screenText);

}  // namespace nalle
