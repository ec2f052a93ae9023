// Recording in the browser: a game played on the page on the real clock (the places come
// from the time of day), with pauses between the keys, over a won round with a wrong
// letter, a lost game, a new game and a round of it. After each step the canvas must show
// exactly what the headless runner shows for the page's recording so far, so every
// round's place is the same. The recording saved with the page's button (a download) must
// replay to the canvas's last picture; chosen again on the page, it plays back to the same
// screen; a recording of another format dropped on the page is refused in one line.
//
//   node recording_page_test.mjs --page DIR --nalle PATH --round-keys PATH [--out DIR] [--keep FILE]
//
// --keep FILE copies the saved recording there (to make a test fixture of it). Exits 77
// (skipped) when Chromium or playwright-core is not installed.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { parseArguments, servePageForTests } from './page_harness.mjs';
import { pressKey, typeWithDevTools } from './page_keys.mjs';
import { differences, reducePng } from './screen_image.mjs';

const kSettleMilliseconds = 30000;
const kViewport = { width: 1280, height: 800 };
const options = parseArguments(process.argv.slice(2), { '--round-keys': 'roundKeys', '--keep': 'keep' },
  ['--round-keys']);

const run = servePageForTests(options.page);  // run.server, run.browser, run.imagePage

const pause = () => new Promise((resolve) => setTimeout(resolve, 200 + Math.floor(Math.random() * 400)));

// The keys round_keys names, typed as a Finnish keyboard types them.
function typerFor(name) {
  if (name === 'adiaeresis') return typeWithDevTools('ä', 'Quote');
  if (name === 'odiaeresis') return typeWithDevTools('ö', 'Semicolon');
  return pressKey(name);
}

async function canvasPicture(page) {
  const box = await page.locator('#screen').boundingBox();
  const clip = { x: Math.round(box.x), y: Math.round(box.y), width: Math.round(box.width),
    height: Math.round(box.height) };
  return reducePng(run.imagePage, await page.screenshot({ clip }));
}

// The headless runner's final screen for a recording file.
async function replayPicture(file, name) {
  const png = path.join(options.out, `${name}.png`);
  execFileSync(options.nalle, ['--headless', '--keys-file', file, '--screen', png]);
  return reducePng(run.imagePage, fs.readFileSync(png));
}

// Keys typed so far: a screen counts as shown only once the game has taken them all, or
// the canvas and the replay could agree on the screen before the last key.
let typed = 0;
async function press(typer, page) {
  await typer(page);
  typed++;
}

