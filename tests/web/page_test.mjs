// End-to-end test of the game in the web page: serves the built page on 127.0.0.1, plays it in
// headless Chromium, on a phone's on-screen keyboard and on a desktop's physical one, and
// compares each screen, sound and screen-reader text with the headless runner's for the same
// keys and the same fixed clock.
//
//   node page_test.mjs --page DIR --nalle PATH [--out DIR]
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { headlessRun } from './headless_runner.mjs';
import { pressKey, tapKey, typeWithDevTools } from './page_keys.mjs';
import { canvasScreenshot, kClock, kDesktop, kPhonePortrait, kSettleMilliseconds, openGame, parseArguments,
  servePageForTests, settle, stepName } from './page_harness.mjs';
import { compareWithRunner, isDark } from './screen_image.mjs';
import { assertSameSounds } from './sound_check.mjs';

// With this clock the first round asks for the country of KABUL, so these letters are all
// wrong: a lost game. Each step is one tap; keys is the same key in a key script.
const kLostGame = [
  { name: 'title', tap: null, keys: '' },
  { name: 'instructions after ENTER', tap: 'Enter', keys: '{ENTER}' },
  { name: 'mode prompt after ENTER', tap: 'Enter', keys: '{ENTER}' },
  { name: 'first round after v', tap: 'v', keys: 'v' },
  { name: 'a-umlaut', tap: 'ä', keys: 'ä', shows: 'Ä' },
  { name: 'o-umlaut', tap: 'ö', keys: 'ö', shows: 'Ö' },
  { name: 'third wrong letter', tap: 'e', keys: 'e' },
  { name: 'fourth wrong letter, the brows turn angry', tap: 'w', keys: 'w' },
  { name: 'fifth wrong letter, the bees', tap: 'z', keys: 'z' },
  { name: 'sixth wrong letter', tap: 'x', keys: 'x' },
  { name: 'a seventh wrong letter bursts the balloon', tap: 'b', keys: 'b' },
];

// The same clock's nine rounds answered (countries for capitals), each letter once.
const kWonGameWords = ['afgnist', 'tsekolvai', 'chile', 'thaim', 'tunisa', 'puola', 'jugoslavi', 'peru', 'romani'];

const options = parseArguments(process.argv.slice(2));
const run = servePageForTests(options.page);  // run.server, run.browser, run.imagePage

// The canvas on the screen must be the runner's screen for the same keys, scaled sharp, and
// the page must have sounded what the runner did.
async function assertSameAsRunner(page, keys, name) {
  const shot = await canvasScreenshot(page);
  fs.writeFileSync(path.join(options.out, `${name}-page.png`), shot);
  const expected = headlessRun({ nalle: options.nalle, keys, clock: kClock, folder: options.out, name });
  const result = compareWithRunner(shot, expected.png);
  assert.deepEqual([result.runnerWidth, result.runnerHeight], [320, 200]);
  assert.equal(result.count, 0, `${result.count} of ${result.width}x${result.height} canvas pixels differ ` +
    `from the runner's screen scaled sharp, the first at ${result.first} (worst by ${result.worst})`);
  assertSameSounds(await page.evaluate(() => nallePage.sounds), expected.sounds);
  return expected;
}

test('a lost game tapped on the on-screen keyboard of a phone upright (360x640)', async (t) => {
  const { context, page, errors } = await openGame(run.browser, `${run.server.url}?clock=${kClock}`, kPhonePortrait);
  await t.test('the keyboard shows by itself on a touch screen', async () => {
    assert.equal(await page.locator('#keyboard').isVisible(), true);
  });
  let keys = '';
  let stepNumber = 0;
  for (const step of kLostGame) {
    await t.test(step.name, async () => {
      if (step.tap !== null) await tapKey(step.tap)(page);
      keys += step.keys;
      await settle(page);
      const expected = await assertSameAsRunner(page, keys, stepName(++stepNumber, `tap-${step.name}`));
      if (step.shows) assert.ok(expected.text.includes(step.shows), `no ${step.shows} on the screen`);
    });
  }
  await t.test('Esc after the game ends the program with a dark screen and a Finnish word', async () => {
    await tapKey('Escape')(page);
    await page.waitForFunction(() => nallePage.stopped, null, { timeout: kSettleMilliseconds });
    assert.equal(await page.evaluate(() => nallePage.message), '');
    // The canvas itself (the line and the button over it are the page's).
    const canvas = await page.evaluate(() => document.getElementById('screen').toDataURL('image/png').split(',')[1]);
    assert.ok(isDark(Buffer.from(canvas, 'base64')), 'the screen is not dark');
    assert.match(await page.locator('#status-text').textContent(), /^Peli päättyi\./);
  });
  await t.test('"Pelaa uudelleen" starts a fresh game at the title, in place', async () => {
    await playAgain(page, (button) => button.tap());
    await assertSameAsRunner(page, '', stepName(++stepNumber, 'tap-play-again'));
    // The fresh game is played as the first one was.
    await tapKey('Enter')(page);
    await settle(page);
    await assertSameAsRunner(page, '{ENTER}', stepName(++stepNumber, 'tap-play-again-enter'));
  });
  assert.deepEqual(errors, []);
  await context.close();
});

