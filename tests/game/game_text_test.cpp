/*
 * Checks the game's small text helpers and the step from a random number to a place. Strings hold
 * code page 437 bytes, and two-byte keys that begin with a zero byte must pass through the helpers
 * unharmed. Places count from 1 to 62.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "place_pick.h"
#include "random.h"
#include "text.h"

namespace nalle {
namespace {

TEST(GameText, UpperCasingChangesOnlyAtoZ)
{
    EXPECT_EQ(upperCase("abz AZ 09 {}"), "ABZ AZ 09 {}");
    EXPECT_EQ(upperCase("\x84\x94\x86"), "\x84\x94\x86");  // ä ö å stay: the game maps ä and ö itself
    EXPECT_EQ(upperCase(std::string("\0h", 2)), std::string("\0H", 2));
}

TEST(GameText, GameTextsBecomeCodePage437)
{
    EXPECT_EQ(cp437Text("KÖÖPENHAMINA"), "K\x99\x99PENHAMINA");
    EXPECT_EQ(cp437Text("VENÄJÄ"), "VEN\x8EJ\x8E");
    EXPECT_EQ(cp437Text("Pelissä löy-"), "Peliss\x84 l\x94y-");
    // å has a code in the page, 0x86, but cp437Text refuses it all the same.
    EXPECT_THROW(cp437Text("å"), std::logic_error);
}

TEST(GameText, FindFromCountsFromOne)
{
    struct Case { int start; const char* text; const char* part; int position; };
    // The result counts from the start of the text, not from the starting point: from 3, the next
    // A of KANADA is at 4. A start past the end gives 0, like a missing part.
    const Case cases[] = {
        {1, "KANADA", "A", 2}, {3, "KANADA", "A", 4}, {5, "KANADA", "A", 6},
        {7, "KANADA", "A", 0}, {1, "KANADA", "X", 0}, {1, "KANADA", "", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(findFrom(c.start, c.text, c.part), c.position) << c.start;
    EXPECT_EQ(findFrom(1, "KANADA", std::string("\0H", 2)), 0);
}

TEST(GameText, SingleCharacterTest)
{
    EXPECT_TRUE(hasCharacter("ABC", "B"));
    EXPECT_FALSE(hasCharacter("ABC", "D"));
    EXPECT_FALSE(hasCharacter(std::string("\0H", 2), std::string("\0H", 2)));  // two-byte keys never match
}

// A value at or just below 1 must not pick past the 62nd place, whatever the rounding.
TEST(PlacePick, StaysWithinTheTable)
{
    EXPECT_EQ(pickPlace(0.0f, 62), 1);
    // 0.5 * 62 + 1 is 32. The same sum for 1.0 would be 63, one past the table, so the result must
    // be held at 62.
    EXPECT_EQ(pickPlace(0.5f, 62), 32);
    EXPECT_EQ(pickPlace(std::nextafter(1.0f, 0.0f), 62), 62);
    EXPECT_EQ(pickPlace(1.0f, 62), 62);
    EXPECT_EQ(pickPlace(std::nextafter(1.0f, 2.0f), 62), 62);
}

TEST(PlacePick, GeneratorPicksCoverTheTable)
{
    Random random;
    random.randomize(12345.67f);
    // One more than the places, so a place is its own index; entry 0 is unused.
    bool seen[63] = {};
    for (int i = 0; i < 20000; ++i) {
        const float pick = pickPlace(random.rnd(), 62);
        // ASSERT, because a pick out of range must stop the test before it is used as an index.
        ASSERT_GE(pick, 1);
        ASSERT_LE(pick, 62);
        seen[static_cast<int>(pick)] = true;
    }
    for (int i = 1; i <= 62; ++i) EXPECT_TRUE(seen[i]) << i;
}

}  // namespace
}  // namespace nalle
