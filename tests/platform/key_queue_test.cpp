// The 15-key keyboard queue.
#include <gtest/gtest.h>

#include "key_queue.h"

namespace nalle {
namespace {

// The middle key is two bytes long and starts with a zero byte, so it also shows that a key comes
// back whole.
TEST(KeyQueue, HandsKeysOutInTheOrderTyped)
{
    KeyQueue queue;
    EXPECT_TRUE(queue.push("V"));
    EXPECT_TRUE(queue.push(extendedKey(72)));
    EXPECT_TRUE(queue.push("\r"));
    EXPECT_EQ(queue.pop(), "V");
    EXPECT_EQ(queue.pop(), extendedKey(72));
    EXPECT_EQ(queue.pop(), "\r");
    EXPECT_TRUE(queue.empty());
}

TEST(KeyQueue, GivesTheEmptyTextWhenNoKeyWaits)
{
    KeyQueue queue;
    EXPECT_EQ(queue.pop(), "");
    EXPECT_EQ(queue.pop(), "");
}

// The letters a to o fill the queue. The sixteenth key is the one refused, and the fifteen older
// keys keep their order.
TEST(KeyQueue, HoldsFifteenKeysAndDropsWhatComesWhileFull)
{
    KeyQueue queue;
    for (char c = 'a'; c < 'a' + 15; ++c) EXPECT_TRUE(queue.push(std::string(1, c)));
    EXPECT_FALSE(queue.push("z"));
    EXPECT_EQ(queue.size(), KeyQueue::kCapacity);
    for (char c = 'a'; c < 'a' + 15; ++c) EXPECT_EQ(queue.pop(), std::string(1, c));
    EXPECT_EQ(queue.pop(), "");  // the dropped key never arrives

    EXPECT_TRUE(queue.push("1"));  // room again once a key is taken
}

// An empty text from pop means that no key waits, so a stored empty key could not be told from an
// empty queue.
TEST(KeyQueue, IgnoresAnEmptyKey)
{
    KeyQueue queue;
    EXPECT_FALSE(queue.push(""));
    EXPECT_TRUE(queue.empty());
}

TEST(KeyQueue, ClearDropsEveryWaitingKey)
{
    KeyQueue queue;
    queue.push("a");
    queue.push("b");
    queue.clear();
    EXPECT_TRUE(queue.empty());
    EXPECT_EQ(queue.pop(), "");
}

TEST(ExtendedKey, IsAZeroByteAndTheScanCode)
{
    const KeyText key = extendedKey(0x48);
    ASSERT_EQ(key.size(), 2u);
    EXPECT_EQ(key[0], '\0');
    EXPECT_EQ(static_cast<unsigned char>(key[1]), 0x48);
    // 0x85 does not fit a signed char: without the cast it could compare as -123 instead of 133.
    EXPECT_EQ(static_cast<unsigned char>(extendedKey(0x85)[1]), 0x85);
}

}  // namespace
}  // namespace nalle