// After the program has ended: the button over the dark picture, pressed by how, gives a
// new game that waits at its title.
async function playAgain(page, how) {
  const button = page.locator('#again-button');
  assert.equal(await button.textContent(), 'Pelaa uudelleen');
  assert.equal(await button.isVisible(), true, 'no "Pelaa uudelleen" after the end');
  const before = await page.evaluate(() => ({ games: nallePage.games, waits: nallePage.waits }));
  await how(button);
  // The new game's own first wait for a key, at its title.
  await page.waitForFunction(({ games, waits }) => nallePage.games === games + 1 && !nallePage.stopped &&
    nallePage.waits > waits, before, { timeout: kSettleMilliseconds });
  await settle(page);
  assert.equal(await button.isVisible(), false);
}

test('a won game typed on the physical keyboard of a desktop', async (t) => {
  const { context, page, errors } = await openGame(run.browser, `${run.server.url}?clock=${kClock}`, kDesktop);
  assert.equal(await page.locator('#keyboard').isVisible(), false, 'the on-screen keyboard shows on a desktop');
  const steps = [{ name: 'title', type: [], keys: '' },
    { name: 'instructions and mode prompt', type: ['Enter', 'Enter'], keys: '{ENTER}{ENTER}' },
    { name: 'first round after V', type: ['V'], keys: 'V' }];
  kWonGameWords.forEach((word, i) => {
    if (i > 0) steps.push({ name: `round ${i + 1}`, type: ['1'], keys: '1' });
    for (const letter of word) steps.push({ name: `round ${i + 1} letter ${letter}`, type: [letter], keys: letter });
  });
  let keys = '';
  let stepNumber = 0;
  let expected;
  for (const step of steps) {
    await t.test(step.name, async () => {
      for (const key of step.type) await (typeof key === 'string' ? pressKey(key) : key)(page);
      keys += step.keys;
      await settle(page);
      expected = await assertSameAsRunner(page, keys, stepName(++stepNumber, `won-${step.name}`));
    });
  }
  assert.ok(expected.text.includes('ROMANIA') && expected.text.includes('1=UUSI'), 'the game is not won');
  assert.equal(await page.evaluate(() => nallePage.announcements.at(-1)), 'ROMANIA\n1=UUSI  <ESC>=SYSTEM');
  await t.test('1 after the ninth word shows the bear with its honey, another 1 a new game', async () => {
    await pressKey('1')(page);
    await settle(page);
    const honey = await assertSameAsRunner(page, keys += '1', stepName(++stepNumber, 'won-honey'));
    assert.ok(honey.text.includes('Nalle sai hunajansa!'), 'no honey after the ninth word');
    await pressKey('1')(page);
    await settle(page);
    const title = await assertSameAsRunner(page, keys += '1', stepName(++stepNumber, 'won-new-game'));
    assert.ok(title.text.includes('VELMORAN'), 'no title after a new game');
  });
  assert.deepEqual(errors, []);
  await context.close();
});

// The on-screen keys' marks: { right: letters, wrong: letters } in the keyboard's order.
async function markedKeys(page) {
  return page.evaluate(() => {
    const marked = (mark, said) => [...document.querySelectorAll(`#keyboard button.${mark}`)]
      .filter((button) => button.getAttribute('aria-label') === `${button.textContent}, ${said}`)
      .map((button) => button.dataset.key).join('');
    return { right: marked('right', 'löytyi'), wrong: marked('wrong', 'ei sovi') };
  });
}

