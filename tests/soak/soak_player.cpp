#include "soak_player.h"

#include <algorithm>
#include <cstdint>

#include "case_failure.h"
#include "process_probe.h"
#include "screen_checks.h"

namespace nalle::testing {
namespace {

const KeyText kEnter = "\r";
const KeyText kEscape = "\x1b";
const KeyText kNext = "1";
constexpr long kStepsPerGameLimit = 5000;  // far above any real game: a game that never ends
constexpr int kLongestBurst = 40;           // well past the queue's 15 places
constexpr int kWrongLettersAllowed = 4;     // a game played to be won stays below 7 errors

// Noise never holds ESC or "1": they would leave the prompt it may flow into.
bool ordinary(const KeyText& key)
{
    return key != kEscape && key != kNext;
}

bool isModeKey(const KeyText& key)
{
    return key == "v" || key == "V" || key == "k" || key == "K";
}

// The key as the game judges it, in the form lettersOf gives: lower case, ä and ö.
bool isRightGuess(const KeyText& key, const std::string& letters)
{
    if (key.size() != 1) return false;
    char c = key[0];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c == '\x8E') c = '\x84';
    if (c == '\x99') c = '\x94';
    return letters.find(c) != std::string::npos;
}

std::string screenDump(const GameSession& session)
{
    std::string rows;
    for (int r = 1; r <= kTextRows; ++r) rows += session.row(r) + "\n";
    return rows;
}

}  // namespace

SoakPlayer::SoakPlayer(std::mt19937_64& random, SoakRecord& record, int gamesInSession)
    : random_(random), record_(record), gamesLeft_(gamesInSession)
{
}

bool SoakPlayer::gamesFinished() const
{
    return !gameOpen_;
}

void SoakPlayer::operator()(GameSession& session)
{
    if (stopped_) return;
    // The host puts the first typed key behind a burst, so a full queue may lose it and the
    // same wait asks again: a screen may come twice in a row.
    const ScreenKind kind = screenKind(session);
    const bool again = kind == lastKind_;
    lastKind_ = kind;
    if (kind == ScreenKind::Title && !again) {
        if (inGame()) return problem(session, "the title screen came back before the game ended");
        beginGame();
    }
    const bool endPrompt = kind == ScreenKind::Won || kind == ScreenKind::Lost;
    if (!inGame() && !(endPrompt && again))
        return problem(session, "the game waits for a key after its end prompt was answered");
    // Every wait calls this from the same host hook, so the frame shows the game's depth.
    const auto frame = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    game().lowestFrame = std::min(game().lowestFrame, frame);
    if (++stepsThisGame_ > kStepsPerGameLimit) return problem(session, "a game that does not end");

    const bool controlled = game().plan != Plan::Lose;
    switch (kind) {
    case ScreenKind::Title:
    case ScreenKind::Instructions:
        maybeBurst(session, [&](const KeyText& k) { return ordinary(k) && !(controlled && k == kEnter); }, 0.5);
        typeKey(session, kEnter);
        return;
    case ScreenKind::ModePrompt: {
        maybeBurst(session, [&](const KeyText& k) { return ordinary(k) && !(controlled && isModeKey(k)); }, 0.5);
        static const char* const kModeKeys[] = {"v", "V", "k", "K"};
        typeKeys(session, kModeKeys[std::uniform_int_distribution<int>(0, 3)(random_)]);
        return;
    }
    case ScreenKind::Round: return onRound(session);
    case ScreenKind::ContinuePrompt: return onContinuePrompt(session);
    case ScreenKind::Won: return onEnding(session, Outcome::Won);
    case ScreenKind::Lost: return onEnding(session, Outcome::Lost);
    case ScreenKind::Other: return problem(session, "a wait shows none of the game's screens");
    }
}

void SoakPlayer::beginGame()
{
    record_.games.emplace_back();
    const int roll = std::uniform_int_distribution<int>(0, 99)(random_);
    game().plan = roll < 50 ? Plan::Win : roll < 90 ? Plan::Lose : Plan::Leave;
    gameOpen_ = true;
    leaveAfterRound_ = std::uniform_int_distribution<int>(1, 9)(random_);
    stepsThisGame_ = 0;
}

void SoakPlayer::onRound(GameSession& session)
{
    const GameState& state = session.game.state();
    const bool capitals = state.mode == "k" || state.mode == "K";
    session.mode.assign(1, capitals ? 'K' : 'V');
    const std::string question = session.question();
    const std::string answer = session.answerFor(question);
    if (answer.empty()) return problem(session, "a round asks what the place table does not hold: " + question);
    const std::string letters = session.lettersOf(answer);
    const auto right = [&](const KeyText& k) { return isRightGuess(k, letters); };

    if (game().plan == Plan::Lose) {
        const bool burst = !maybeBurst(session, ordinary, 0.4).empty();
        if (!burst && chance(0.05)) typeKey(session, kEscape);  // the first key of a round: only a guess
        for (int n = std::uniform_int_distribution<int>(1, 3)(random_); n > 0; --n)
            typeKey(session, noiseKey(ordinary));
        if (chance(0.3)) typeKeys(session, withRandomCase(letters));
        return;
    }

    // Played to be won: right letters, and wrong keys only while the game can afford them.
    int wrongLeft = kWrongLettersAllowed - static_cast<int>(state.errors);
    const auto harmlessWrong = [&](const KeyText& k) { return !right(k) && ordinary(k); };
    const bool burst = chance(0.3);
    if (burst) {
        ++record_.burstsPushed;
        for (int n = std::uniform_int_distribution<int>(1, kLongestBurst)(random_); n > 0; --n) {
            KeyText key;
            if (wrongLeft > 0 && chance(0.2)) {
                key = noiseKey(harmlessWrong);
                --wrongLeft;
            } else {
                key = withRandomCase(std::string(1, letters[std::uniform_int_distribution<std::size_t>(
                                                        0, letters.size() - 1)(random_)]));
            }
            pushKey(session, key);
        }
    }
    if (!burst && wrongLeft > 0 && chance(0.2)) {
        if (chance(0.2)) {
            typeKey(session, kEscape);  // the first key of a round in progress: only a wrong letter
        } else {
            typeKey(session, noiseKey(harmlessWrong));
        }
    }
    std::string shuffled = letters;
    std::shuffle(shuffled.begin(), shuffled.end(), random_);
    typeKeys(session, withRandomCase(shuffled));
}

