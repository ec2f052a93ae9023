#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace nalle::fuzzing {

// A fuzz case found the program in a state it must never reach. Under libFuzzer it
// escapes as a crash; the corpus replay reports it as a failed test.
class CaseFailure : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

inline void require(bool holds, const std::string& what)
{
    if (!holds) throw CaseFailure(what);
}

// What the program tells a player or a caller is one line: some words and no line break.
inline void requireOneLine(std::string_view message, const std::string& what)
{
    require(!message.empty() && message.find_first_of("\r\n") == std::string_view::npos, what);
}

}  // namespace nalle::fuzzing
