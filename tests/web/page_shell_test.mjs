// End-to-end test of the page around the game: the browser's own keys, the mute, fullscreen
// and keyboard buttons, the layout on a phone upright and on its side and on a desktop
// (screenshots kept in --out), offline play through the service worker in a tab and in an
// app window as an installed page has it, the program packed or as it is, the first picture,
// the loading line, a new build replacing the old one, and what Chromium needs to offer
// installing the page.
//
//   node page_shell_test.mjs --page DIR --nalle PATH [--out DIR]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { headlessRun } from './headless_runner.mjs';
import { pressKey, tapKey } from './page_keys.mjs';
import { canvasScreenshot, kClock, kDesktop, kPhoneLandscape, kPhonePortrait, launchAppWindow, launchChromiumProfile,
  openGame, parseArguments, servePageForTests, settle, workerControls } from './page_harness.mjs';
import { compareWithRunner } from './screen_image.mjs';
import { serveFolder } from './static_server.mjs';

const options = parseArguments(process.argv.slice(2));
const run = servePageForTests(options.page);  // run.server, run.browser, run.imagePage

// A finger put down in the middle of what selector names, and left there; the DevTools
// session that lifts it.
async function touchStart(context, page, selector) {
  const box = await page.locator(selector).boundingBox();
  const session = await context.newCDPSession(page);
  const point = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  await session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
  return session;
}

// Records, after the page's own handler, whether each keydown was kept from the browser.
async function watchKeydowns(page) {
  await page.evaluate(() => {
    window.keptFromBrowser = [];
    window.addEventListener('keydown', (event) => keptFromBrowser.push([event.key, event.defaultPrevented]));
  });
}

test('the browser keeps its own keys; the game gets the others', async () => {
  const { context, page, errors } = await openGame(run.browser, `${run.server.url}?clock=${kClock}`, kDesktop);
  await settle(page);
  for (const key of ['Enter', 'Enter', 'v', 'x']) {
    await pressKey(key)(page);
    await settle(page);
  }
  await watchKeydowns(page);
  const before = await page.evaluate(() => ({ keys: nallePage.keys, text: document.getElementById('screen-text').textContent }));
  const browserKeys = ['F5', 'Shift+F5', 'Control+r', 'Control+Shift+R', 'Control+t', 'Control+Shift+T', 'Control+w',
    'Control+n', 'Control+l', 'Alt+d', 'F6', 'Control+Tab', 'Control+PageDown', 'F11', 'F12', 'Control+Shift+I',
    'Control+Shift+J'];
  for (const key of browserKeys) await pressKey(key)(page);
  await page.waitForTimeout(200);
  const kept = await page.evaluate(() => keptFromBrowser);
  assert.deepEqual(kept.filter(([key]) => !['Shift', 'Control', 'Alt'].includes(key)).map(([, prevented]) => prevented),
    browserKeys.map(() => false), `some browser key was kept from the browser: ${JSON.stringify(kept)}`);
  const after = await page.evaluate(() => ({ keys: nallePage.keys, text: document.getElementById('screen-text').textContent }));
  assert.deepEqual(after, before, 'a browser key reached the game');

  // Every other key still reaches the game and is kept from the browser: a letter, a
  // cursor key, Ctrl+A.
  await page.evaluate(() => { keptFromBrowser.length = 0; });
  for (const key of ['q', 'ArrowUp', 'Control+a']) await pressKey(key)(page);
  await settle(page);
  assert.deepEqual((await page.evaluate(() => keptFromBrowser)).filter(([key]) => key !== 'Control'),
    [['q', true], ['ArrowUp', true], ['a', true]]);
  assert.equal(await page.evaluate(() => nallePage.keys), before.keys + 3);

  // What F5 and Ctrl+R leave to the browser is a reload (headless Chromium has no menu
  // keys of its own, so the test reloads as the browser would): a new game at the title.
  await page.reload();
  await settle(page);
  assert.match(await page.locator('#screen-text').textContent(), /VELMORAN/);
  assert.deepEqual(errors, []);
  await context.close();
});

