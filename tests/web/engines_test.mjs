// The page end to end in one browser engine (Chromium, Firefox ESR or WebKitGTK, the engines
// of nearly every browser there is): a game lost and a game won by taps on the on-screen
// keyboard, each step's canvas the headless runner's screen for the same keys; Esc and
// "Pelaa uudelleen"; the physical keyboard's keys in a round; a recording saved and
// replayed; the kept games over a reload; play offline after one visit. Where an engine's
// driver cannot do a thing, the nearest is done (docs/web.md): WebKitWebDriver taps with a
// mouse pointer, and no driver here can read a download, so the recording saved is the
// text the save button writes.
//
//   node engines_test.mjs --engine chromium|firefox|webkit --page DIR --nalle PATH [--out DIR]
//
// Exits 77 (skipped) with the reason when the engine or its driver is not installed.
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';

import { EngineMissing, launchEngine } from './engine_driver.mjs';
import { headlessRun } from './headless_runner.mjs';
import { fail, kClock, parseArguments, stepName } from './page_harness.mjs';
import { compareWithRunner, cutScreenshot, isDark } from './screen_image.mjs';
import { assertSameSounds } from './sound_check.mjs';
import { serveFolder } from './static_server.mjs';

const argv = process.argv.slice(2);
const engineAt = argv.indexOf('--engine');
if (engineAt < 0 || engineAt + 1 >= argv.length) fail('--engine chromium|firefox|webkit is needed');
const [, engine] = argv.splice(engineAt, 2);
const options = parseArguments(argv);
const out = path.join(options.out, engine);
fs.mkdirSync(out, { recursive: true });

// With this clock the first round asks for the country of KABUL (AFGANISTAN); these nine
// words answer the nine rounds, each letter once.
const kWonGameWords = ['afgnist', 'tsekolvai', 'chile', 'thaim', 'tunisa', 'puola', 'jugoslavi', 'peru', 'romani'];
const kLostLetters = [...'äöewzxb'];

let server;
let browser;
before(async () => {
  server = await serveFolder(options.page);
  try {
    browser = await launchEngine(engine, { width: 800, height: 600, folder: out });
  } catch (error) {
    if (!(error instanceof EngineMissing)) throw error;
    console.log(`engines test: ${error.message}: skipped`);
    process.exit(77);
  }
  console.log(`# ${engine} ${browser.version}, taps by ${browser.touch ? 'touch' : 'mouse pointer'}`);
});
after(async () => {
  await browser?.close();
  await server?.close();
});

// Until the game has taken every key handed to it and waits for the next.
const settle = () => browser.waitFor(() => window.nallePage && nallePage.waits > 0 &&
  nallePage.keysAtWait === nallePage.keys);

async function canvasShot() {
  // What the page has drawn, once the browser has shown it.
  await browser.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  const shot = await browser.screenshot();
  const { box, width } = await browser.evaluate(() => {
    const r = document.getElementById('screen').getBoundingClientRect();
    return { box: { left: r.left, top: r.top, width: r.width, height: r.height }, width: window.innerWidth };
  });
  return cutScreenshot(shot, box, width);
}

// The canvas is the runner's screen for the same keys, and the page sounded what it did.
async function assertSameAsRunner(keys, name, { sounds = true } = {}) {
  const shot = await canvasShot();
  fs.writeFileSync(path.join(out, `${name}-page.png`), shot);
  const expected = headlessRun({ nalle: options.nalle, keys, clock: kClock, folder: out, name });
  const result = compareWithRunner(shot, expected.png);
  assert.equal(result.count, 0, `${engine}, ${name}: ${result.count} of ${result.width}x${result.height} canvas ` +
    `pixels differ from the runner's screen, the first at ${result.first} (worst by ${result.worst})`);
  if (sounds) assertSameSounds(await browser.evaluate(() => nallePage.sounds), expected.sounds);
  return expected;
}

// A fresh page with the game at its title and the on-screen keyboard shown.
async function openGame(url = `${server.url}?clock=${kClock}`) {
  await browser.goto(url);
  await settle();
  const shown = await browser.evaluate(() => !document.getElementById('keyboard').hidden);
  if (!shown) await browser.tap('#keyboard-button');
  await browser.waitFor(() => !document.getElementById('keyboard').hidden);
}

// Taps each key on the on-screen keyboard, and after each the canvas is the runner's.
async function tapAndCompare(keys, script, name) {
  let typed = script.typed;
  for (const key of keys) {
    await browser.tap(`#keyboard button[data-key="${key}"]`);
    typed += key === 'Enter' ? '{ENTER}' : key;
    await settle();
    await assertSameAsRunner(typed, stepName(++script.step, `${name}-${typed.length}`));
  }
  script.typed = typed;
}

