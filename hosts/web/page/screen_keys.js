// ---- What the game takes at the screen it waits at, read from the screen's own words:
// in a round (its "EI SOVI:" line on the screen) letters; elsewhere the keys the screen
// names: <ENTER> at the title and the how-to, <V> and <K> at the choice, "1 = UUSI ..."
// and <ESC> after a word or a game. The wrong letters after "EI SOVI:" are never read as
// key names (a player's "<", "E", "S", "C", ">" would spell one).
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