test('the mute button silences the speaker and is remembered', async () => {
  const { context, page } = await openGame(run.browser, `${run.server.url}?clock=${kClock}`, kDesktop);
  await settle(page);
  await pressKey('Enter')(page);  // sound may start only after a key
  await settle(page);
  const button = page.locator('#mute-button');
  assert.equal(await button.getAttribute('aria-pressed'), 'false');
  assert.equal(await page.evaluate(() => nallePage.speakerGain()), 1);
  await button.click();
  assert.equal(await button.getAttribute('aria-pressed'), 'true');
  assert.equal(await page.evaluate(() => nallePage.speakerGain()), 0);
  // The game keeps its pace: its sounds are still handed over, unheard.
  const sounds = await page.evaluate(() => nallePage.sounds.length);
  for (const key of ['Enter', 'v', 'x']) {
    await pressKey(key)(page);
    await settle(page);
  }
  assert.ok(await page.evaluate(() => nallePage.sounds.length) > sounds, 'the buzz of a wrong letter was not sounded');
  await page.reload();
  await settle(page);
  assert.equal(await button.getAttribute('aria-pressed'), 'true', 'muting was forgotten');
  await pressKey('Enter')(page);
  await settle(page);
  assert.equal(await page.evaluate(() => nallePage.speakerGain()), 0);
  await button.click();
  assert.equal(await page.evaluate(() => nallePage.speakerGain()), 1);
  assert.equal(await button.getAttribute('aria-pressed'), 'false');
  await context.close();
});

test('the fullscreen button puts the page in fullscreen and takes it out', async () => {
  const { context, page } = await openGame(run.browser, `${run.server.url}?clock=${kClock}`, kDesktop);
  await settle(page);
  const button = page.locator('#fullscreen-button');
  // The button follows the fullscreenchange event, which comes after the state itself.
  const pressed = (state) => page.waitForFunction(
    (want) => document.getElementById('fullscreen-button').getAttribute('aria-pressed') === want, state);
  await button.click();
  await page.waitForFunction(() => document.fullscreenElement?.id === 'app');
  await pressed('true');
  await button.click();
  await page.waitForFunction(() => document.fullscreenElement === null);
  await pressed('false');
  await context.close();
});

// The boxes of what must be seen, in CSS pixels, and the page's scroll size.
async function layoutOf(page) {
  return page.evaluate(() => {
    const box = (element) => {
      const r = element.getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
    };
    const visible = (element) => element.getClientRects().length > 0 && getComputedStyle(element).visibility !== 'hidden';
    const parts = ['h1', '#stage', '#screen', '#side > button', '#buttons button', '#keyboard button']
      .flatMap((selector) => [...document.querySelectorAll(selector)].filter(visible)
        .map((element) => ({ name: element.id || element.dataset.key || element.tagName, key: element.dataset.key,
          ...box(element) })));
    const body = getComputedStyle(document.body);
    return { parts, stage: box(document.getElementById('stage')), canvas: box(document.getElementById('screen')),
      keyboard: visible(document.getElementById('keyboard')) ? box(document.getElementById('keyboard')) : null,
      scrollWidth: document.documentElement.scrollWidth, scrollHeight: document.documentElement.scrollHeight,
      width: window.innerWidth, height: window.innerHeight, ratio: window.devicePixelRatio, touchAction: body.touchAction, userSelect: body.userSelect };
  });
}

function overlap(a, b) {
  return a.left < b.right - 0.01 && b.left < a.right - 0.01 && a.top < b.bottom - 0.01 && b.top < a.bottom - 0.01;
}

