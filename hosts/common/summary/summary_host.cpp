#include "summary/summary_host.h"

#include <string_view>
#include <utility>

#include "place_table.h"
#include "recording/key_script.h"
#include "text/cp437.h"
#include "text/text_readback.h"
#include "text/utf8.h"

namespace nalle {

namespace {

constexpr char32_t kPictureCell = U'\u00A4';  // what the read-back shows for a non-text cell

// The cells of one text row from a column on (both counted from 1).
std::u32string_view cellsFrom(const std::u32string& row, int column)
{
    std::u32string_view cells = row;
    std::size_t from = static_cast<std::size_t>(column - 1);
    return from < cells.size() ? cells.substr(from) : std::u32string_view{};
}

bool shows(const std::u32string& row, int column, std::u32string_view text)
{
    return cellsFrom(row, column).starts_with(text);
}

// The same, for the texts of the end pictures: the map patch put back under the marker
// (21 pixels square, so at most four cells of a row) may stand over part of them.
bool showsMostOf(const std::u32string& row, int column, std::u32string_view text)
{
    std::u32string_view cells = cellsFrom(row, column);
    if (cells.size() < text.size()) return false;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < text.size(); ++i) differing += cells[i] != text[i] ? 1 : 0;
    return differing <= 4;
}

// A name on the screen: letters up to the first blank, picture or block cell.
std::u32string_view nameFrom(const std::u32string& row, int column)
{
    std::u32string_view cells = cellsFrom(row, column);
    std::size_t length = 0;
    while (length < cells.size()) {
        char32_t c = cells[length];
        if (c == U' ' || c == kPictureCell || (c >= U'\u2500' && c <= U'\u259F')) break;
        ++length;
    }
    return cells.substr(0, length);
}

// The list after "EI SOVI:": up to the next picture cell, without the blanks after it.
std::u32string_view wrongListFrom(const std::u32string& row)
{
    std::u32string_view cells = cellsFrom(row, 11);
    cells = cells.substr(0, cells.find(kPictureCell));
    while (!cells.empty() && cells.back() == U' ') cells.remove_suffix(1);
    return cells;
}

std::string utf8Of(std::u32string_view text)
{
    std::string out;
    for (char32_t c : text) appendUtf8(out, c);
    return out;
}

// Where the game shows its texts (row, column counted from 1).
constexpr std::u32string_view kWrongLabel = U"EI SOVI:";              // row 22, column 2
constexpr std::u32string_view kContinuePrompt = U"1=UUSI  <ESC>=SYSTEM";  // row 23, column 2
constexpr std::u32string_view kBurst = U"PALLO PUHKESI JA NAL-";      // row 10, column 11
constexpr std::u32string_view kBurstEnd = U"LE SAI PISTOJA!";          // row 11, column 14
constexpr std::u32string_view kHoney = U"Nalle sai hunajansa!";       // row 11, column 11
constexpr std::u32string_view kEndPrompt = U"1 = UUSI PELI";          // row 15, column 15
constexpr std::u32string_view kEndPromptExit = U"<ESC>=SYSTEM";        // row 16, column 15
constexpr std::u32string_view kModePrompt = U"JOS HALUAT KIRJOITTAA VALTIOI-";  // row 5, column 3

bool burstShown(const std::array<std::u32string, kTextRows>& rows)
{
    return showsMostOf(rows[9], 11, kBurst) || showsMostOf(rows[10], 14, kBurstEnd);
}

bool endPromptShown(const std::array<std::u32string, kTextRows>& rows)
{
    return showsMostOf(rows[14], 15, kEndPrompt) || showsMostOf(rows[15], 15, kEndPromptExit);
}

}  // namespace

int GameSummary::words() const
{
    int words = 0;
    for (const RoundSummary& round : rounds) words += round.solved ? 1 : 0;
    return words;
}

int GameSummary::misses() const
{
    int misses = 0;
    for (const RoundSummary& round : rounds) misses += round.misses;
    return misses;
}

const char* outcomeName(GameOutcome outcome)
{
    switch (outcome) {
    case GameOutcome::Won: return "won";
    case GameOutcome::Lost: return "lost";
    case GameOutcome::Left: break;
    }
    return "left";
}

SummaryHost::SummaryHost(Host& host, const Screen& screen, Clock clock, GameSink sink)
    : host_(host), screen_(screen), clock_(std::move(clock)), sink_(std::move(sink))
{
}

