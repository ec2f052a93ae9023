#include <cstddef>
#include <cstdint>

#include "summary_lines_case.h"

// libFuzzer's entry: one input, checked by the case.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    nalle::fuzzing::summaryLinesCase({data, size});
    return 0;
}
