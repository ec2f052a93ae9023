#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace nalle::testing {

// Bytes the program holds on the heap right now (the sanitizer's count under ASan).
std::size_t liveHeapBytes();
// Heap bytes that one allocation (as returned by new) adds to liveHeapBytes; 0 for null.
std::size_t heapBytesOf(const void* allocation);
// Heap bytes that these texts and their vector hold, counted as liveHeapBytes counts them.
std::size_t heapBytesHeldBy(const std::vector<std::string>& texts);
// The most memory the process has had resident so far, in bytes (VmHWM); 0 if unknown.
std::size_t peakResidentBytes();

}  // namespace nalle::testing
