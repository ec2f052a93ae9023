#pragma once

#include <cstddef>
#include <deque>
#include <string>

namespace nalle {

// A key text: empty (no key), one code page 437 byte, or a zero byte and a scan code.
using KeyText = std::string;

// The keyboard queue: like the PC's, it holds 15 keys; keys typed while it is full are lost.
class KeyQueue {
public:
    static constexpr std::size_t kCapacity = 15;

    bool push(KeyText key);  // false when the key was dropped
    KeyText pop();           // empty text when no key waits
    bool empty() const { return keys_.empty(); }
    std::size_t size() const { return keys_.size(); }
    void clear() { keys_.clear(); }

private:
    std::deque<KeyText> keys_;
};

KeyText extendedKey(int scanCode);

}  // namespace nalle