function assertFits(layout, label) {
  assert.ok(layout.scrollWidth <= layout.width && layout.scrollHeight <= layout.height,
    `${label}: the page scrolls (${layout.scrollWidth}x${layout.scrollHeight} in ${layout.width}x${layout.height})`);
  for (const part of layout.parts) {
    assert.ok(part.left >= 0 && part.top >= 0 && part.right <= layout.width + 0.01 && part.bottom <= layout.height + 0.01,
      `${label}: ${part.name} is cut off at ${JSON.stringify(part)}`);
  }
  const { canvas, stage, keyboard } = layout;
  assert.ok(Math.abs(canvas.width / canvas.height - 4 / 3) < 0.01, `${label}: the picture is not 4:3`);
  assert.ok(canvas.left >= stage.left - 0.01 && canvas.right <= stage.right + 0.01 && canvas.top >= stage.top - 0.01 &&
    canvas.bottom <= stage.bottom + 0.01, `${label}: the picture leaves its stage`);
  // As large as fits: it fills the stage one way, but for the few pixels that keep its size
  // whole in CSS and device pixels (a step of 4 CSS pixels, more at a ratio like 2.625).
  let step = 4;
  const whole = (css) => Math.abs(css * layout.ratio - Math.round(css * layout.ratio)) < 1e-6;
  while (!(whole(step) && whole((step * 3) / 4))) step += 4;
  const slack = Math.max(8, step);
  assert.ok(stage.width - canvas.width < slack || stage.height - canvas.height < slack,
    `${label}: the picture (${canvas.width}x${canvas.height}) could be larger in ${stage.width}x${stage.height}`);
  if (keyboard) assert.ok(!overlap(keyboard, canvas), `${label}: the keyboard covers the picture`);
  for (const a of layout.parts) {
    for (const b of layout.parts) {
      if (a !== b && a.name !== 'stage' && b.name !== 'stage' && !(a.name === 'screen' || b.name === 'screen')) {
        assert.ok(!overlap(a, b), `${label}: ${a.name} and ${b.name} overlap`);
      }
    }
  }
}

// The sizes a player needs, with the keyboard shown in a round: on a phone on its side the
// picture no smaller than the game's own 320x200 screen and keys a thumb can hit; upright,
// letter keys about as wide as a phone's own keyboard has them.
function assertSizes(layout, label, { pictureWidth = 0, keyHeight = 0, letterWidth = 0, letterHeight = 0 }) {
  assert.ok(layout.canvas.width >= pictureWidth, `${label}: the picture is ${layout.canvas.width} px wide`);
  const keys = layout.parts.filter((part) => part.key !== undefined);
  for (const key of keys) assert.ok(key.height >= keyHeight, `${label}: key ${key.key} is ${key.height} px tall`);
  for (const key of keys) {
    assert.ok(key.width >= letterWidth && key.height >= letterHeight,
      `${label}: key ${key.key} is ${key.width}x${key.height} px`);
  }
}

// In a round the keyboard holds the letters some answer holds, and nothing that could only
// be a wrong letter: no Q or Å (no answer holds them), no space, Enter, 1 or Esc.
const kRoundKeys = [...'wertyuiopasdfghjklöäzxcvbnm'];
function assertRoundKeys(layout, label) {
  const offered = layout.parts.filter((part) => part.key !== undefined).map((part) => part.key);
  assert.deepEqual(offered, kRoundKeys, `${label}: the keys offered in a round`);
}

// At the prompt after a word only 1 and Esc; Esc a finger's size (44x44 px at least) and
// apart from 1, which a slip at "1 = UUSI PELI" could otherwise reach.
function assertPromptKeys(layout, label) {
  const keys = layout.parts.filter((part) => part.key !== undefined);
  assert.deepEqual(keys.map((key) => key.key), ['1', 'Escape'], `${label}: the keys offered after a word`);
  const [one, esc] = keys;
  assert.ok(esc.width >= 44 && esc.height >= 44, `${label}: Esc is ${esc.width}x${esc.height} px`);
  const apart = Math.max(one.left - esc.right, esc.left - one.right, one.top - esc.bottom, esc.top - one.bottom);
  assert.ok(apart >= 24, `${label}: Esc is ${apart} px from 1`);
}

