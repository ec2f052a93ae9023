// What the page's end-to-end tests share: their command line, Chromium driven by
// playwright-core, the page served on 127.0.0.1, and waiting for the game.
//
//   node TEST.mjs --page DIR --nalle PATH [--out DIR]
//
// DIR holds the built page (scripts/build_web.sh DIR); PATH is the native nalle binary;
// pictures and screenshots go to --out. Exits 77 (skipped) when Chromium or playwright-core
// is not installed.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before } from 'node:test';

import { cutScreenshot } from './screen_image.mjs';
import { serveFolder } from './static_server.mjs';

export const kClock = '12:00:00.00';
export const kSettleMilliseconds = 20000;
export const kDesktop = { viewport: { width: 1280, height: 800 } };
export const kPhonePortrait = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, isMobile: true,
  hasTouch: true };
export const kPhoneLandscape = { ...kPhonePortrait, viewport: { width: 640, height: 360 } };
const kChromiumFlags = ['--disable-gpu', '--disable-background-networking', '--disable-component-update',
  '--disable-sync', '--no-first-run'];

export function fail(message, code = 2) {
  console.error(`page test: ${message}`);
  process.exit(code);
}

// extra names a test's own options ({ '--round-keys': 'roundKeys' }); those in needed must
// be given too.
export function parseArguments(argv, extra = {}, needed = []) {
  const options = {};
  const names = { '--page': 'page', '--nalle': 'nalle', '--out': 'out', ...extra };
  for (let i = 0; i < argv.length; i += 2) {
    const name = names[argv[i]];
    if (!name || i + 1 >= argv.length) fail(`usage: node TEST.mjs ${Object.keys(names).map((n) => `${n} ARG`).join(' ')}`);
    options[name] = path.resolve(argv[i + 1]);
  }
  if (!options.page || !options.nalle) fail('--page DIR and --nalle PATH are both needed');
  for (const name of needed) if (!options[names[name]]) fail(`${name} is needed`);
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

async function chromium() {
  const executablePath = process.env.CHROMIUM ?? findOnPath(['chromium', 'chromium-browser']);
  if (!executablePath) fail('chromium not found on PATH; run scripts/setup.sh', 77);
  let playwright;
  try {
    playwright = await import('playwright-core');
  } catch {
    fail('playwright-core is not installed; run scripts/setup.sh (npm ci in tests/web)', 77);
  }
  return { chromium: playwright.chromium, executablePath };
}

// Launches headless Chromium; skips the test when it or playwright-core is missing.
export async function launchChromium() {
  const { chromium: browserType, executablePath } = await chromium();
  return browserType.launch({ executablePath, args: kChromiumFlags });
}

// The page as an installed app shows it: Chromium with a profile of its own in folder and
// the page in an app window (--app: no browser bar, display-mode standalone), driven over
// the DevTools protocol. Resolves to { browser, context, page, close() }.
export async function launchAppWindow(folder, url) {
  const { chromium: browserType, executablePath } = await chromium();
  // Playwright starts its browsers without the sandbox too (it cannot run as root).
  const child = spawn(executablePath, ['--headless', '--no-sandbox', '--remote-debugging-port=0',
    `--user-data-dir=${folder}`, ...kChromiumFlags, `--app=${url}`], { stdio: ['ignore', 'ignore', 'pipe'] });
  const endpoint = await new Promise((resolve, reject) => {
    let said = '';
    child.stderr.on('data', (data) => {
      said += data;
      const found = /DevTools listening on (ws:\S+)/.exec(said);
      if (found) resolve(found[1]);
    });
    child.once('exit', (code) => reject(new Error(`chromium --app exited with ${code}: ${said.slice(-300)}`)));
  });
  const browser = await browserType.connectOverCDP(endpoint);
  const context = browser.contexts()[0];
  const page = context.pages()[0] ?? await context.waitForEvent('page');
  return {
    browser, context, page,
    // Closing a browser connected to only disconnects: Chromium is asked to quit, and waited
    // for, so that its profile is left alone afterwards.
    close: async () => {
      if (child.exitCode !== null || child.signalCode !== null) return;
      const exited = new Promise((resolve) => child.once('exit', resolve));
      const session = await browser.newBrowserCDPSession();
      await session.send('Browser.close').catch(() => child.kill());
      await exited;
    },
  };
}

// For a file of tests: serves the page's folder and starts Chromium before them, with a
// blank page that decodes pictures, and closes both after them. The returned object holds
// { server, browser, imagePage } once the tests run.
export function servePageForTests(folder) {
  const run = {};
  before(async () => {
    run.server = await serveFolder(folder);
    run.browser = await launchChromium();
    run.imagePage = await run.browser.newPage();
  });
  after(async () => {
    await run.browser?.close();
    await run.server?.close();
  });
  return run;
}

// Headless Chromium with a profile of its own in folder, as a person's browser has (pages
// in a fresh context are as in a private window, which offers no installing).
export async function launchChromiumProfile(folder, contextOptions) {
  const { chromium: browserType, executablePath } = await chromium();
  return browserType.launchPersistentContext(folder, { executablePath, args: kChromiumFlags, ...contextOptions });
}

// The game's page in a context of its own (a phone's or a desktop's), with the errors and
// warnings it logs collected.
export async function openGame(browser, url, contextOptions = kDesktop) {
  const context = await browser.newContext(contextOptions);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warning') errors.push(message.text());
  });
  await page.goto(url);
  return { context, page, errors };
}