// The page's recording so far in a file, or null while the game has not taken every key.
async function recordingSoFar(page, name) {
  const text = await page.evaluate(() => nalleRecording.text());
  if ((text.match(/^\{@/gm) ?? []).length !== typed) return null;
  const file = path.join(options.out, `${name}.rec`);
  fs.writeFileSync(file, text);
  return file;
}

// Waits until the canvas shows what the headless replay of the page's recording so far
// shows; returns that recording's file.
async function settle(page, name) {
  const deadline = Date.now() + kSettleMilliseconds;
  for (;;) {
    const file = await recordingSoFar(page, name);
    let count = -1;
    let first = null;
    if (file) {
      const wanted = await replayPicture(file, name);
      ({ count, first } = differences((await canvasPicture(page)).rgb, wanted.rgb));
      if (count === 0) return file;
    }
    if (Date.now() > deadline) {
      assert.fail(file ? `${name}: ${count} pixels differ from the replay, the first at ${first}`
        : `${name}: the game has not taken all ${typed} keys typed`);
    }
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
}

function roundKeys(file, mode) {
  const [right, wrong] = execFileSync(options.roundKeys, [file, mode], { encoding: 'utf8' }).split('\n');
  return { right: right.trim().split(/\s+/), wrong: wrong.trim().split(/\s+/) };
}

async function typeKeys(page, names) {
  for (const name of names) {
    await press(typerFor(name), page);
    await pause();
  }
}

function screenText(file) {
  const text = path.join(options.out, 'now.txt');
  execFileSync(options.nalle, ['--headless', '--keys-file', file, '--text', text]);
  return fs.readFileSync(text, 'utf8');
}

// A file dropped on the page, made in the page: text, { bytes: [...] }, { zeros: N } (N zero
// bytes) or { head, repeat: [text, N] } (head, then text N times).
async function dropFile(page, name, content) {
  await page.evaluate(({ fileName, body }) => {
    const parts = typeof body === 'string' ? [body] : body.zeros !== undefined ? [new Uint8Array(body.zeros)]
      : body.bytes ? [new Uint8Array(body.bytes)] : [body.head ?? '', body.repeat[0].repeat(body.repeat[1])];
    const data = new DataTransfer();
    data.items.add(new File(parts, fileName, { type: 'text/plain' }));
    window.dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
  }, { fileName: name, body: content });
}

test('a game played on the page is recorded, saved and replayed exactly', async (t) => {
  const context = await run.browser.newContext({ viewport: kViewport, acceptDownloads: true });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(run.server.url);
  await page.waitForFunction(() => window.nallePage && nallePage.waits > 0, null, { timeout: kSettleMilliseconds });
  let file;

  await t.test('title, instructions with an ENTER typed during the climb, mode prompt', async () => {
    await settle(page, '01-title');
    await pause();
    await press(pressKey('Enter'), page);
    await new Promise((resolve) => setTimeout(resolve, 300));
    await press(pressKey('Enter'), page);
    await settle(page, '02-mode');
  });
  await t.test('a round won with a wrong letter in it', async () => {
    await press(pressKey('v'), page);
    file = await settle(page, '03-round');
    const { right, wrong } = roundKeys(file, 'V');
    await typeKeys(page, [wrong[0], ...right]);
    file = await settle(page, '04-won');
    assert.ok(screenText(file).includes('1=UUSI  <ESC>=SYSTEM'), 'the round is not won');
  });
  await t.test('a lost game', async () => {
    await press(pressKey('1'), page);
    file = await settle(page, '05-second-round');
    await typeKeys(page, roundKeys(file, 'V').wrong.slice(1, 8));
    file = await settle(page, '06-lost');
    assert.ok(screenText(file).includes('1 = UUSI PELI'), 'the game is not lost');
  });
  await t.test('a new game and two letters of its first round', async () => {
    await press(pressKey('1'), page);
    await settle(page, '07-new-game');
    await press(pressKey('Enter'), page);
    await new Promise((resolve) => setTimeout(resolve, 1500));
    await press(pressKey('Enter'), page);
    await pause();
    await press(pressKey('k'), page);
    file = await settle(page, '08-new-round');
    const { right, wrong } = roundKeys(file, 'K');
    await typeKeys(page, [right[0], wrong[0]]);
    file = await settle(page, '09-last');
  });

  const last = await canvasPicture(page);
  const saved = path.join(options.out, 'saved.rec');
  await t.test('the saved recording replays to the last picture', async () => {
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#recording-save')]);
    await download.saveAs(saved);
    const text = fs.readFileSync(saved, 'utf8');
    assert.match(text.split('\n')[0], /^\{RECORDING 1 nalle \S+ \d\d:\d\d:\d\d\.\d\d\}$/);
    assert.equal(text, fs.readFileSync(file, 'utf8'));
    assert.equal((text.match(/^\{CLOCK /gm) ?? []).length, 3, 'three rounds, three clock readings');
    const { count, first } = differences(last.rgb, (await replayPicture(saved, 'saved')).rgb);
    assert.equal(count, 0, `${count} pixels differ from the canvas, the first at ${first}`);
    if (options.keep) fs.copyFileSync(saved, options.keep);
  });

  await t.test('chosen on the page, the recording plays back to the same screen', async (t) => {
    const games = await page.evaluate(() => nallePage.games);
    await page.setInputFiles('#recording-file', saved);
    await page.waitForFunction((before) => nallePage.games === before + 1, games);
    assert.equal(await page.evaluate(() => nalleRecording.replaying), true);
    const wanted = await replayPicture(saved, 'saved');
    const deadline = Date.now() + 120000;
    for (;;) {
      const { count } = differences((await canvasPicture(page)).rgb, wanted.rgb);
      if (count === 0) break;
      assert.ok(Date.now() < deadline, `the replay never reached the final screen (${count} pixels differ)`);
      await new Promise((resolve) => setTimeout(resolve, 250));
    }
    // The page's own recording of the replay has the same keys and clock readings.
    const again = await page.evaluate(() => nalleRecording.text());
    const original = fs.readFileSync(saved, 'utf8');
    const untimed = (text) => text.split('\n').slice(1).map((line) => line.replace(/^\{@[0-9.]+\}/, ''));
    assert.deepEqual(untimed(again), untimed(original));
    // A figure, not a limit: how late the replay's keys were taken against the recorded play's.
    const times = (text) => [...text.matchAll(/^\{@([0-9.]+)\}/gm)].map((match) => Number(match[1]));
    const late = times(again).map((time, i) => time - times(original)[i]);
    t.diagnostic(`replayed keys taken ${Math.round(Math.min(...late) * 1000)} to ` +
      `${Math.round(Math.max(...late) * 1000)} ms after their recorded times`);
  });

  await t.test('a recording of another format dropped on the page is refused in one line', async () => {
    const other = fs.readFileSync(saved, 'utf8').replace('{RECORDING 1 ', '{RECORDING 2 ');
    const games = await page.evaluate(() => nallePage.games);
    await dropFile(page, 'other.rec', other);
    await page.waitForFunction((before) => nallePage.games === before + 1 && nallePage.stopped, games,
      { timeout: kSettleMilliseconds });
    const message = await page.evaluate(() => nallePage.message);
    assert.equal(message, 'nalle: tallenne: muoto 2; tämä ohjelma lukee muotoa 1 / recording: format 2; this program reads format 1');
  });

  await t.test('a recording cut off in its last item is said so and replays up to there', async () => {
    const text = fs.readFileSync(saved, 'utf8');
    const lastItem = text.lastIndexOf('{');
    const cut = text.slice(0, lastItem + 2);
    const line = cut.split('\n').length;
    const byte = Buffer.byteLength(cut.slice(0, lastItem)) + 1;
    const games = await page.evaluate(() => nallePage.games);
    const waits = await page.evaluate(() => nallePage.waits);
    await dropFile(page, 'cut.rec', cut);
    await page.waitForFunction(({ g, w }) => nallePage.games === g + 1 && nallePage.waits > w, { g: games, w: waits },
      { timeout: kSettleMilliseconds });
    assert.equal(await page.locator('#recording-status').textContent(),
      `nalle: tallenne: rivi ${line} on katkennut (sulkematon "{" tavun ${byte} kohdalla); toistettu siihen asti / ` +
      `recording: line ${line} is cut off (unclosed "{" at byte ${byte}); replayed up to there`);
    assert.equal(await page.evaluate(() => nallePage.stopped), false, 'the replay stopped the page');
  });
  assert.deepEqual(errors, []);
  await context.close();
});

// The fixture recording of a game played on the page: its first keys.
const kFixture = fs.readFileSync(path.join(path.dirname(new URL(import.meta.url).pathname),
  '../recording/fixtures/browser-game.rec'), 'utf8');
const kMiB = 1024 * 1024;

test('dropped files: what is no recording is said in one line, large ones and a byte-order mark play', async (t) => {
  const context = await run.browser.newContext({ viewport: { width: 360, height: 640 }, deviceScaleFactor: 2,
    isMobile: true, hasTouch: true });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(`${run.server.url}?clock=12:00:00.00`);
  await page.waitForFunction(() => window.nallePage && nallePage.waits > 0, null, { timeout: kSettleMilliseconds });
  const refused = [
    ['an empty file', 'empty.rec', '', /^empty\.rec on tyhjä\. \(The recording is empty\.\)$/],
    ['a file of blanks', 'blank.rec', '\n \n', /^blank\.rec on tyhjä\./],
    ['a binary file', 'picture.png', { bytes: [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13] },
      /^picture\.png ei ole tallenne vaan binääritiedosto\. \(Not a recording: a binary file\.\)$/],
    ['a file that is not UTF-8', 'latin1.rec', { bytes: [0x7b, 0x45, 0x4e, 0xe4, 0x7d] }, /ei ole tallenne/],
    ['a file above 64 MiB', 'huge.rec', { zeros: 64 * kMiB + 1 },
      /^Tallenne on liian suuri \(64,1 MiB\); enintään 64 MiB käy\. \(The recording is too large\.\)$/],
    ['a text file that is no recording', 'notes.txt', 'Hello\n{ENTER}\n',
      /^notes\.txt ei ole tallenne: sen ensimmäinen rivi ei ole \{RECORDING …\}\. \(Not a recording: its first line is no \{RECORDING …\}\.\)$/],
  ];
  for (const [name, file, content, message] of refused) {
    await t.test(`${name} is refused in one line and the game goes on`, async () => {
      const games = await page.evaluate(() => nallePage.games);
      await dropFile(page, file, content);
      await page.waitForFunction(() => document.getElementById('recording-status').textContent !== '');
      assert.match(await page.locator('#recording-status').textContent(), message);
      assert.deepEqual(await page.evaluate(() => [nallePage.games, nallePage.stopped, nalleRecording.replaying]),
        [games, false, false]);
      assert.equal(await page.locator('#keyboard').isVisible(), true);
      await page.evaluate(() => nalleRecording.say(''));
    });
  }
  const played = [
    ['a recording of 12 MiB (its keys, then blank lines)', { head: kFixture, repeat: ['\n', 12 * kMiB] }],
    ['a recording beginning with a byte-order mark', { head: '\ufeff' + kFixture, repeat: ['', 0] }],
  ];
  for (const [name, body] of played) {
    await t.test(`${name} plays; the keyboard hides meanwhile and "Lopeta toisto" stops it`, async () => {
      const games = await page.evaluate(() => nallePage.games);
      await dropFile(page, 'game.rec', body);
      await page.waitForFunction((before) => nallePage.games === before + 1, games, { timeout: kSettleMilliseconds });
      // The replay's own recording gets the recorded keys as they are taken.
      await page.waitForFunction(() => (nalleRecording.text().match(/^\{@/gm) ?? []).length >= 3, null,
        { timeout: kSettleMilliseconds });
      assert.equal(await page.evaluate(() => nalleRecording.replaying), true);
      assert.equal(await page.locator('#keyboard').isVisible(), false, 'the keyboard shows during a replay');
      assert.equal(await page.locator('button[data-key="Escape"]').isVisible(), false);
      const stop = page.locator('#recording-stop');
      assert.equal(await stop.textContent(), 'Lopeta toisto');
      await stop.click();
      await page.waitForFunction((before) => nallePage.games === before + 2 && nallePage.waits > 0, games);
      assert.equal(await page.evaluate(() => nalleRecording.replaying), false);
      assert.equal(await stop.isVisible(), false);
      assert.equal(await page.locator('#keyboard').isVisible(), true, 'the keyboard is not back after the replay');
      // A fresh game of one's own: the keys typed are the game's again.
      await page.waitForFunction(() => /VELMORAN/.test(document.getElementById('screen-text').textContent), null,
        { timeout: kSettleMilliseconds });
      const keys = await page.evaluate(() => nallePage.keys);
      await page.tap('button[data-key="Enter"]');
      assert.equal(await page.evaluate(() => nallePage.keys), keys + 1);
    });
  }
  // The fixture's first keys, up to its first round: a replay of two seconds.
  const kShort = kFixture.slice(0, kFixture.indexOf('{@2.505}'));
  for (const [choice, button] of [['play on', '#recording-play-on'], ['stop', '#recording-stop']]) {
    await t.test(`at a replay's end the page says so and offers to play on or stop: ${choice}`, async () => {
      const games = await page.evaluate(() => nallePage.games);
      await dropFile(page, 'short.rec', kShort);
      await page.waitForFunction((before) => nallePage.games === before + 1, games, { timeout: kSettleMilliseconds });
      await page.waitForFunction(() => /toistettu loppuun/.test(document.getElementById('recording-status').textContent),
        null, { timeout: kSettleMilliseconds });
      assert.equal(await page.locator('#recording-status').textContent(),
        'Tallenne on toistettu loppuun. (The recording has played to its end.)');
      assert.equal(await page.locator('#recording-play-on').isVisible(), true);
      assert.equal(await page.locator('#recording-stop').isVisible(), true);
      await page.locator(button).tap();
      if (choice === 'play on') {
        // The game goes on where the replay left it, with the player's keys.
        await page.waitForFunction(() => !nalleRecording.replaying);
        assert.equal(await page.evaluate(() => nallePage.games), games + 1);
        assert.equal(await page.locator('#keyboard').isVisible(), true);
        assert.equal(await page.locator('#recording-status').textContent(), '');
        const keys = await page.evaluate(() => nallePage.keys);
        await page.tap('#keyboard button[data-key="x"]');
        await page.waitForFunction((before) => nallePage.keysAtWait === before + 1, keys);
        assert.match(await page.evaluate(() => nalleRecording.text()), /\}x\n$/);
      } else {
        await page.waitForFunction((before) => nallePage.games === before + 2 && nallePage.waits > 0, games);
        assert.equal(await page.evaluate(() => nalleRecording.replaying), false);
      }
      assert.equal(await page.locator('#recording-play-on').isVisible(), false);
    });
  }
  assert.deepEqual(errors, []);
  await context.close();
});