const kTablet = { viewport: { width: 768, height: 1024 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const kViewports = [
  ['small phone upright 320x568', { ...kPhonePortrait, viewport: { width: 320, height: 568 } }, {}],
  ['phone upright 360x640', kPhonePortrait, { letterWidth: 30, letterHeight: 44 }],
  ['large phone upright 412x915', { ...kPhonePortrait, viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.625 },
    { letterWidth: 34, letterHeight: 44 }],
  ['phone on its side 640x360', kPhoneLandscape, { pictureWidth: 320, keyHeight: 32 }],
  ['phone on its side under its browser bars 640x300', { ...kPhoneLandscape, viewport: { width: 640, height: 300 } },
    { pictureWidth: 320, keyHeight: 32 }],
  ['tablet upright 768x1024', kTablet, {}],
  ['tablet on its side 1024x768', { ...kTablet, viewport: { width: 1024, height: 768 } }, { keyHeight: 32 }],
  ['touch screen 1280x800', { ...kDesktop, hasTouch: true, isMobile: true }, { keyHeight: 32 }],
  ['desktop 1280x800', kDesktop, null],
];

for (const [label, contextOptions, sizes] of kViewports) {
  const touch = sizes !== null;
  test(`the layout on a ${label}: nothing cut off, no scrolling`, async (t) => {
    const { context, page, errors } = await openGame(run.browser, `${run.server.url}?clock=${kClock}`, contextOptions);
    await settle(page);
    const type = touch ? tapKey : pressKey;
    for (const key of ['Enter', 'Enter', 'v', 'a', 'x']) {
      await type(key)(page);
      await settle(page);
    }
    const name = label.split(' ').slice(-1)[0] + (label.startsWith('touch') ? '-touch' : '');
    fs.writeFileSync(path.join(options.out, `layout-${name}.png`), await page.screenshot());
    const layout = await layoutOf(page);
    assert.equal(layout.keyboard !== null, touch, 'the on-screen keyboard shows on a touch screen only');
    assertFits(layout, label);
    if (touch) {
      assertSizes(layout, label, sizes);
      assertRoundKeys(layout, label);
    }
    assert.equal(layout.touchAction, 'manipulation', 'double-tap zoom is not off');
    assert.equal(layout.userSelect, 'none', 'the page text can be selected');
    const expected = headlessRun({ nalle: options.nalle, keys: '{ENTER}{ENTER}vax', clock: kClock, folder: options.out,
      name: `layout-${name}` });
    const seen = compareWithRunner(await canvasScreenshot(page), expected.png);
    assert.equal(seen.count, 0, `${label}: the canvas is not the runner's screen scaled sharp`);

    await t.test('the keyboard hides and shows, and the picture fits again each time', async () => {
      const button = page.locator('#keyboard-button');
      await button.click();
      let shown = await layoutOf(page);
      assert.equal(shown.keyboard !== null, !touch);
      assertFits(shown, `${label} after the keyboard button`);
      // Without the keyboard a phone on its side gives the picture its whole height.
      if (touch && layout.width > layout.height && layout.width < 1000) {
        assert.ok(shown.canvas.height >= layout.height - 2 * 6 - 4,
          `${label}: the picture is ${shown.canvas.height} px tall without the keyboard`);
      }
      fs.writeFileSync(path.join(options.out, `layout-${name}-keyboard-switched.png`), await page.screenshot());
      await button.click();
      shown = await layoutOf(page);
      assert.equal(shown.keyboard !== null, touch);
      assertFits(shown, `${label} after the keyboard button twice`);
    });

    if (touch) {
      await t.test('a key acts as the finger goes down, with no delay for a double tap', async () => {
        const keys = await page.evaluate(() => nallePage.keys);
        const session = await touchStart(context, page, '#keyboard button[data-key="b"]');
        await page.waitForFunction((before) => nallePage.keys === before + 1, keys);
        await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
        await page.waitForTimeout(100);
        assert.equal(await page.evaluate(() => nallePage.keys), keys + 1, 'one tap gave more than one key');
      });
      await t.test('after the word only 1 and Esc, Esc large and apart from 1', async () => {
        for (const key of 'fgnist') await tapKey(key)(page);
        await settle(page);
        fs.writeFileSync(path.join(options.out, `layout-${name}-after-word.png`), await page.screenshot());
        const prompt = await layoutOf(page);
        assertFits(prompt, `${label} after the word`);
        assertPromptKeys(prompt, `${label} after the word`);
      });
      await t.test('Esc acts only on a whole tap, not as the finger goes down', async () => {
        const keys = await page.evaluate(() => nallePage.keys);
        const session = await touchStart(context, page, 'button[data-key="Escape"]');
        await page.waitForTimeout(100);
        assert.equal(await page.evaluate(() => nallePage.keys), keys, 'Esc acted before the finger was lifted');
        await session.send('Input.dispatchTouchEvent', { type: 'touchCancel', touchPoints: [] });
      });
      await t.test('the page says how to play in Finnish', async () => {
        if (await page.locator('#help-button').isVisible() === false) {
          assert.match(await page.locator('#help').textContent(), /Näin pelaat/, 'no how-to beside the picture');
          return;
        }
        await page.locator('#help-button').click();
        assert.equal(await page.locator('#help').isVisible(), true);
        fs.writeFileSync(path.join(options.out, `layout-${name}-help.png`), await page.screenshot());
        assert.match(await page.locator('#help').textContent(), /Näin pelaat/);
        await page.locator('#help-close').click();
        assert.equal(await page.locator('#help').isVisible(), false);
      });
    } else {
      await t.test('the how-to is beside the picture', async () => {
        assert.equal(await page.locator('#help').isVisible(), true);
      });
    }
    assert.deepEqual(errors, []);
    await context.close();
  });
}

test('the page names itself in Finnish and labels what it shows', async () => {
  const { context, page } = await openGame(run.browser, `${run.server.url}?clock=${kClock}`, kPhonePortrait);
  await settle(page);
  assert.equal(await page.getAttribute('html', 'lang'), 'fi');
  assert.match(await page.title(), /^Nalle/);
  assert.match(await page.locator('#screen').getAttribute('aria-label'), /Pelin näyttö/);
  for (const button of await page.locator('button').all()) {
    const name = (await button.getAttribute('aria-label')) ?? (await button.getAttribute('title')) ??
      (await button.textContent());
    assert.ok(name && name.trim().length > 0, 'a button has no name');
  }
  assert.equal(await page.locator('#keyboard button[data-key="Enter"]').getAttribute('aria-label'), 'Enter jatka');
  // A touch screen shows no tooltips, and a phone's buttons no words: the how-to names each
  // button beside its picture.
  await page.locator('#help-button').tap();
  const named = await page.evaluate(() => [...document.querySelectorAll('#help-buttons li')].map((item) =>
    ({ icon: item.querySelector('svg')?.innerHTML ?? '', name: item.textContent.trim() })));
  const buttons = await page.evaluate(() => [...document.querySelectorAll('#buttons button')]
    .filter((button) => !button.hidden).map((button) => ({ icon: button.querySelector('svg').innerHTML,
      name: button.querySelector('.label').textContent })));
  assert.deepEqual(named, buttons);
  assert.ok(buttons.length >= 5, JSON.stringify(buttons));
  assert.equal(await page.locator('#recording-controls').count(), 1);
  await context.close();
});

// Loads the page once, then waits until its service worker keeps the files and controls it.
async function installOffline(page) {
  await settle(page);
  await workerControls(page);
}

// Once the program has ended, "Pelaa uudelleen" (pressed as given) starts a fresh game; the
// pixels in which it differs from the runner's title.
async function playAgainToTitle(page, press, name) {
  await page.waitForFunction(() => nallePage.stopped, null, { timeout: 20000 });
  const before = await page.evaluate(() => ({ games: nallePage.games, waits: nallePage.waits }));
  await press(page.locator('#again-button'));
  await page.waitForFunction(({ games, waits }) => nallePage.games === games + 1 && nallePage.waits > waits, before);
  await settle(page);
  const title = headlessRun({ nalle: options.nalle, keys: '', clock: kClock, folder: options.out, name });
  return (compareWithRunner(await canvasScreenshot(page), title.png)).count;
}

test('the page runs its own scripts and takes its own style alone (its Content-Security-Policy)', async () => {
  const { context, page, errors } = await openGame(run.browser, `${run.server.url}?clock=${kClock}`, kDesktop);
  await settle(page);
  const policy = await page.locator('meta[http-equiv="Content-Security-Policy"]').getAttribute('content');
  assert.match(policy, /script-src 'self' 'wasm-unsafe-eval'( 'sha256-[A-Za-z0-9+/]+=*'){3};/);
  assert.match(policy, /style-src 'self' 'sha256-[A-Za-z0-9+/]+=*';/);
  assert.match(policy, /object-src 'none'; base-uri 'none'; form-action 'none'/);
  // A script put into the page from outside, inline or from elsewhere, does not run, and a
  // style put into it does not apply.
  const refused = await page.evaluate(async () => {
    const violations = [];
    document.addEventListener('securitypolicyviolation', (event) => violations.push(event.violatedDirective));
    const inline = document.createElement('script');
    inline.textContent = 'window.injected = true;';
    document.body.appendChild(inline);
    const foreign = document.createElement('script');
    foreign.src = 'http://localhost:9/evil.js';
    document.body.appendChild(foreign);
    const style = document.createElement('style');
    style.textContent = '#screen { visibility: hidden; }';
    document.head.appendChild(style);
    await new Promise((resolve) => setTimeout(resolve, 200));
    return { injected: window.injected === true, styled: getComputedStyle(document.getElementById('screen')).visibility,
      violations };
  });
  assert.equal(refused.injected, false);
  assert.equal(refused.styled, 'visible');
  assert.deepEqual(refused.violations.map((directive) => directive.replace(/-elem$/, '')).sort(),
    ['script-src', 'script-src', 'style-src']);
  await context.close();
  // What the page itself does raised nothing (the policy's refusals are logged as errors).
  assert.deepEqual(errors.filter((error) => !/evil\.js|injected|Content Security Policy/.test(error)), []);
});

test('a first visit loads each file once: the worker keeps what the page has loaded', async () => {
  const own = await serveFolder(options.page, {}, { gzip: true });
  // As a player comes: the page's own address, nothing after it.
  const { context, page, errors } = await openGame(run.browser, own.url, kPhonePortrait);
  await installOffline(page);
  await own.close();
  const bodies = {};
  for (const { path: file, status } of own.sent) if (status === 200) bodies[file] = (bodies[file] ?? 0) + 1;
  const twice = Object.entries(bodies).filter(([, count]) => count > 1);
  assert.deepEqual(twice, [], `files sent more than once: ${JSON.stringify(own.sent)}`);
  // One form of the program: a server that gzips all it sends, the packed one too, must not
  // make the page fetch the other.
  assert.ok(bodies['/nalle.js'] && (bodies['/nalle.wasm.gz'] ^ bodies['/nalle.wasm']), JSON.stringify(bodies));
  assert.deepEqual(errors, []);
  await context.close();
});

test('after one visit the page loads and plays with the network off', async () => {
  const ownServer = await serveFolder(options.page);
  const { context, page, errors } = await openGame(run.browser, `${ownServer.url}?clock=${kClock}`, kPhonePortrait);
  await installOffline(page);
  await ownServer.close();
  await context.setOffline(true);
  await page.reload();
  await settle(page);
  for (const key of ['Enter', 'Enter', 'v']) {
    await tapKey(key)(page);
    await settle(page);
  }
  const expected = headlessRun({ nalle: options.nalle, keys: '{ENTER}{ENTER}v', clock: kClock, folder: options.out,
    name: 'offline' });
  const seen = compareWithRunner(await canvasScreenshot(page), expected.png);
  assert.equal(seen.count, 0, 'the page played offline is not the runner\'s game');
  // Seven wrong letters lose the game; Esc at "1 = UUSI PELI" ends it, and with no network
  // and no server "Pelaa uudelleen" still gives a fresh game at the title.
  for (const key of [...'ewzxcbd', 'Escape']) {
    await tapKey(key)(page);
    if (key !== 'Escape') await settle(page);
  }
  const again = await playAgainToTitle(page, (button) => button.tap(), 'offline-again');
  assert.equal(again, 0, 'the game played again offline is not at the runner\'s title');
  assert.deepEqual(errors.filter((error) => !/ERR_INTERNET_DISCONNECTED|Failed to fetch/.test(error)), []);
  await context.close();
});

// Installed, the page runs in a window of its own with no browser bar, so no reload: after
// one visit, offline and with the server gone, the end of a game and "Pelaa uudelleen" must
// still give a fresh game at the title.
test('installed as an app, offline: a lost game\'s Esc and "Pelaa uudelleen" give the title', async () => {
  let ownServer = await serveFolder(options.page);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'nalle-app-'));
  const app = await launchAppWindow(profile, `${ownServer.url}?clock=${kClock}`);
  try {
    const { context, page } = app;
    await page.waitForLoadState();
    assert.equal(await page.evaluate(() => matchMedia('(display-mode: standalone)').matches), true);
    await installOffline(page);
    await ownServer.close();
    ownServer = null;
    await context.setOffline(true);
    await page.reload();
    await settle(page);
    for (const key of ['Enter', 'Enter', 'v', ...'qwzxcvb']) {
      await pressKey(key)(page);
      await settle(page);
    }
    await pressKey('Escape')(page);
    const again = await playAgainToTitle(page, (button) => button.click(), 'app-again');
    assert.equal(again, 0, 'the installed page played again offline is not at the runner\'s title');
  } finally {
    await app.close();
    await ownServer?.close();
    fs.rmSync(profile, { recursive: true, force: true, maxRetries: 5 });
  }
});

