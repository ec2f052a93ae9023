#pragma once

#include <cstddef>

namespace nalle::testing {

// Bytes the program holds on the heap right now (the sanitizer's count under ASan).
std::size_t liveHeapBytes();
// The most memory the process has had resident so far, in bytes (VmHWM); 0 if unknown.
std::size_t peakResidentBytes();

}  // namespace nalle::testing
