/*
 * Plays a whole game session from fuzz bytes: the first two set the clock, the others become key
 * bursts. The session calls the typer back for more keys, and the typer cuts off the next burst
 * until it meets an empty one or the end. The screen left behind is then checked.
 */
#include "game_keys_case.h"

#include <string>
#include <string_view>
#include <vector>

#include "case_failure.h"
#include "fuzz_bytes.h"
#include "game_session.h"
#include "screen_checks.h"
#include "screen_kind.h"

namespace nalle::fuzzing {
namespace {

constexpr char kBurstEnd = '\xFF';

std::vector<KeyText> keysOf(std::string_view burst)
{
    std::vector<KeyText> keys;
    for (std::size_t i = 0; i < burst.size(); ++i) {
        // A zero byte takes its follower along: 00 48 41 makes two keys, 00 48 and 41. A zero that
        // ends the burst stays a key of one byte, and since bursts are split first, FF never
        // becomes a second byte.
        if (burst[i] == '\0' && i + 1 < burst.size()) {
            keys.push_back(KeyText{'\0', burst[i + 1]});
            ++i;
        } else {
            keys.emplace_back(1, burst[i]);
        }
    }
    return keys;
}

// Hands out one burst per wait that finds the keys run out.
class BurstTyper {
public:
    explicit BurstTyper(std::string_view bursts) : bursts_(bursts) {}

    void operator()(testing::GameSession& session)
    {
        if (done_) return;
        const std::size_t end = bursts_.find(kBurstEnd);
        const std::vector<KeyText> keys = keysOf(bursts_.substr(0, end));
        if (end == std::string_view::npos) {
            done_ = true;
        } else {
            bursts_.remove_prefix(end + 1);
        }
        // Must come before keys.back(), which needs at least one key.
        if (keys.empty()) {
            done_ = true;
            return;
        }
        for (std::size_t i = 0; i + 1 < keys.size(); ++i) session.keys.push(keys[i]);
        session.typeKey(keys.back());
    }

private:
    std::string_view bursts_;
    bool done_ = false;
};

}  // namespace

void gameKeysCase(std::span<const std::uint8_t> input)
{
    FuzzBytes bytes(input);
    // Through uint16_t the start stays in 0..65535: bytes FF FF give 65535, not -1.
    const double startClock = static_cast<std::uint16_t>(bytes.int16());
    testing::GameSession session(startClock);
    BurstTyper typer(bytes.rest());
    session.play([&typer](testing::GameSession& s) { typer(s); });

    requireSaneScreen(session.screen, "a run of the game");
    if (testing::screenKind(session) == testing::ScreenKind::Other) {
        std::string rows;
        for (int r = 1; r <= kTextRows; ++r) rows += session.row(r) + "\n";
        throw CaseFailure("the run stopped at a wait that shows none of the game's screens:\n" + rows);
    }
}

}  // namespace nalle::fuzzing
