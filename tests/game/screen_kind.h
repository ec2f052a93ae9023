#pragma once

#include "game_session.h"

namespace nalle::testing {

// Which of the game's screens is showing, told from the text on it.
enum class ScreenKind { Title, Instructions, ModePrompt, Round, ContinuePrompt, Won, Lost, Other };

inline ScreenKind screenKind(const GameSession& s)
{
    const bool endPrompt = s.textAt(15, 14, 14) == " 1 = UUSI PELI" && s.textAt(16, 14, 14) == " <ESC>=SYSTEM ";
    if (endPrompt && s.textAt(11, 10, 21) == " Nalle sai hunajansa!") return ScreenKind::Won;
    // The map patch put back over the burst picture may cover cells of rows 10 and 11.
    if (endPrompt) return ScreenKind::Lost;
    if (s.textAt(12, 28, 9) == "  <ENTER>" && s.textAt(2, 28, 10) == "  VELMORAN") return ScreenKind::Title;
    if (s.textAt(13, 1, 36) == "Tehtävä jatkuu <ENTER> -näppäimestä.") return ScreenKind::Instructions;
    if (s.textAt(5, 3, 30) == "JOS HALUAT KIRJOITTAA VALTIOI-") return ScreenKind::ModePrompt;
    if (s.textAt(23, 2, 20) == "1=UUSI  <ESC>=SYSTEM") return ScreenKind::ContinuePrompt;
    if (s.textAt(22, 2, 8) == "EI SOVI:") return ScreenKind::Round;
    return ScreenKind::Other;
}

}  // namespace nalle::testing
