/*
 * Takes one key at a time and decides what it does to the round. pollLetter waits until a key
 * arrives, judgeLetter prints the hits, and wrongLetter charges a miss. A right letter leads back
 * to polling or, once found is as long as the answer, to WordComplete. A new wrong letter goes
 * through ShowRound again.
 */
#include "game.h"
#include "text.h"

namespace nalle {

Game::Step Game::pollLetter()
{
    do {
        state_.letter = platform_.readKey();
        screen().plot(150, 11);
    } while (upperCase(state_.letter).empty());
    return Step::JudgeLetter;
}

Game::Step Game::judgeLetter()
{
    typedKey_ = state_.letter;
    if (upperCase(state_.letter) == "\x84") state_.letter.assign(1, '\x8E');  // ä -> Ä
    if (upperCase(state_.letter) == "\x94") state_.letter.assign(1, '\x99');  // ö -> Ö
    const std::string letter = upperCase(state_.letter);
    const std::string& answer = state_.answers[pickIndex()];

    // Every occurrence shows at once; the scan start moves one place at a time.
    for (int start = 1;; ++start) {
        // findFrom gives 0 once start passes the end, which ends the loop; only a miss from
        // position 1 means a wrong letter.
        const int position = findFrom(start, answer, letter);
        if (position == 0) {
            if (start == 1) return Step::WrongLetter;
            break;
        }
        screen().locate(20, 4 + position);
        screen().printText(letter, true);
    }

    if (hasCharacter(state_.found, letter)) {
        platform_.observer().keyJudged(typedKey_, letter, KeyVerdict::RepeatedRight);
        return Step::PollLetter;
    }
    for (char c : answer)
        if (letter.size() == 1 && c == letter[0]) state_.hits += letter;
    state_.found += state_.hits;
    state_.hits.clear();
    platform_.observer().keyJudged(typedKey_, letter, KeyVerdict::Right);
    if (state_.found.size() == answer.size()) {
        platform_.observer().wordCompleted();
        return Step::WordComplete;
    }
    return Step::PollLetter;
}

Game::Step Game::wrongLetter()
{
    const std::string letter = upperCase(state_.letter);
    if (hasCharacter(state_.tried, letter)) {
        platform_.observer().keyJudged(typedKey_, letter, KeyVerdict::RepeatedWrong);
        return Step::PollLetter;
    }
    platform_.observer().keyJudged(typedKey_, letter, KeyVerdict::Wrong);
    state_.errors += 1;
    platform_.tone(37, 1);
    state_.tried += letter;
    state_.wrongShown += letter;
    stageStep();
    // showRound saves the map under the marker again, so the old circles must go first.
    removeMarker();
    return Step::ShowRound;
}

}  // namespace nalle
