// End-to-end test of the web page: serves the built page on 127.0.0.1, plays it in headless
// Chromium and compares each screen and sound with the headless runner's for the same keys
// and the same fixed clock.
//
//   node page_test.mjs --page DIR --nalle PATH [--out DIR]
//
// DIR holds the built page (scripts/build_web.sh DIR); PATH is the native nalle binary;
// the pictures of both go to --out. Exits 77 (skipped) when Chromium or playwright-core is
// not installed.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';

import { headlessRun } from './headless_runner.mjs';
import { pressKey, typeWithDevTools } from './page_keys.mjs';
import { differences, kHeight, kWidth, reducePng } from './screen_image.mjs';
import { assertSameSounds } from './sound_check.mjs';
import { serveFolder } from './static_server.mjs';

const kClock = '12:00:00.00';
const kSettleMilliseconds = 20000;
const kViewport = { width: 1280, height: 800 };
const kChromiumFlags = ['--disable-gpu', '--disable-background-networking', '--disable-component-update',
  '--disable-sync', '--no-first-run'];

// One key after another from the page's start; keys is the same key in a key script. With
// this clock the first round asks for the country of KABUL, so these letters are all wrong.
const kSteps = [
  { name: 'title', type: null, keys: '' },
  { name: 'cursor key ignored at the title', type: pressKey('ArrowUp'), keys: '{UP}' },
  { name: 'instructions after ENTER', type: pressKey('Enter'), keys: '{ENTER}' },
  { name: 'mode prompt after ENTER', type: pressKey('Enter'), keys: '{ENTER}' },
  { name: 'first round after lower-case v', type: pressKey('v'), keys: 'v' },
  { name: 'a-umlaut typed in the round', type: typeWithDevTools('ä', 'Quote'), keys: 'ä', shows: 'Ä' },
  { name: 'o-umlaut typed in the round', type: typeWithDevTools('ö', 'Semicolon'), keys: 'ö', shows: 'Ö' },
  { name: 'third wrong letter', type: pressKey('q'), keys: 'q' },
  { name: 'fourth wrong letter, the brows turn angry', type: pressKey('w'), keys: 'w' },
  { name: 'fifth wrong letter, the bees', type: pressKey('x'), keys: 'x' },
  { name: 'sixth wrong letter', type: pressKey('z'), keys: 'z' },
  { name: 'seventh wrong letter bursts the balloon', type: pressKey('y'), keys: 'y' },
];

function fail(message, code = 2) {
  console.error(`page_test: ${message}`);
  process.exit(code);
}

function parseArguments(argv) {
  const options = {};
  const names = { '--page': 'page', '--nalle': 'nalle', '--out': 'out' };
  for (let i = 0; i < argv.length; i += 2) {
    const name = names[argv[i]];
    if (!name || i + 1 >= argv.length) fail('usage: node page_test.mjs --page DIR --nalle PATH [--out DIR]');
    options[name] = path.resolve(argv[i + 1]);
  }
  if (!options.page || !options.nalle) fail('--page DIR and --nalle PATH are both needed');
  if (!fs.existsSync(path.join(options.page, 'index.html'))) fail(`no built page in ${options.page}`);
  if (!fs.existsSync(options.nalle)) fail(`no nalle binary at ${options.nalle}`);
  options.out ??= fs.mkdtempSync(path.join(os.tmpdir(), 'nalle-page-'));
  fs.mkdirSync(options.out, { recursive: true });
  return options;
}

function findOnPath(names) {
  for (const folder of (process.env.PATH ?? '').split(path.delimiter)) {
    for (const name of names) {
      const candidate = path.join(folder, name);
      try {
        fs.accessSync(candidate, fs.constants.X_OK);
        return candidate;
      } catch {
        // not in this folder
      }
    }
  }
  return null;
}

const options = parseArguments(process.argv.slice(2));
const chromiumPath = process.env.CHROMIUM ?? findOnPath(['chromium', 'chromium-browser']);
if (!chromiumPath) fail('chromium not found on PATH; run scripts/setup.sh', 77);
let playwright;
try {
  playwright = await import('playwright-core');
} catch {
  fail('playwright-core is not installed; run scripts/setup.sh (npm ci in tests/web)', 77);
}

let server;
let browser;
let imagePage;  // a blank page that decodes pictures

before(async () => {
  server = await serveFolder(options.page);
  browser = await playwright.chromium.launch({ executablePath: chromiumPath, args: kChromiumFlags });
  imagePage = await browser.newPage();
});

after(async () => {
  await browser?.close();
  await server?.close();
});

// The game's page, with the errors and warnings it logs collected.
async function openGame(query) {
  const page = await browser.newPage({ viewport: kViewport });
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warning') errors.push(message.text());
  });
  await page.goto(server.url + query);
  return { page, errors };
}

