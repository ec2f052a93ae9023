#pragma once

#include <array>
#include <cstddef>

namespace nalle {

// The PC's keyboard as the game receives it: the one table every host maps its own keys
// to (key scripts by name, the window's SDL keys, the browser's key names).

// Keys that type a character arrive as its code page 437 byte; these arrive as a control
// byte.
inline constexpr int kEnterCode = 13;
inline constexpr int kCtrlEnterCode = 10;
inline constexpr int kEscapeCode = 27;
inline constexpr int kBackspaceCode = 8;
inline constexpr int kCtrlBackspaceCode = 127;
inline constexpr int kTabCode = 9;

// The cursor and function keys arrive as a zero byte and the scan code the BIOS gives.
enum class PcKey { Up, Down, Left, Right, Home, End, PageUp, PageDown, Insert, Delete,
                   F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12 };

// An extended key's scan code alone, with Shift, with Ctrl and with Alt (0: the BIOS gives
// no key for that combination).
struct PcKeyScanCodes {
    PcKey key;
    int plain, shift, ctrl, alt;
};

inline constexpr std::array kPcKeyScanCodes{
    PcKeyScanCodes{PcKey::Up, 72, 72, 141, 0},        PcKeyScanCodes{PcKey::Down, 80, 80, 145, 0},
    PcKeyScanCodes{PcKey::Left, 75, 75, 115, 0},      PcKeyScanCodes{PcKey::Right, 77, 77, 116, 0},
    PcKeyScanCodes{PcKey::Home, 71, 71, 119, 0},      PcKeyScanCodes{PcKey::End, 79, 79, 117, 0},
    PcKeyScanCodes{PcKey::PageUp, 73, 73, 132, 0},    PcKeyScanCodes{PcKey::PageDown, 81, 81, 118, 0},
    PcKeyScanCodes{PcKey::Insert, 82, 82, 146, 0},    PcKeyScanCodes{PcKey::Delete, 83, 83, 147, 0},
    PcKeyScanCodes{PcKey::F1, 59, 84, 94, 104},       PcKeyScanCodes{PcKey::F2, 60, 85, 95, 105},
    PcKeyScanCodes{PcKey::F3, 61, 86, 96, 106},       PcKeyScanCodes{PcKey::F4, 62, 87, 97, 107},
    PcKeyScanCodes{PcKey::F5, 63, 88, 98, 108},       PcKeyScanCodes{PcKey::F6, 64, 89, 99, 109},
    PcKeyScanCodes{PcKey::F7, 65, 90, 100, 110},      PcKeyScanCodes{PcKey::F8, 66, 91, 101, 111},
    PcKeyScanCodes{PcKey::F9, 67, 92, 102, 112},      PcKeyScanCodes{PcKey::F10, 68, 93, 103, 113},
    PcKeyScanCodes{PcKey::F11, 133, 135, 137, 139},   PcKeyScanCodes{PcKey::F12, 134, 136, 138, 140},
};

// Shift+Tab, the one control key that becomes an extended key with a modifier.
inline constexpr int kShiftTabScanCode = 15;

constexpr const PcKeyScanCodes& scanCodesOf(PcKey key) { return kPcKeyScanCodes[static_cast<std::size_t>(key)]; }

// The table is in PcKey's order, so scanCodesOf is an index.
static_assert([] {
    for (std::size_t i = 0; i < kPcKeyScanCodes.size(); ++i)
        if (static_cast<std::size_t>(kPcKeyScanCodes[i].key) != i) return false;
    return kPcKeyScanCodes.size() == static_cast<std::size_t>(PcKey::F12) + 1;
}());

}  // namespace nalle