test('the letters tried are marked on the keys as the game judged them, and cleared each round', async () => {
  const { context, page, errors } = await openGame(run.browser, `${run.server.url}?clock=${kClock}`, kPhonePortrait);
  await settle(page);
  // The first round asks for AFGANISTAN, the second for TSEKKOSLOVAKIA.
  const steps = [
    { taps: ['Enter', 'Enter', 'v'], marked: { right: '', wrong: '' } },
    { taps: ['a', 'x', 'ä'], marked: { right: 'a', wrong: 'äx' } },
    { taps: ['e', 'f', 'x'], marked: { right: 'af', wrong: 'eäx' } },
    { taps: [...'gnis'], marked: { right: 'iasfgn', wrong: 'eäx' } },
    { taps: ['t', '1'], marked: { right: '', wrong: '' } },
    { taps: ['w'], marked: { right: '', wrong: 'w' } },
  ];
  for (const { taps, marked } of steps) {
    for (const key of taps) {
      await tapKey(key)(page);
      await settle(page);
    }
    assert.deepEqual(await markedKeys(page), marked, `after ${taps.join(' ')}`);
  }
  // Esc at the prompt after a word ends the program; Enter on the physical keyboard plays again.
  for (const key of [...'tsekolvai']) await tapKey(key)(page);
  await settle(page);
  await tapKey('Escape')(page);
  await page.waitForFunction(() => nallePage.stopped, null, { timeout: kSettleMilliseconds });
  await playAgain(page, () => pressKey('Enter')(page));
  assert.deepEqual(await markedKeys(page), { right: '', wrong: '' });
  await assertSameAsRunner(page, '', 'marks-play-again');
  assert.deepEqual(errors, []);
  await context.close();
});

