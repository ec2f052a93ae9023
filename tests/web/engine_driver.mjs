// One way to drive the page in each of the three browser engines the tests run in:
// Chromium (playwright-core over the DevTools protocol), Firefox ESR (puppeteer-core over
// WebDriver BiDi) and WebKitGTK (its WebDriver, WebKitWebDriver, starting MiniBrowser under a
// private X server). Each gives the same few calls:
//
//   const browser = await launchEngine('firefox', { width: 800, height: 600, folder });
//   await browser.goto(url); await browser.evaluate(fn, arg); await browser.waitFor(fn, arg);
//   await browser.tap(selector); await browser.press(key); await browser.screenshot();
//   await browser.close();
//
// tap puts a finger down where the engine's driver can (Chromium, Firefox) and a mouse
// pointer elsewhere (WebKitWebDriver sends pointers of the mouse kind only): browser.touch
// says which. An engine not installed is a skip: launchEngine throws EngineMissing with the
// reason. Firefox sounds only with a sound server, so one (PulseAudio with a null sink) is
// started for it, and for WebKitGTK, in folder.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';

export class EngineMissing extends Error {}

export const kEngines = ['chromium', 'firefox', 'webkit'];
const kWebKitBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
// The keys of a Finnish keyboard's letters beyond a..z.
const kFinnishCodes = { 'ä': 'Quote', 'ö': 'Semicolon', 'å': 'BracketLeft' };
// WebDriver's names of the keys that are no character.
const kWebDriverKeys = { Enter: '\uE007', Escape: '\uE00C', Backspace: '\uE003', Tab: '\uE004', Space: ' ' };

function onPath(name) {
  for (const folder of (process.env.PATH ?? '').split(path.delimiter)) {
    const candidate = path.join(folder, name);
    if (fs.existsSync(candidate)) return candidate;
  }
  return null;
}

// A program started for the run, ended with it.
function started(command, args, options = {}) {
  const child = spawn(command, args, { stdio: ['ignore', 'ignore', 'pipe'], ...options });
  let said = '';
  child.stderr?.on('data', (data) => { said = (said + data).slice(-2000); });
  child.on('error', () => {});
  return { child, said: () => said, stop: () => { if (child.exitCode === null) child.kill(); } };
}

// A PulseAudio server with one null sink, of this run alone; its address for PULSE_SERVER.
async function soundServer(folder) {
  if (!onPath('pulseaudio')) return null;
  const runtime = path.join(folder, 'pulse');
  fs.mkdirSync(runtime, { recursive: true });
  const socket = path.join(runtime, 'native');
  const server = started('pulseaudio', ['-n', '--daemonize=no', '--exit-idle-time=-1', '--use-pid-file=no',
    '--load=module-null-sink sink_name=nalle', `--load=module-native-protocol-unix socket=${socket} auth-anonymous=1`],
  { env: { ...process.env, HOME: runtime, PULSE_RUNTIME_PATH: runtime } });
  for (let i = 0; i < 100 && !fs.existsSync(socket); ++i) await sleep(50);
  if (!fs.existsSync(socket)) {
    server.stop();
    return null;
  }
  return { address: `unix:${socket}`, stop: server.stop };
}

// The function's source called with arg, for the drivers that take a script's text.
const called = (fn, arg) => `(${fn.toString()})(${JSON.stringify(arg ?? null)})`;

