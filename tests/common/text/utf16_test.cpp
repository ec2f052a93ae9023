#include "text/utf16.h"

#include <gtest/gtest.h>

#include <string>

namespace nalle {
namespace {

// Texts as the player's folders and names have them: each goes to UTF-16 and back whole.
TEST(Utf16, RoundTripsFinnishAndBeyondTheBasicPlane)
{
    struct Case {
        std::string utf8;
        std::wstring utf16;
    } cases[] = {
        {"", L""},
        {"C:\\Users\\K\xC3\xA4ytt\xC3\xA4j\xC3\xA4\\Pelit \xC3\xB6", L"C:\\Users\\K\u00E4ytt\u00E4j\u00E4\\Pelit \u00F6"},
        {"\xE2\x82\xAC", L"\u20AC"},                                          // three bytes
        {"\xF0\x9F\x90\xBB.rec", std::wstring{wchar_t(0xD83D), wchar_t(0xDC3B)} + L".rec"},  // a bear, a pair
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf16FromUtf8(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(utf8FromUtf16(c.utf16), c.utf8) << c.utf8;
    }
}

TEST(Utf16, BrokenTextBecomesReplacementCharacters)
{
    EXPECT_EQ(utf16FromUtf8("a\xFF" "b"), L"a\uFFFDb");          // no UTF-8 byte
    EXPECT_EQ(utf16FromUtf8("\xC0\xAF"), L"\uFFFD");             // overlong '/'
    EXPECT_EQ(utf16FromUtf8("\xED\xA0\x80"), L"\uFFFD");      // a surrogate in UTF-8
    EXPECT_EQ(utf8FromUtf16(std::wstring{wchar_t(0xD83D)} + L"x"), "\xEF\xBF\xBDx");   // high alone
    EXPECT_EQ(utf8FromUtf16(std::wstring{wchar_t(0xDC3B), wchar_t(0xD83D)}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
}  // namespace nalle
