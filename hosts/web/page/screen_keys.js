// ---- What the game takes at the screen it waits at. Once a game is under way the game
// says it (gameFacts, from the program's observer): a round takes letters, its word
// complete or the game over 1 and Esc. Before that, at the title, the how-to and the
// choice, the screen's own words say it: the keys it names, <ENTER>, <V> and <K> (and
// "1 = UUSI ..." and <ESC>, and "EI SOVI:" for a round, should a screen name them with no
// game under way). The wrong letters after "EI SOVI:" are never read as key names (a
// player's "<", "E", "S", "C", ">" would spell one).
const kNamedKeys = [
  [/<ENTER>/, 'Enter'],
  [/<V>/, 'v'],
  [/<K>/, 'k'],
  [/^1 ?= ?UUSI/, '1'],
  [/<ESC>/, 'Escape'],
];

// { letters, keys }: letters true in a round, keys the prompt's keys in the screen's order
// of reading. No screen yet (loading) or none any more (the program has ended) takes
// nothing; a screen that says neither (none the game waits at today) offers all.
function gameTakes(phraseTexts) {
  if (phraseTexts.size === 0) return { letters: false, keys: [] };
  const texts = [...phraseTexts.values()].filter((text) => !text.startsWith('EI SOVI:'));
  const keys = kNamedKeys.filter(([name]) => texts.some((text) => name.test(text))).map(([, key]) => key);
  if (keys.length > 0) return { letters: false, keys };
  const round = [...phraseTexts.values()].some((text) => text.startsWith('EI SOVI:'));
  return round ? { letters: true, keys: [] } : { letters: true, keys: kNamedKeys.map(([, key]) => key) };
}

const kNothing = { letters: false, keys: [] };
const kGoOnOrLeave = { letters: false, keys: ['1', 'Escape'] };
let gameUnderWay = false;

const gameFacts = {
  gameStarted() {
    gameUnderWay = true;
    offerKeys(kNothing);
  },
  roundStarted() {
    clearMarks();
    offerKeys({ letters: true, keys: [] });
  },
  keyJudged(letter, right) {
    markKey(letter, right);
  },
  wordCompleted() {
    offerKeys(kGoOnOrLeave);
  },
  gameEnded() {
    gameUnderWay = false;
    offerKeys(kGoOnOrLeave);
  },
  // A new program, or the end of one: nothing is under way, nothing tried.
  programChanged() {
    gameUnderWay = false;
    clearMarks();
    offerKeys(kNothing);
  },
};

// The screen the game waits at, its phrases by place: what it takes, when no game says it.
function screenShown(phraseTexts) {
  if (!gameUnderWay) offerKeys(gameTakes(phraseTexts));
}
