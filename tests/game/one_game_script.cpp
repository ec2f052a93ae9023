/*
 * Plays games by reacting to the screen showing, and replays recorded keys without looking at it.
 * The first two functions give GameSession::play a callback that classifies the screen and types
 * the keys it calls for, and screens without a case get no keys. The third queues the whole key
 * list before a bare Game starts.
 */
#include "one_game_script.h"

#include "game.h"
#include "game_session.h"
#include "headless_host.h"
#include "host.h"
#include "platform.h"
#include "screen_kind.h"

namespace nalle::testing {

std::vector<KeyText> scriptOfOneGame(bool win)
{
    GameSession s;
    s.play([&](GameSession& g) {
        switch (screenKind(g)) {
        case ScreenKind::Title: g.type("\r\r"); break;
        case ScreenKind::ModePrompt: g.type("v"); break;
        case ScreenKind::Round: g.type(win ? g.lettersOf(g.answerFor(g.question())) : "1234567"); break;
        case ScreenKind::ContinuePrompt: g.type("1"); break;
        default: break;
        }
    });
    return s.typedKeys();
}

std::vector<int> placesOfAWonGame(double startClock, const PlaceSet& places)
{
    GameSession s(startClock, places);
    std::vector<int> asked;
    bool won = false;
    s.play([&](GameSession& g) {
        switch (screenKind(g)) {
        case ScreenKind::Title: g.type("\r\r"); break;
        case ScreenKind::ModePrompt: g.type("v"); break;
        case ScreenKind::Round:
            // The pick is read before the word is typed, while it still belongs to the question on
            // screen.
            asked.push_back(static_cast<int>(g.game.state().pick));
            g.type(g.lettersOf(g.answerFor(g.question())));
            break;
        case ScreenKind::ContinuePrompt: g.type("1"); break;
        case ScreenKind::Won: won = true; break;
        default: break;
        }
    });
    // A game that stopped short returns an empty list, so a partial run cannot pass for a won one.
    if (!won) asked.clear();
    return asked;
}

void playScript(Screen& screen, const std::vector<KeyText>& script)
{
    KeyQueue keys;
    HeadlessHost host(keys);
    host.addKeys(script);
    Platform platform(screen, keys, host);
    Game game(platform);
    // ProgramStop ends the replay normally, while other exceptions reach the caller.
    try {
        game.run();
    } catch (const ProgramStop&) {
    }
}

}  // namespace nalle::testing