async function chromium({ width, height }) {
  const executablePath = process.env.CHROMIUM ?? onPath('chromium') ?? onPath('chromium-browser');
  if (!executablePath) throw new EngineMissing('chromium not installed (scripts/setup.sh --web-tests)');
  let playwright;
  try {
    playwright = await import('playwright-core');
  } catch {
    throw new EngineMissing('playwright-core not installed (npm ci in tests/web)');
  }
  const browser = await playwright.chromium.launch({ executablePath,
    args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update', '--no-first-run',
      '--autoplay-policy=no-user-gesture-required'] });
  const context = await browser.newContext({ viewport: { width, height }, hasTouch: true });
  const page = await context.newPage();
  return {
    touch: true,
    version: browser.version(),
    pageErrors: collectErrors((listener) => page.on('pageerror', (error) => listener(error.message))),
    goto: (url) => page.goto(url),
    reload: () => page.reload(),
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    tapAt: (x, y) => page.touchscreen.tap(x, y),
    press: async (key) => {
      if (!kFinnishCodes[key]) return page.keyboard.press(key === 'Space' ? ' ' : key);
      // Playwright types nothing for ä, ö and å: the DevTools protocol sends them as a
      // Finnish keyboard does, with the key, its code and the text.
      const session = await context.newCDPSession(page);
      await session.send('Input.dispatchKeyEvent', { type: 'keyDown', key, code: kFinnishCodes[key], text: key,
        unmodifiedText: key });
      await session.send('Input.dispatchKeyEvent', { type: 'keyUp', key, code: kFinnishCodes[key] });
      await session.detach();
    },
    screenshot: () => page.screenshot(),
    close: () => browser.close(),
  };
}

async function firefox({ width, height, folder }) {
  const executablePath = process.env.FIREFOX ?? onPath('firefox-esr') ?? onPath('firefox');
  if (!executablePath) throw new EngineMissing('firefox-esr not installed (scripts/setup.sh --web-tests)');
  let puppeteer;
  try {
    puppeteer = (await import('puppeteer-core')).default;
  } catch {
    throw new EngineMissing('puppeteer-core not installed (npm ci in tests/web)');
  }
  const sound = await soundServer(folder);
  const browser = await puppeteer.launch({ browser: 'firefox', executablePath, headless: true,
    userDataDir: fs.mkdtempSync(path.join(folder, 'firefox-')),
    env: { ...process.env, ...(sound ? { PULSE_SERVER: sound.address } : {}) },
    extraPrefsFirefox: { 'media.autoplay.default': 0, 'media.autoplay.blocking_policy': 0 } });
  const page = await browser.newPage();
  await page.setViewport({ width, height });
  return {
    touch: true,
    version: await browser.version(),
    pageErrors: collectErrors((listener) => page.on('pageerror', (error) => listener(error.message))),
    goto: (url) => page.goto(url),
    reload: () => page.reload(),
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    tapAt: (x, y) => page.touchscreen.tap(x, y),
    press: (key) => page.keyboard.press(key === 'Space' ? ' ' : key),
    screenshot: () => page.screenshot(),
    close: async () => {
      await browser.close();
      sound?.stop();
    },
  };
}

