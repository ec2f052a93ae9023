#include <cstddef>
#include <cstdint>

#include "recording_replay_case.h"

// libFuzzer's entry: one input, checked by the case.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    nalle::fuzzing::recordingReplayCase({data, size});
    return 0;
}