// The program's files the page fetched itself (not its service worker) before its first picture.
async function programFetched(page) {
  await page.waitForFunction(() => window.nallePage && nallePage.firstFrameMs !== null, null, { timeout: 20000 });
  return page.evaluate(() => performance.getEntriesByType('resource').filter((entry) => entry.startTime < nallePage.firstFrameMs)
    .map((entry) => new URL(entry.name).pathname.slice(1)).filter((name) => name.startsWith('nalle.wasm')).sort());
}

// The packed program where the browser can unpack it, the program as it is where it cannot
// or where the packed one is missing, and under the packed name from a server that unpacks
// it on the way (Content-Encoding: gzip on a .gz file). Every way ends at the runner's title.
test('the program loads packed, and as it is wherever the packed one cannot be used', async (t) => {
  const title = headlessRun({ nalle: options.nalle, keys: '', clock: kClock, folder: options.out, name: 'program-forms' });
  const cases = [
    { name: 'a browser that unpacks it', fetched: ['nalle.wasm.gz'] },
    { name: 'a browser without DecompressionStream', fetched: ['nalle.wasm'],
      prepare: (context) => context.addInitScript(() => { delete window.DecompressionStream; }) },
    { name: 'a server without the packed file', fetched: ['nalle.wasm', 'nalle.wasm.gz'],
      prepare: (context) => context.route('**/nalle.wasm.gz', (route) => route.fulfill({ status: 404 })) },
    { name: 'a server that unpacks it on the way', fetched: ['nalle.wasm.gz'],
      headers: { 'nalle.wasm.gz': { 'Content-Encoding': 'gzip' } } },
  ];
  for (const { name, fetched, prepare, headers } of cases) {
    await t.test(name, async () => {
      const server = await serveFolder(options.page, headers ?? {});
      const context = await run.browser.newContext(kDesktop);
      await prepare?.(context);
      const page = await context.newPage();
      const errors = [];
      page.on('pageerror', (error) => errors.push(error.message));
      await page.goto(`${server.url}?clock=${kClock}`);
      assert.deepEqual(await programFetched(page), fetched);
      await settle(page);
      const seen = compareWithRunner(await canvasScreenshot(page), title.png);
      assert.equal(seen.count, 0, `${name}: the page is not at the runner's title`);
      assert.deepEqual(errors, []);
      await context.close();
      await server.close();
    });
  }
});

