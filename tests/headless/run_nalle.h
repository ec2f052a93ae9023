#pragma once

#include <string>
#include <vector>

namespace nalle::testing {

struct NalleRun {
    int exitCode = -1;
    std::string errors;  // what it wrote on stderr
};

// Runs the real nalle program with these arguments after --headless.
NalleRun runNalleHeadless(const std::vector<std::string>& arguments);

}  // namespace nalle::testing