void SoakPlayer::onContinuePrompt(GameSession& session)
{
    // At the prompt after the n-th word the level is still n: the advance raises it.
    const int wordsDone = static_cast<int>(session.game.state().level);
    if (game().plan == Plan::Leave && wordsDone >= leaveAfterRound_) {
        finishGame(session, Outcome::Left);
        typeEscape(session);
        return;
    }
    if (game().plan != Plan::Lose) {
        maybeBurst(session, ordinary, 0.3);
        typeKey(session, kNext);
        return;
    }
    // One "1" may stand in the burst, so that the keys behind it become guesses of the next
    // round; then the "1" typed after the burst would be one more key, so a plain one goes.
    bool nextInBurst = false;
    const auto oneNext = [&nextInBurst](const KeyText& k) {
        if (k == kEscape || (k == kNext && nextInBurst)) return false;
        nextInBurst = nextInBurst || k == kNext;
        return true;
    };
    const std::vector<KeyText> burst = maybeBurst(session, oneNext, 0.3);
    const bool nextQueued = std::find(burst.begin(), burst.end(), kNext) != burst.end();
    typeKey(session, nextQueued ? noiseKey(ordinary) : kNext);
}

void SoakPlayer::onEnding(GameSession& session, Outcome outcome)
{
    if (inGame()) {
        const GameState& state = session.game.state();
        if (outcome == Outcome::Won && state.level != 10) problem(session, "a won game whose level is not 10");
        if (outcome == Outcome::Lost && state.errors != 7) problem(session, "a lost game without 7 errors");
        finishGame(session, outcome);
        --gamesLeft_;
    }
    if (gamesLeft_ <= 0) return typeEscape(session);
    maybeBurst(session, ordinary, 0.3);
    typeKey(session, kNext);
}

void SoakPlayer::finishGame(GameSession& session, Outcome outcome)
{
    game().outcome = outcome;
    // The headless host keeps a line for every delay and tone of its run, the session every
    // key typed, and this record an entry for every game: they grow by design, so they are
    // left out.
    game().liveHeapAtEnd = liveHeapBytes() - heapBytesHeldBy(session.host.events()) -
                           heapBytesHeldBy(session.typedKeys()) - heapBytesOf(record_.games.data());
    gameOpen_ = false;
    try {
        fuzzing::requireSaneScreen(session.screen, "a game");
    } catch (const fuzzing::CaseFailure& failure) {
        problem(session, failure.what());
    }
}

template <typename Allowed>
KeyText SoakPlayer::noiseKey(Allowed allowed)
{
    std::uniform_int_distribution<int> byte(0, 255);
    for (;;) {
        const char code = static_cast<char>(byte(random_));
        KeyText key = chance(0.2) ? KeyText{'\0', code} : KeyText(1, code);
        if (allowed(key)) return key;
    }
}

// Keys typed all at once while the game is busy: they go straight into the keyboard queue,
// which keeps 15 and loses the rest.
template <typename Allowed>
std::vector<KeyText> SoakPlayer::maybeBurst(GameSession& session, Allowed allowed, double p)
{
    std::vector<KeyText> queued;
    if (!chance(p)) return queued;
    ++record_.burstsPushed;
    for (int n = std::uniform_int_distribution<int>(1, kLongestBurst)(random_); n > 0; --n) {
        KeyText key = noiseKey(allowed);
        if (pushKey(session, key)) queued.push_back(std::move(key));
    }
    return queued;
}

void SoakPlayer::typeEscape(GameSession& session)
{
    typeKey(session, kEscape);
    escapeSent_ = true;
}

void SoakPlayer::typeKey(GameSession& session, const KeyText& key)
{
    note(key);
    session.typeKey(key);
}

bool SoakPlayer::pushKey(GameSession& session, const KeyText& key)
{
    if (!session.keys.push(key)) {
        ++record_.keysDropped;
        return false;
    }
    note(key);
    return true;
}

void SoakPlayer::typeKeys(GameSession& session, const std::string& keys)
{
    for (char c : keys) note(KeyText(1, c));
    session.type(keys);
}

void SoakPlayer::note(const KeyText& key)
{
    if (key.size() == 1) {
        record_.byteKeysTyped.set(static_cast<std::uint8_t>(key[0]));
    } else {
        ++record_.extendedKeysTyped;
    }
}

std::string SoakPlayer::withRandomCase(const std::string& letters)
{
    std::string keys = letters;
    for (char& c : keys)
        if (c >= 'a' && c <= 'z' && chance(0.5)) c = static_cast<char>(c - 'a' + 'A');
    return keys;
}

void SoakPlayer::problem(const GameSession& session, const std::string& what)
{
    record_.problems.push_back("game " + std::to_string(record_.games.size()) + ": " + what + "\n" +
                               screenDump(session));
    stopped_ = true;
}

}  // namespace nalle::testing