void SummaryHost::waitForInput()
{
    // Without a game open there is nothing to see at a wait: the mode prompt is read when
    // its key is taken. (So the title's first picture waits for no reading of the screen.)
    if (game_) look();
    host_.waitForInput();
}

void SummaryHost::exitToSystem()
{
    look();
    host_.exitToSystem();
}

void SummaryHost::keyTaken(const KeyText& key)
{
    look();
    // The mode prompt takes V or K in either case; any other key leaves it standing.
    if (shows(rows_[4], 3, kModePrompt) && key.size() == 1) {
        char mode = key[0] == 'v' || key[0] == 'V' ? 'V' : key[0] == 'k' || key[0] == 'K' ? 'K' : 0;
        if (mode != 0) {
            closeGame();
            game_.emplace();
            game_->number = gamesSeen_ + 1;
            game_->mode = mode;
            gameStart_ = clock_();
            gameOver_ = false;
            if (onGameStart_) onGameStart_();
        }
    } else if (round_) {
        round_->keys += keyScriptText(key);
    }
    host_.keyTaken(key);
}

void SummaryHost::finish()
{
    look();
    closeGame();
}

void SummaryHost::look()
{
    if (seenVersion_ == screen_.version()) return;
    seenVersion_ = screen_.version();
    std::string text = screenText(screen_);
    std::string_view rest = text;
    for (std::u32string& row : rows_) {
        std::size_t end = rest.find('\n');
        std::vector<char32_t> cells = decodeUtf8(rest.substr(0, end));
        row.assign(cells.begin(), cells.end());
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    lookAt(rows_);
}

void SummaryHost::lookAt(const Rows& rows)
{
    if (!game_) return;
    if (gameOver_) {
        if (endPromptShown(rows)) closeGame();
        return;
    }
    std::u32string_view question = nameFrom(rows[17], 5);
    // A solved round's display stays up with the continue prompt under it: no new round.
    const bool continuing = shows(rows[22], 2, kContinuePrompt);
    if (shows(rows[21], 2, kWrongLabel) && !question.empty() && (round_ || !continuing)) {
        std::string shownQuestion = utf8Of(question);
        if (round_ && round_->question != shownQuestion) closeRound(false);
        if (!round_) {
            round_.emplace();
            round_->number = static_cast<int>(game_->rounds.size()) + 1;
            round_->question = shownQuestion;
            const PlaceTable& table = placeTable();
            for (std::size_t i = 0; i < table.size(); ++i) {
                const PlaceRecord& place = table[i];
                if ((game_->mode == 'K' ? place.country : place.capital) != shownQuestion) continue;
                round_->place = static_cast<int>(i) + 1;
                round_->country = place.country;
                round_->capital = place.capital;
                round_->answer = game_->mode == 'K' ? place.capital : place.country;
                break;
            }
            roundStart_ = clock_();
        }
    }
    // The list after "EI SOVI:" stands on the round display and over the burst picture.
    if (round_ && (shows(rows[21], 2, kWrongLabel) || burstShown(rows))) {
        std::string wrong = utf8Of(wrongListFrom(rows[21]));
        if (wrong.size() > round_->wrong.size()) {
            round_->wrong = wrong;
            ++round_->misses;
        }
    }
    if (round_ && continuing) closeRound(true);
    if (burstShown(rows)) {
        if (round_) closeRound(false);
        game_->outcome = GameOutcome::Lost;
        gameOver_ = true;
    } else if (showsMostOf(rows[10], 11, kHoney)) {
        if (round_) closeRound(true);
        game_->outcome = GameOutcome::Won;
        gameOver_ = true;
    }
    if (gameOver_ && endPromptShown(rows)) closeGame();
}

void SummaryHost::closeRound(bool solved)
{
    round_->solved = solved;
    round_->milliseconds = clock_() - roundStart_;
    game_->rounds.push_back(std::move(*round_));
    round_.reset();
}

void SummaryHost::closeGame()
{
    if (!game_) return;
    if (round_) closeRound(false);
    game_->milliseconds = clock_() - gameStart_;
    if (!game_->rounds.empty()) {
        ++gamesSeen_;
        sink_(*game_);
    }
    game_.reset();
    gameOver_ = false;
}

}  // namespace nalle
