#pragma once

#include "host.h"
#include "screen.h"
#include "summary/summary_host.h"

namespace nalle {

// The summary of each game for the page's results panel: the page gets a game's lines when
// the game is over (never before, so no answer reaches the page while its round is played)
// and a word when the next game starts.
class WebSummary {
public:
    WebSummary(Host& host, const Screen& screen);

    Host& host() { return observer_; }
    // The program has ended: a game still open is over, as left.
    void finish() { observer_.finish(); }

private:
    SummaryHost observer_;
};

}  // namespace nalle