async function webkit({ width, height, folder }) {
  const driverPath = onPath('WebKitWebDriver');
  if (!driverPath || !fs.existsSync(kWebKitBrowser)) {
    throw new EngineMissing('WebKitGTK\'s WebKitWebDriver and MiniBrowser not installed (webkit2gtk-driver)');
  }
  if (!onPath('Xvfb')) throw new EngineMissing('Xvfb not installed');
  // A private X server; it says its display number on the pipe given.
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1600x1200x24', '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
  const display = await new Promise((resolve, reject) => {
    let said = '';
    xvfb.stdio[3].on('data', (data) => {
      said += data;
      if (said.includes('\n')) resolve(`:${said.trim()}`);
    });
    xvfb.once('exit', (code) => reject(new Error(`Xvfb exited with ${code}`)));
  });
  const sound = await soundServer(folder);
  const port = 20000 + Math.floor(Math.random() * 20000);
  const driver = started(driverPath, [`--port=${port}`], { env: { ...process.env, DISPLAY: display,
    ...(sound ? { PULSE_SERVER: sound.address } : {}) } });
  const base = `http://127.0.0.1:${port}`;
  const call = async (method, where, body) => {
    const response = await fetch(base + where, { method, headers: { 'Content-Type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body) });
    const answer = await response.json();
    if (answer.value?.error) throw new Error(`WebDriver ${where}: ${answer.value.error}: ${answer.value.message}`);
    return answer.value;
  };
  let session = null;
  for (let i = 0; i < 100 && session === null; ++i) {
    try {
      session = await call('POST', '/session', { capabilities: { alwaysMatch: {
        'webkitgtk:browserOptions': { binary: kWebKitBrowser, args: ['--automation'] } } } });
    } catch (error) {
      if (!/fetch failed|ECONNREFUSED/.test(String(error.cause ?? error))) throw error;
      await sleep(100);
    }
  }
  const at = `/session/${session.sessionId}`;
  await call('POST', `${at}/window/rect`, { width, height });
  // MiniBrowser's window holds the page with no bars: its inside is the viewport.
  const evaluate = async (fn, arg) => {
    const answer = await call('POST', `${at}/execute/async`, { args: [], script:
      `const done = arguments[arguments.length - 1];
       Promise.resolve().then(() => ${called(fn, arg)}).then((value) => done({ value }),
         (error) => done({ error: String(error && error.stack || error) }));` });
    if (answer.error) throw new Error(answer.error);
    return answer.value;
  };
  // The driver reports no page errors: the page's own are collected from when it has loaded.
  const listen = () => evaluate(() => {
    window.nalleErrors = [];
    window.addEventListener('error', (event) => window.nalleErrors.push(event.message));
    window.addEventListener('unhandledrejection', (event) => window.nalleErrors.push(String(event.reason)));
  });
  return {
    touch: false,
    version: session.capabilities.browserVersion,
    pageErrors: () => evaluate(() => window.nalleErrors ?? []),
    goto: async (url) => {
      await call('POST', `${at}/url`, { url });
      await listen();
    },
    reload: async () => {
      await call('POST', `${at}/refresh`, {});
      await listen();
    },
    evaluate,
    tapAt: (x, y) => call('POST', `${at}/actions`, { actions: [{ type: 'pointer', id: 'finger',
      parameters: { pointerType: 'mouse' }, actions: [{ type: 'pointerMove', x: Math.round(x), y: Math.round(y) },
        { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }] }] }),
    press: (key) => call('POST', `${at}/actions`, { actions: [{ type: 'key', id: 'keys', actions: [
      { type: 'keyDown', value: kWebDriverKeys[key] ?? key }, { type: 'keyUp', value: kWebDriverKeys[key] ?? key }] }] }),
    screenshot: async () => Buffer.from(await call('GET', `${at}/screenshot`), 'base64'),
    close: async () => {
      await call('DELETE', at).catch(() => {});
      driver.stop();
      xvfb.kill();
      sound?.stop();
    },
  };
}

function collectErrors(listen) {
  const errors = [];
  listen((message) => errors.push(message));
  return async () => [...errors];
}

// Starts the engine with a viewport of width x height CSS pixels; files it needs go to folder.
export async function launchEngine(engine, { width, height, folder }) {
  const launch = { chromium, firefox, webkit }[engine];
  if (!launch) throw new Error(`no engine ${engine}: one of ${kEngines.join(', ')}`);
  const browser = await launch({ width, height, folder });
  return {
    ...browser,
    engine,
    // Polls fn(arg) in the page until it is true.
    async waitFor(fn, arg, timeout = 20000) {
      const end = Date.now() + timeout;
      for (;;) {
        let value = false;
        try {
          value = await browser.evaluate(fn, arg);
        } catch (error) {
          // a page between two documents (a reload) answers nothing for a moment
          if (Date.now() > end) throw error;
        }
        if (value) return value;
        if (Date.now() > end) throw new Error(`${engine}: timed out waiting for ${fn.toString().slice(0, 160)}`);
        await sleep(25);
      }
    },
    // A tap in the middle of what selector names (the first of them that is shown).
    async tap(selector) {
      const point = await browser.evaluate((which) => {
        const element = [...document.querySelectorAll(which)].find((e) => e.getClientRects().length > 0);
        if (!element) return null;
        const box = element.getBoundingClientRect();
        return [box.left + box.width / 2, box.top + box.height / 2];
      }, selector);
      if (!point) throw new Error(`${engine}: nothing shown for ${selector}`);
      await browser.tapAt(...point);
    },
  };
}
