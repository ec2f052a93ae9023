// Typing into the page as a person does.

// A key by its KeyboardEvent key name or character.
export const pressKey = (key) => async (page) => page.keyboard.press(key);

// Playwright types nothing for ä and ö; the DevTools protocol sends them as a Finnish
// keyboard does, with the key, its code and the text.
export const typeWithDevTools = (character, code) => async (page) => {
  const session = await page.context().newCDPSession(page);
  await session.send('Input.dispatchKeyEvent', { type: 'keyDown', key: character, code, text: character,
    unmodifiedText: character });
  await session.send('Input.dispatchKeyEvent', { type: 'keyUp', key: character, code });
  await session.detach();
};

// A tap with a finger on the on-screen key that sends this `key` value (Esc stands apart
// from the keyboard, with the page's buttons).
export const tapKey = (key) => async (page) => page.tap(`button[data-key="${key}"]`);
