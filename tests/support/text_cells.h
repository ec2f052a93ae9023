#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace nalle::testing {

// Characters of a read-back screen text: row and column from 1, `count` cells, UTF-8.
inline std::string textCells(const std::string& screenText, int row, int column, int count)
{
    std::istringstream lines(screenText);
    std::string line;
    for (int r = 1; r <= row; ++r)
        if (!std::getline(lines, line)) return {};
    std::string out;
    int at = 0;
    for (std::size_t i = 0; i < line.size();) {
        std::size_t length = 1;
        while (i + length < line.size() && (static_cast<unsigned char>(line[i + length]) & 0xC0) == 0x80) ++length;
        ++at;
        if (at >= column && at < column + count) out += line.substr(i, length);
        i += length;
    }
    return out;
}

}  // namespace nalle::testing