test('a lost game by taps, each step the runner\'s; Esc and "Pelaa uudelleen"; kept over a reload', async (t) => {
  await openGame();
  const script = { typed: '', step: 0 };
  await assertSameAsRunner('', stepName(++script.step, 'lost-title'));
  await tapAndCompare(['Enter', 'Enter', 'v', ...kLostLetters], script, 'lost');
  await t.test('Esc ends the program with a dark screen; "Pelaa uudelleen" gives the title', async () => {
    await browser.tap('#keyboard button[data-key="Escape"]');
    await browser.waitFor(() => nallePage.stopped);
    const canvas = await browser.evaluate(() => document.getElementById('screen').toDataURL('image/png').split(',')[1]);
    assert.ok(isDark(Buffer.from(canvas, 'base64')), 'the screen is not dark');
    assert.deepEqual(await browser.evaluate(() => [...document.querySelectorAll('#keyboard button')].length), 0);
    await browser.tap('#again-button');
    await browser.waitFor(() => nallePage.games === 2 && !nallePage.stopped && nallePage.waits > 0);
    await settle();
    await assertSameAsRunner('', stepName(++script.step, 'lost-play-again'));
  });
  await t.test('the game is kept in the browser over a reload: the next game counts two', async () => {
    assert.equal(await browser.waitFor(() => window.nalleResults && nalleResults.kept), 1);
    await browser.reload();
    await settle();
    for (const key of ['Enter', 'Enter', 'v', ...kLostLetters]) {
      await browser.press(key);
      await settle();
    }
    await browser.waitFor(() => window.nalleResults?.kept === 2);
  });
  assert.deepEqual(await browser.pageErrors(), []);
});

test('a won game by taps, each step the runner\'s, to the bear with its honey', async () => {
  await openGame();
  const script = { typed: '', step: 0 };
  await tapAndCompare(['Enter', 'Enter', 'v'], script, 'won');
  for (const [i, word] of kWonGameWords.entries()) {
    if (i > 0) await tapAndCompare(['1'], script, 'won');
    await tapAndCompare([...word], script, 'won');
  }
  await tapAndCompare(['1'], script, 'won');
  assert.ok(fs.readFileSync(path.join(out, `${stepName(script.step, `won-${script.typed.length}`)}-headless.txt`),
    'utf8').includes('Nalle sai hunajansa!'), 'no honey after the ninth word');
  assert.deepEqual(await browser.pageErrors(), []);
});

test('the physical keyboard: in a round its space, Enter, 1 and Esc are wrong letters, ä and ö letters', async () => {
  await openGame();
  let typed = '';
  for (const [key, script] of [['Enter', '{ENTER}'], ['Enter', '{ENTER}'], ['v', 'v'], ['Space', ' '],
    ['Enter', '{ENTER}'], ['1', '1'], ['Escape', '{ESC}'], ['ä', 'ä'], ['ö', 'ö'], ['a', 'a']]) {
    await browser.press(key);
    typed += script;
    await settle();
  }
  // (Its sounds are not compared: a browser may start the page's sound a moment after the
  // first key, and drop what comes before.)
  await assertSameAsRunner(typed, 'physical-keys', { sounds: false });
});

test('a recording saved and played again gives the same game', async () => {
  await openGame();
  const script = { typed: '', step: 0 };
  await tapAndCompare(['Enter', 'Enter', 'v', 'a', 'x', 'f'], script, 'recorded');
  // What "Tallenna peli" saves.
  const recording = await browser.evaluate(() => nalleRecording.text());
  assert.match(recording, /^\{RECORDING 1 nalle /);
  fs.writeFileSync(path.join(out, 'saved.rec'), recording);
  const games = await browser.evaluate(() => nallePage.games);
  await browser.evaluate((text) => {
    const data = new DataTransfer();
    data.items.add(new File([text], 'saved.rec', { type: 'text/plain' }));
    window.dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
  }, recording);
  await browser.waitFor((before) => nallePage.games === before + 1, games);
  await browser.waitFor(() => /toistettu loppuun/.test(document.getElementById('recording-status').textContent));
  // A replay has no key of the player's, and a browser lets sound start only after one.
  await assertSameAsRunner(script.typed, 'recorded-replayed', { sounds: false });
});

test('after one visit the page plays with its server gone', async () => {
  const own = await serveFolder(options.page);
  await openGame(`${own.url}?clock=${kClock}`);
  await browser.waitFor(() => navigator.serviceWorker?.controller ||
    navigator.serviceWorker?.ready.then(() => false), null, 30000).catch(() => {});
  // The worker keeps the files once it is installed; the next load is served by it.
  await browser.waitFor(() => navigator.serviceWorker.ready.then((registration) => registration.active !== null),
    null, 30000);
  await own.close();
  await browser.reload();
  await settle();
  const script = { typed: '', step: 0 };
  await tapAndCompare(['Enter', 'Enter', 'v'], script, 'offline');
});
