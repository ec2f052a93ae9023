// The results never in the way: at every size the page is laid out for, upright and on its
// side, the results opened at the end of a game and at the title leave the whole picture
// at its size during a round and the whole on-screen keyboard, every key it offers, on the
// screen and uncovered, the page still does not scroll, and the panel has room to be read.
//
//   node results_layout_test.mjs --page DIR --nalle PATH [--out DIR]
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { pressKey, tapKey } from './page_keys.mjs';
import { kClock, kDesktop, kPhonePortrait, openGame, parseArguments, servePageForTests, settle } from './page_harness.mjs';

const options = parseArguments(process.argv.slice(2));
const run = servePageForTests(options.page);

// The sizes docs/web.md lists, and each turned on its other side.
const kPhone = (width, height, deviceScaleFactor = 2) => ({ ...kPhonePortrait, viewport: { width, height },
  deviceScaleFactor });
const kTablet = (width, height) => ({ viewport: { width, height }, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
const kScreen = (width, height) => ({ ...kDesktop, viewport: { width, height } });
const kViewports = [
  ['320x568', kPhone(320, 568)], ['568x320', kPhone(568, 320)],
  ['360x640', kPhone(360, 640)], ['640x360', kPhone(640, 360)],
  ['412x915', kPhone(412, 915, 2.625)], ['915x412', kPhone(915, 412, 2.625)],
  ['640x300', kPhone(640, 300)], ['300x640', kPhone(300, 640)],
  ['768x1024', kTablet(768, 1024)], ['1024x768', kTablet(1024, 768)],
  ['1280x800', kScreen(1280, 800)], ['800x1280', kScreen(800, 1280)],
];
// The smallest panel the results may open in: a heading and a few rows of a table.
const kPanelWidth = 150;
const kPanelHeight = 96;

// The boxes that must stay whole and uncovered: the picture, the on-screen keyboard and
// each of its keys.
async function layoutOf(page) {
  return page.evaluate(() => {
    const box = (element) => {
      const r = element.getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
    };
    const shown = (element) => element && element.getClientRects().length > 0;
    const keys = [...document.querySelectorAll('#keyboard button')].filter(shown)
      .map((key) => ({ name: key.dataset.key, ...box(key) }));
    const panel = document.getElementById('results');
    const keyboard = document.getElementById('keyboard');
    return { canvas: box(document.getElementById('screen')), keys, keyboard: shown(keyboard) ? box(keyboard) : null,
      panel: shown(panel) ? box(panel) : null,
      width: window.innerWidth, height: window.innerHeight,
      scrollWidth: document.documentElement.scrollWidth, scrollHeight: document.documentElement.scrollHeight };
  });
}

const overlap = (a, b) => a.left < b.right - 0.01 && b.left < a.right - 0.01 && a.top < b.bottom - 0.01 &&
  b.top < a.bottom - 0.01;
const inside = (part, layout) => part.left >= -0.01 && part.top >= -0.01 && part.right <= layout.width + 0.01 &&
  part.bottom <= layout.height + 0.01;

function assertClear(layout, during, label) {
  assert.ok(layout.scrollWidth <= layout.width && layout.scrollHeight <= layout.height, `${label}: the page scrolls`);
  assert.deepEqual([layout.canvas.width, layout.canvas.height], [during.canvas.width, during.canvas.height],
    `${label}: the picture is not its size during a round`);
  assert.ok(inside(layout.canvas, layout), `${label}: the picture is cut off`);
  // The keys offered are the screen's own (the letters in a round, a prompt's keys), but
  // the keyboard is there whenever it was there in the round.
  assert.equal(layout.keyboard !== null, during.keyboard !== null, `${label}: the keyboard is gone`);
  if (layout.keyboard) assert.ok(inside(layout.keyboard, layout), `${label}: the keyboard is cut off`);
  for (const key of layout.keys) assert.ok(inside(key, layout), `${label}: key ${key.name} is cut off`);
  const { panel } = layout;
  if (!panel) return;
  assert.ok(inside(panel, layout), `${label}: the results are cut off at ${JSON.stringify(panel)}`);
  assert.ok(!overlap(panel, layout.canvas), `${label}: the results cover the picture`);
  if (layout.keyboard) assert.ok(!overlap(panel, layout.keyboard), `${label}: the results cover the keyboard`);
  assert.ok(panel.width >= kPanelWidth && panel.height >= kPanelHeight,
    `${label}: the results have only ${panel.width}x${panel.height} px`);
}

for (const [name, contextOptions] of kViewports) {
  test(`the results at ${name} leave the picture and the keys whole`, async (t) => {
    const { context, page, errors } = await openGame(run.browser, `${run.server.url}?clock=${kClock}`, contextOptions);
    const touch = contextOptions.hasTouch === true;
    const type = async (keys) => {
      for (const key of keys) {
        await (touch ? tapKey : pressKey)(key)(page);
        await settle(page);
      }
    };
    await settle(page);
    // KABUL: a right letter and a wrong one, then six more wrong ones lose the game.
    await type(['Enter', 'Enter', 'v', 'a', 'e']);
    const during = await layoutOf(page);
    assert.equal(during.keys.length > 0, touch);
    assert.equal(await page.locator('#results-button').isDisabled(), true, 'Tulokset during a round');
    await type([...'ourlkm']);
    await page.waitForSelector('#results', { timeout: 20000 });
    const label = (when) => `${name}, ${when}`;
    let seen = await layoutOf(page);
    fs.writeFileSync(path.join(options.out, `results-${name}-end.png`), await page.screenshot());
    assertClear(seen, during, label('the results at the end of a game'));
    t.diagnostic(`${name}: the picture ${during.canvas.width}x${during.canvas.height}, the results ` +
      `${seen.panel.width}x${seen.panel.height} at ${seen.panel.left},${seen.panel.top}`);
    await page.locator('#results-close').click();
    assertClear(await layoutOf(page), during, label('the results closed'));
    // At the title, opened with the button.
    await type(['1']);
    await page.locator('#results-button').click();
    await page.waitForSelector('#results');
    seen = await layoutOf(page);
    fs.writeFileSync(path.join(options.out, `results-${name}-title.png`), await page.screenshot());
    assertClear(seen, during, label('the results opened at the title'));
    assert.deepEqual(errors, []);
    await context.close();
  });
}
