#pragma once

#include <stdexcept>
#include <string>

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

}  // namespace nalle::fuzzing
