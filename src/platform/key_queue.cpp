/*
 * Hands keys out in order of arrival; an empty text means no key, so push refuses it and pop can
 * return it when nothing waits.
 */
#include "key_queue.h"

#include <utility>

namespace nalle {

bool KeyQueue::push(KeyText key)
{
    if (key.empty() || keys_.size() >= kCapacity) return false;
    keys_.push_back(std::move(key));
    return true;
}

KeyText KeyQueue::pop()
{
    if (keys_.empty()) return {};
    KeyText key = std::move(keys_.front());
    keys_.pop_front();
    return key;
}

KeyText extendedKey(int scanCode)
{
    // The braces list two characters; a plain string literal would end at the zero byte.
    return KeyText{'\0', static_cast<char>(scanCode)};
}

}  // namespace nalle