// The marks are the game's own verdicts, not a reading of the screen: with the screen's
// "EI SOVI:" row kept from the page (every text the program hands the page, that row left
// out), the keys are marked all the same.
test('the letters tried are marked from the game\'s verdicts, with the screen\'s row covered', async () => {
  const context = await run.browser.newContext(kPhonePortrait);
  await context.addInitScript(() => {
    let factory;
    Object.defineProperty(window, 'nalleGame', {
      configurable: true,
      get: () => factory,
      set(made) {
        factory = (module) => {
          const bridge = module.nallePage;
          module.nallePage = { ...bridge, screenText: (text) => bridge.screenText(text.split('\n')
            .filter((line) => !line.includes('EI SOVI')).join('\n')) };
          return made(module);
        };
      },
    });
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(`${run.server.url}?clock=${kClock}`);
  await settle(page);
  // Typed on the physical keyboard: without the row the on-screen one cannot tell a round
  // from a prompt, and offers every key at once.
  const steps = [
    { keys: ['Enter', 'Enter', 'v', 'a', 'x'], marked: { right: 'a', wrong: 'x' } },
    { keys: ['e', 'f', 'x'], marked: { right: 'af', wrong: 'ex' } },
    { keys: [...'gnist', '1'], marked: { right: '', wrong: '' } },
  ];
  for (const { keys, marked } of steps) {
    for (const key of keys) {
      await pressKey(key)(page);
      await settle(page);
    }
    assert.deepEqual(await markedKeys(page), marked, `after ${keys.join(' ')}`);
  }
  assert.equal(await page.evaluate(() => document.getElementById('screen-text').textContent.includes('EI SOVI')),
    false, 'the row was not covered');
  assert.deepEqual(errors, []);
  await context.close();
});

// The keys the on-screen keyboard offers now, in its order.
const offeredKeys = (page) => page.evaluate(() => [...document.querySelectorAll('#keyboard button')]
  .filter((button) => button.getClientRects().length > 0).map((button) => button.dataset.key));
const kRoundKeys = [...'wertyuiopasdfghjklöäzxcvbnm'];

test('the on-screen keyboard offers what each screen takes; the physical one reaches the game as ever', async (t) => {
  const { context, page, errors } = await openGame(run.browser, `${run.server.url}?clock=${kClock}`, kPhonePortrait);
  await settle(page);
  let keys = '';
  const step = async (name, type, script, offered) => t.test(name, async () => {
    for (const key of type) await key(page);
    keys += script;
    await settle(page);
    assert.deepEqual(await offeredKeys(page), offered);
    await assertSameAsRunner(page, keys, stepName(keys.length, `offered-${name}`));
  });
  await step('the title takes Enter', [], '', ['Enter']);
  await step('the how-to takes Enter', [tapKey('Enter')], '{ENTER}', ['Enter']);
  await step('the choice takes V and K', [tapKey('Enter')], '{ENTER}', ['v', 'k']);
  await step('a round takes the letters an answer can hold', [tapKey('v')], 'v', kRoundKeys);
  // The space, Enter, 1 and Esc typed on a physical keyboard in a round are wrong letters.
  await step("a physical keyboard's space, Enter, 1 and Esc are wrong letters", ['Space', 'Enter', '1', 'Escape']
    .map(pressKey), ' {ENTER}1{ESC}', kRoundKeys);
  await step('after the word 1 and Esc', [...'fgnista'].map(tapKey), 'fgnista', ['1', 'Escape']);
  await step('the next round the letters again', [tapKey('1')], '1', kRoundKeys);
  await step('after a lost game 1 and Esc', [...'bdf'].map(tapKey), 'bdf', ['1', 'Escape']);
  await t.test('after the end nothing but "Pelaa uudelleen"', async () => {
    await tapKey('Escape')(page);
    await page.waitForFunction(() => nallePage.stopped, null, { timeout: kSettleMilliseconds });
    assert.deepEqual(await offeredKeys(page), []);
    const buttons = await page.evaluate(() => [...document.querySelectorAll('#stage button, #keyboard button')]
      .filter((button) => button.getClientRects().length > 0).map((button) => button.textContent));
    assert.deepEqual(buttons, ['Pelaa uudelleen']);
    await playAgain(page, (button) => button.tap());
    assert.deepEqual(await offeredKeys(page), ['Enter']);
  });
  assert.deepEqual(errors, []);
  await context.close();
});

// The phrases of the runner's --text, read apart from the page's code: cut at picture,
// block and box-drawing cells, trimmed, kept with a letter or a digit in them.
function phrasesOfRunnerText(text) {
  const phrases = [];
  text.split('\n').forEach((line, row) => {
    let column = 0;
    for (const piece of [...line].join('').split(/([¤\u2500-\u259f]+)/u)) {
      const cells = [...piece];
      const words = piece.trim();
      if (!/[¤\u2500-\u259f]/u.test(piece) && /[0-9A-Za-z\u00c0-\u024f]/u.test(words)) {
        phrases.push({ place: `${row} ${column + cells.findIndex((c) => c !== ' ')}`, words });
      }
      column += cells.length;
    }
  });
  return phrases;
}

test('the screen reader text is the runner\'s --text, told once for each change', async () => {
  const { context, page, errors } = await openGame(run.browser, `${run.server.url}?clock=${kClock}`, kDesktop);
  const phrasesOnPage = () => page.evaluate(() => [...document.querySelectorAll('#screen-text p')]
    .map((p) => ({ place: p.dataset.place, words: p.textContent })));
  await settle(page);
  let keys = '';
  const typing = [[pressKey('Enter'), '{ENTER}'], [pressKey('Enter'), '{ENTER}'], [pressKey('k'), 'k'],
    [pressKey('a'), 'a'], [typeWithDevTools('ä', 'Quote'), 'ä'], [typeWithDevTools('ö', 'Semicolon'), 'ö'],
    [pressKey('x'), 'x'], [typeWithDevTools('å', 'BracketLeft'), 'å']];
  for (const [type, script] of typing) {
    await type(page);
    keys += script;
    await settle(page);
  }
  let expected = headlessRun({ nalle: options.nalle, keys, clock: kClock, folder: options.out, name: 'live-text' });
  const shown = await phrasesOnPage();
  assert.deepEqual(shown, phrasesOfRunnerText(expected.text));
  // Å stays as typed: to the game å and Å are different letters.
  assert.ok(shown.some((phrase) => phrase.words === 'EI SOVI: ÄÖXå'), JSON.stringify(shown));
  const lines = expected.text.split('\n').map((line) => [...line]);
  for (const { place, words } of shown) {
    const [row, column] = place.split(' ').map(Number);
    assert.equal(lines[row].slice(column, column + [...words].length).join(''), words, `${words} not at ${place}`);
  }
  const live = await page.locator('#screen-text').evaluate((element) => element.getAttribute('aria-live'));
  assert.equal(live, 'polite');

  // A wrong letter changes one phrase, which is told once; waiting, and a wrong letter typed
  // again (which costs nothing and changes nothing), tell nothing more.
  const told = await page.evaluate(() => nallePage.announcements.length);
  await pressKey('q')(page);
  await settle(page);
  await page.waitForTimeout(300);
  await pressKey('q')(page);
  await settle(page);
  await page.waitForTimeout(300);
  const since = await page.evaluate((count) => nallePage.announcements.slice(count), told);
  assert.deepEqual(since, ['EI SOVI: ÄÖXåQ']);
  expected = headlessRun({ nalle: options.nalle, keys: keys + 'qq', clock: kClock, folder: options.out,
    name: 'live-text-again' });
  assert.deepEqual(await phrasesOnPage(), phrasesOfRunnerText(expected.text));
  assert.deepEqual(errors, []);
  await context.close();
});

test('a bad clock setting stops the page with one line saying why', async () => {
  const { context, page } = await openGame(run.browser, `${run.server.url}?clock=25:00:00`);
  await page.waitForFunction(() => window.nallePage && nallePage.stopped, null, { timeout: kSettleMilliseconds });
  const { message, frames } = await page.evaluate(() => ({ message: nallePage.message, frames: nallePage.frames }));
  assert.equal(message,
    "nalle: clock: '25:00:00' ei ole aika HH:MM:SS.hh / clock: '25:00:00' is not a time HH:MM:SS.hh");
  assert.equal(await page.locator('#status-text').textContent(), `Peli pysähtyi (the game stopped): ${message}`);
  assert.equal(frames, 0);
  await context.close();
});