// The canvas is dark from the start: the first picture the page puts on it is the game's
// own, with no dark one before it.
test('the first picture on the canvas is the game\'s own', async () => {
  const context = await run.browser.newContext(kDesktop);
  await context.addInitScript(() => {
    const put = CanvasRenderingContext2D.prototype.putImageData;
    window.colourCounts = [];
    CanvasRenderingContext2D.prototype.putImageData = function (image, ...rest) {
      const colours = new Set();
      for (let i = 0; i < image.data.length; i += 4) colours.add(image.data[i] << 16 | image.data[i + 1] << 8 | image.data[i + 2]);
      colourCounts.push(colours.size);
      return put.call(this, image, ...rest);
    };
  });
  const page = await context.newPage();
  await page.goto(`${run.server.url}?clock=${kClock}`);
  await settle(page);
  assert.ok((await page.evaluate(() => colourCounts[0])) > 1, 'the first picture is all one colour');
  await context.close();
});

// A quick start shows the picture alone; a slow one says it is loading until the picture.
test('the loading line shows when the program is slow to come', async () => {
  const context = await run.browser.newContext(kDesktop);
  await context.route('**/nalle.js', async (route) => {
    await new Promise((resolve) => setTimeout(resolve, 1500));
    await route.continue();
  });
  const page = await context.newPage();
  await page.goto(`${run.server.url}?clock=${kClock}`, { waitUntil: 'commit' });  // the load waits for nalle.js
  await page.locator('#status-text').waitFor({ state: 'visible', timeout: 5000 });
  assert.match(await page.locator('#status-text').textContent(), /^Ladataan peliä/);
  assert.equal(await page.evaluate(() => nallePage.firstFrameMs), null);
  await settle(page);
  assert.equal(await page.locator('#status').isHidden(), true);
  await context.close();
});

