/*
 * Prints the failure on stderr and returns, leaving the program's end to the caller.
 */
#include "failure_line.h"

#include <cstdio>

namespace nalle {

void sayFailure(const std::string& line)
{
    std::fprintf(stderr, "nalle: %s\n", line.c_str());
}

}  // namespace nalle