// Waits until the game has taken every key typed so far and waits for the next one.
export async function settle(page) {
  await page.waitForFunction(() => window.nallePage && nallePage.waits > 0 && nallePage.keysAtWait === nallePage.keys,
    null, { timeout: kSettleMilliseconds, polling: 20 });
}

// What the person sees of the canvas, in device pixels.
export async function canvasScreenshot(page) {
  const shot = await page.screenshot();
  const { box, width } = await page.evaluate(() => {
    const r = document.getElementById('screen').getBoundingClientRect();
    return { box: { left: r.left, top: r.top, width: r.width, height: r.height }, width: window.innerWidth };
  });
  return cutScreenshot(shot, box, width);
}

// A file name for a step's pictures: its number and its words.
export function stepName(number, words) {
  return `${String(number).padStart(2, '0')}-${words.replaceAll(/[^a-z0-9]+/gi, '-')}`;
}

// The middle of a set of measurements, and how the measuring scripts print a set of times.
export function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

export function summary(values) {
  return `median ${median(values).toFixed(1)} ms (${Math.min(...values).toFixed(1)} to ` +
    `${Math.max(...values).toFixed(1)}, ${values.length} runs)`;
}

// The page time the game's first picture was on the screen: the first picture put on a
// canvas that is not all one colour (the title, not a dark screen before it), taken in the
// first task after the frame that showed it. Any page the same way, whatever its own
// scripts note: a new page in a context of its own, watched from before it loads anything.
export async function watchedPage(browser, contextOptions) {
  const context = await browser.newContext(contextOptions);
  await context.addInitScript(() => {
    const put = CanvasRenderingContext2D.prototype.putImageData;
    const oneColour = (data) => {
      for (let i = 4; i < data.length; i += 4) {
        if (data[i] !== data[0] || data[i + 1] !== data[1] || data[i + 2] !== data[2]) return false;
      }
      return true;
    };
    window.nalleFirstPictureMs = null;
    let seen = false;
    CanvasRenderingContext2D.prototype.putImageData = function (image, ...rest) {
      const result = put.call(this, image, ...rest);
      if (!seen && !oneColour(image.data)) {
        seen = true;
        requestAnimationFrame(() => setTimeout(() => { window.nalleFirstPictureMs = performance.now(); }));
      }
      return result;
    };
  });
  return context.newPage();
}

export async function firstPictureShown(page) {
  await page.waitForFunction(() => window.nalleFirstPictureMs !== null, null, { timeout: 60000 });
  return page.evaluate(() => window.nalleFirstPictureMs);
}

// Until the page's service worker keeps its files and controls the page.
export async function workerControls(page) {
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
    }
  });
}

// The first picture of a page at url in a freshly started browser on a desktop, so that
// nothing is cached or warmed up.
export async function freshFirstPicture(url) {
  const browser = await launchChromium();
  try {
    const page = await watchedPage(browser, kDesktop);
    await page.goto(url);
    return await firstPictureShown(page);
  } finally {
    await browser.close();
  }
}
