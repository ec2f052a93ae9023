/*
 * Keeps temporary paths in a fixed static table, so that removing them needs only atomic loads and
 * unlink and no allocation.
 */
#include "files/temporary_files.h"

#include <unistd.h>

#include <atomic>
#include <climits>
#include <cstring>

namespace nalle {

namespace {

struct Slot {
    std::atomic<bool> used{false};
    char path[PATH_MAX]{};
};

// A run has one temporary per output at most.
constexpr int kSlots = 16;
Slot slots[kSlots];

}  // namespace

int rememberTemporaryFile(const char* path)
{
    std::size_t length = std::strlen(path);
    if (length >= PATH_MAX) return -1;
    for (int i = 0; i < kSlots; ++i) {
        if (slots[i].used.load()) continue;
        std::memcpy(slots[i].path, path, length + 1);
        // Set only after the whole path is copied: a signal that comes earlier finds the slot free
        // and unlinks no half-written name.
        slots[i].used.store(true);
        return i;
    }
    return -1;
}

void forgetTemporaryFile(int slot)
{
    if (slot >= 0 && slot < kSlots) slots[slot].used.store(false);
}

void removeTemporaryFiles()
{
    for (Slot& slot : slots)
        if (slot.used.load()) unlink(slot.path);
}

}  // namespace nalle
