#include "one_game_script.h"

#include "game_session.h"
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

}  // namespace nalle::testing
