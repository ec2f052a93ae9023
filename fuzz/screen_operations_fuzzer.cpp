#include <cstddef>
#include <cstdint>

#include "screen_operations_case.h"

// libFuzzer's entry: one input, checked by the case.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    nalle::fuzzing::screenOperationsCase({data, size});
    return 0;
}
