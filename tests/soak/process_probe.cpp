#include "process_probe.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NALLE_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define NALLE_ASAN 1
#endif

#ifdef NALLE_ASAN
// The sanitizer runtime's own counts; gcc ships no header for them.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void* allocation);
#else
#include <malloc.h>
#endif

namespace nalle::testing {
namespace {

#ifndef NALLE_ASAN
// malloc's own statistics count the chunks of its per-thread caches as in use, so they
// drift; every C++ allocation is counted here instead.
std::atomic<std::size_t> allocatedBytes{0};
#endif

// What one allocation adds to liveHeapBytes.
std::size_t allocationBytes(const void* allocation)
{
#ifdef NALLE_ASAN
    return __sanitizer_get_allocated_size(allocation);
#else
    return malloc_usable_size(const_cast<void*>(allocation));
#endif
}

// Short texts live inside the string object itself and hold no heap.
bool heldInline(const std::string& text)
{
    const auto data = reinterpret_cast<std::uintptr_t>(text.data());
    const auto object = reinterpret_cast<std::uintptr_t>(&text);
    return data >= object && data < object + sizeof text;
}

}  // namespace

std::size_t liveHeapBytes()
{
#ifdef NALLE_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return allocatedBytes.load();
#endif
}

std::size_t heapBytesOf(const void* allocation)
{
    return allocation ? allocationBytes(allocation) : 0;
}

std::size_t heapBytesHeldBy(const std::vector<std::string>& texts)
{
    std::size_t bytes = texts.capacity() > 0 ? allocationBytes(texts.data()) : 0;
    for (const std::string& text : texts)
        if (!heldInline(text)) bytes += allocationBytes(text.data());
    return bytes;
}

std::size_t peakResidentBytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stoul(line.substr(6)) * 1024;
    }
    return 0;
}

}  // namespace nalle::testing

#ifndef NALLE_ASAN
// The program's allocations, counted.
void* operator new(std::size_t size)
{
    void* allocation = std::malloc(size > 0 ? size : 1);
    if (!allocation) throw std::bad_alloc();
    nalle::testing::allocatedBytes += malloc_usable_size(allocation);
    return allocation;
}

void operator delete(void* allocation) noexcept
{
    if (!allocation) return;
    nalle::testing::allocatedBytes -= malloc_usable_size(allocation);
    std::free(allocation);
}

void operator delete(void* allocation, std::size_t) noexcept
{
    operator delete(allocation);
}
#endif
