#include "answer_letters.h"

#include <gtest/gtest.h>

namespace nalle {
namespace {

// The keyboard in a round offers exactly these: every letter of an answer, as the key that
// types it, and nothing that can only be wrong.
TEST(AnswerLetters, AreTheKeysOfEveryLetterInTheAnswersAndNoOther)
{
    const std::string letters = answerLetters();
    for (std::string_view key : {"a", "h", "k", "w", "x", "y", "z", "\u00e4", "\u00f6"}) {
        EXPECT_NE(letters.find(key), std::string::npos) << key;
    }
    // No name holds Q or Å, and the keys are small letters only, each once.
    for (std::string_view key : {"q", "\u00e5", "\u00c5", "A", "\u00c4", " ", "-"}) {
        EXPECT_EQ(letters.find(key), std::string::npos) << key;
    }
    EXPECT_EQ(letters.size(), 25u + 2u * 2u);  // a..z but q, and ä ö in two bytes each
}

}  // namespace
}  // namespace nalle
