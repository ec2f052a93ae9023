/*
 * Cuts the screen's text into phrases with their row and column. Each line gets its own collector,
 * which is fed one decoded character at a time and appends to the shared result whenever a picture
 * cell or the line's end closes a run.
 */
#include "screen_phrases.h"

#include "text/cp437.h"
#include "text/utf8.h"

namespace nalle {

namespace {

// Cells the read-back shows for pictures (¤) and the font's block, shade and box-drawing
// characters: they end a phrase.
bool isPictureCell(char32_t c)
{
    return c == U'\u00A4' || (c >= U'\u2500' && c <= U'\u259F');
}

// Digits, Latin letters and the accented letters code page 437 has (ä ö å é ...).
bool isLetterOrDigit(char32_t c)
{
    return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
           (c >= U'\u00C0' && c <= U'\u024F' && c != U'\u00D7' && c != U'\u00F7');
}

// Gathers one row's runs. The caller must call finish() after the last cell, or a run reaching the
// line's end is lost. Cells "  Hi ¤" give start 2, text "Hi " and trimmed length 2, so the phrase
// is "Hi" at column 2.
class PhraseCollector {
public:
    PhraseCollector(std::vector<ScreenPhrase>& phrases, int row) : phrases_(phrases), row_(row) {}

    void add(char32_t c, int column)
    {
        if (isPictureCell(c)) {
            finish();
            return;
        }
        if (c == U' ' && text_.empty()) return;
        if (text_.empty()) start_ = column;
        appendUtf8(text_, c);
        // Counted in bytes, as substr needs, while columns count characters: "ä" is two bytes but
        // one column.
        if (c != U' ') trimmedLength_ = text_.size();
        readable_ = readable_ || isLetterOrDigit(c);
    }

    void finish()
    {
        if (readable_) phrases_.push_back({row_, start_, text_.substr(0, trimmedLength_)});
        text_.clear();
        trimmedLength_ = 0;
        readable_ = false;
    }

private:
    std::vector<ScreenPhrase>& phrases_;
    int row_;
    int start_ = 0;
    std::string text_;
    std::size_t trimmedLength_ = 0;
    bool readable_ = false;
};

}  // namespace

std::vector<ScreenPhrase> screenPhrases(std::string_view screenText)
{
    std::vector<ScreenPhrase> phrases;
    int row = 0;
    while (!screenText.empty()) {
        std::size_t end = screenText.find('\n');
        std::string_view line = screenText.substr(0, end);
        PhraseCollector collector(phrases, row++);
        int column = 0;
        for (char32_t c : decodeUtf8(line)) collector.add(c, column++);
        collector.finish();
        // The last line has no newline after it; a newline at the very end adds no further row.
        if (end == std::string_view::npos) break;
        screenText.remove_prefix(end + 1);
    }
    return phrases;
}

}  // namespace nalle