// Waits until the game has taken every key typed so far and waits for the next one.
async function settle(page) {
  await page.waitForFunction(() => window.nallePage && nallePage.waits > 0 && nallePage.keysAtWait === nallePage.keys,
    null, { timeout: kSettleMilliseconds, polling: 20 });
}

// What the person sees of the canvas, cut at whole pixels.
async function canvasScreenshot(page) {
  const box = await page.locator('#screen').boundingBox();
  const clip = { x: Math.round(box.x), y: Math.round(box.y), width: Math.round(box.width),
    height: Math.round(box.height) };
  return page.screenshot({ clip });
}

test('the page shows and sounds what the headless runner does for the same keys', async (t) => {
  const { page, errors } = await openGame(`?clock=${kClock}`);
  let keys = '';
  let stepNumber = 0;
  for (const step of kSteps) {
    await t.test(step.name, async () => {
      if (step.type) await step.type(page);
      keys += step.keys;
      await settle(page);
      const name = `${String(++stepNumber).padStart(2, '0')}-${step.name.replaceAll(/[^a-z0-9]+/gi, '-')}`;
      const shot = await canvasScreenshot(page);
      fs.writeFileSync(path.join(options.out, `${name}-page.png`), shot);
      const shown = await reducePng(imagePage, shot);
      const expected = headlessRun({ nalle: options.nalle, keys, clock: kClock, folder: options.out, name });
      const wanted = await reducePng(imagePage, expected.png);
      assert.deepEqual([wanted.width, wanted.height], [kWidth, kHeight]);
      // Crisp scaling: no blended colours between the game's pixels.
      assert.ok(shown.colours <= 4, `the page shows ${shown.colours} colours, the screen has at most 4`);
      const { count, first } = differences(shown.rgb, wanted.rgb);
      assert.equal(count, 0, `${count} pixels differ from the headless runner's, the first at ${first}`);
      if (step.shows) assert.ok(expected.text.includes(step.shows), `no ${step.shows} on the screen`);
      assertSameSounds(await page.evaluate(() => nallePage.sounds), expected.sounds);
    });
  }
  await t.test('ESC after the game leaves it with a dark screen', async () => {
    await pressKey('Escape')(page);
    await page.waitForFunction(() => nallePage.stopped, null, { timeout: kSettleMilliseconds });
    assert.equal(await page.evaluate(() => nallePage.message), '');
    const dark = await reducePng(imagePage, await canvasScreenshot(page));
    assert.ok(dark.rgb.every((byte) => byte === 0), 'the screen is not dark');
  });
  assert.deepEqual(errors, []);
  await page.close();
});

test('the picture fills a 4:3 area at a whole scale', async () => {
  const { page } = await openGame(`?clock=${kClock}`);
  await settle(page);
  const box = await page.locator('#screen').boundingBox();
  assert.equal(box.width % kWidth, 0, `width ${box.width} is no whole multiple of ${kWidth}`);
  assert.ok(Math.abs(box.width / box.height - 4 / 3) < 0.005, `${box.width}x${box.height} is not 4:3`);
  await page.close();
});

test('a bad clock setting stops the page with one line saying why', async () => {
  const { page } = await openGame('?clock=25:00:00');
  await page.waitForFunction(() => window.nallePage && nallePage.stopped, null, { timeout: kSettleMilliseconds });
  const { message, frames } = await page.evaluate(() => ({ message: nallePage.message, frames: nallePage.frames }));
  assert.equal(message, "nalle: clock: '25:00:00' is not a time HH:MM:SS.hh");
  assert.equal(await page.locator('#status').textContent(), message);
  assert.equal(frames, 0);
  await page.close();
});

// Figures for the notes, not limits: load time, sizes and the pace of the title animation
// (fifteen steps of 50 ms in the game, 750 ms in the headless runner).
test('figures: first frame, sizes, pace', async (t) => {
  const { page } = await openGame(`?clock=${kClock}`);
  await settle(page);
  const firstFrameMs = await page.evaluate(() => nallePage.firstFrameMs);
  await pressKey('Enter')(page);
  await settle(page);
  const introMs = await page.evaluate(() => nallePage.lastWaitMs - nallePage.lastKeyMs);
  const sizes = Object.fromEntries(['nalle.js', 'nalle.wasm'].map((file) =>
    [file, fs.statSync(path.join(options.page, file)).size]));
  const figures = { firstFrameMs: Math.round(firstFrameMs), introMs: Math.round(introMs), ...sizes };
  fs.writeFileSync(path.join(options.out, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
  t.diagnostic(`first frame ${figures.firstFrameMs} ms after navigation start; title animation ` +
    `${figures.introMs} ms; nalle.js ${sizes['nalle.js']} B, nalle.wasm ${sizes['nalle.wasm']} B`);
  await page.close();
});