test('a new build takes over: its worker replaces the cache and the page offers to load it', async () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'nalle-build-'));
  for (const file of fs.readdirSync(options.page)) fs.copyFileSync(path.join(options.page, file), path.join(folder, file));
  // Served as a careless server would: the worker kept in the HTTP cache for a day.
  const ownServer = await serveFolder(folder, { 'sw.js': { 'Cache-Control': 'max-age=86400' } });
  const { context, page } = await openGame(run.browser, `${ownServer.url}?clock=${kClock}`, kDesktop);
  try {
    await installOffline(page);
    const [oldCache] = await page.evaluate(() => caches.keys());
    assert.match(oldCache, /^nalle-[0-9a-f]{16}$/);

    // The next build: another page and another cache name in its worker.
    const worker = fs.readFileSync(path.join(folder, 'sw.js'), 'utf8');
    fs.writeFileSync(path.join(folder, 'sw.js'), worker.replace(oldCache, 'nalle-0123456789abcdef'));
    const html = fs.readFileSync(path.join(folder, 'index.html'), 'utf8');
    fs.writeFileSync(path.join(folder, 'index.html'), html.replace('<body>', '<body data-build="next">'));
    // The browser looks for a new worker at each visit; here it is asked to at once. The new
    // worker takes the page over when it has its files.
    await page.evaluate(async () => {
      const takenOver = new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
      await (await navigator.serviceWorker.getRegistration()).update();
      await takenOver;
    });
    await page.waitForFunction(async () => {
      const names = await caches.keys();
      return names.length === 1 && names[0] === 'nalle-0123456789abcdef';
    }, null, { polling: 100, timeout: 20000 });
    // The page still runs the old build, and says so in Finnish; a tap loads the new one.
    const update = page.locator('#update-button');
    assert.equal(await update.isVisible(), true, 'no word of the new version');
    assert.match(await update.textContent(), /^Uusi versio on valmis/);
    await Promise.all([page.waitForEvent('load'), update.click()]);
    assert.equal(await page.evaluate(() => document.body.dataset.build), 'next');
    assert.equal(await page.locator('#update-button').isVisible(), false);
  } finally {
    await context.close();
    await ownServer.close();
    fs.rmSync(folder, { recursive: true, force: true });
  }
});

test('Chromium finds the page installable: manifest, icons, service worker', async () => {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'nalle-profile-'));
  const context = await launchChromiumProfile(profile, kDesktop);
  try {
    const page = context.pages()[0] ?? await context.newPage();
    await page.goto(run.server.url);
    await installOffline(page);
    const session = await context.newCDPSession(page);
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const manifest = JSON.parse(fs.readFileSync(path.join(options.page, 'manifest.webmanifest'), 'utf8'));
    assert.equal(manifest.display, 'standalone');
    assert.equal(manifest.lang, 'fi');
    assert.deepEqual(manifest.icons.map((icon) => icon.sizes), ['192x192', '512x512']);
    for (const icon of manifest.icons) {
      const response = await page.request.get(run.server.url + icon.src);
      assert.equal(response.status(), 200);
      const png = await response.body();
      assert.equal(png.readUInt32BE(16), Number(icon.sizes.split('x')[0]), `${icon.src} is not ${icon.sizes}`);
    }
    const favicon = await page.evaluate(() => document.querySelector('link[rel=icon]').href);
    assert.equal((await page.request.get(favicon)).status(), 200);
  } finally {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
});
