// The results panel: nothing of a round's answer on the page (outside the canvas) or in the
// live region while the round is played; after the game, its rounds with their answers and
// the solved one marked, and the places most often missed from the games kept in this
// browser, which survive a reload and go with "Tyhjennä historia".
//
//   node results_page_test.mjs --page DIR --nalle PATH [--out DIR]
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { pressKey } from './page_keys.mjs';
import { kClock, kDesktop, openGame, parseArguments, servePageForTests, settle } from './page_harness.mjs';

const options = parseArguments(process.argv.slice(2));
const run = servePageForTests(options.page);  // run.server, run.browser, run.imagePage

// With this clock the first round asks KABUL (AFGANISTAN, solved here), the second PRAHA
// (TSEKKOSLOVAKIA, lost to seven letters it lacks).
const kRounds = [
  { question: 'KABUL', answer: 'AFGANISTAN', keys: 'afgnist', solved: true },
  { question: 'PRAHA', answer: 'TSEKKOSLOVAKIA', keys: 'qwxzyjb', solved: false },
];

async function type(page, keys) {
  for (const key of keys) {
    await pressKey(key)(page);
    await settle(page);
  }
}

// Everything of the page a person or a screen reader could come across, the canvas aside.
async function pageWords(page) {
  return page.evaluate(() => ({
    body: document.body.innerText + ' ' + document.body.textContent,
    live: document.getElementById('screen-text').textContent,
    announced: nallePage.announcements.join('\n'),
    panels: document.querySelectorAll('#results').length,
  }));
}

async function assertAnswerHidden(page, answer, when) {
  const words = await pageWords(page);
  assert.equal(words.panels, 0, `a results panel ${when}`);
  for (const [where, text] of Object.entries(words)) {
    if (typeof text === 'string') assert.ok(!text.includes(answer), `${answer} in the page's ${where} ${when}`);
  }
}

// The start, mode V, both rounds; each round's answer checked hidden before each of its keys.
async function playTheGame(page) {
  await type(page, ['Enter', 'Enter', 'v']);
  for (const round of kRounds) {
    for (const key of round.keys) {
      await assertAnswerHidden(page, round.answer, `while ${round.question} is played`);
      await type(page, [key]);
    }
    if (round.solved) await type(page, ['1']);
  }
  await page.waitForSelector('#results', { timeout: 20000 });
}

async function panelRows(page, selector) {
  return page.$$eval(`${selector} tbody tr`, (rows) => rows.map((row) =>
    [...row.cells].map((cell) => cell.textContent)));
}

async function missedRows(page, expectedKept) {
  await page.waitForFunction((kept) => nalleResults.kept === kept, expectedKept, { timeout: 20000 });
  return panelRows(page, '#results-missed');
}

test('the results panel', async (t) => {
  const { context, page, errors } = await openGame(run.browser, `${run.server.url}?clock=${kClock}`, kDesktop);
  await settle(page);

  await t.test('after the game: its rounds, answers and marks, and the place missed', async () => {
    await playTheGame(page);
    assert.deepEqual(await panelRows(page, '#results div:first-of-type'), [
      ['KABUL', '✓ AFGANISTAN', ''],
      ['PRAHA', '✗ TSEKKOSLOVAKIA', 'QWXZYJB'],
    ]);
    assert.deepEqual(await missedRows(page, 1), [['TSEKKOSLOVAKIA', 'PRAHA', '1/1']]);
    assert.ok(await page.locator('#results').isVisible());
    const live = await page.evaluate(() => document.getElementById('screen-text').contains(
      document.getElementById('results')));
    assert.equal(live, false, 'the panel is in the live region');
  });

  await t.test('the panel goes when the next game starts', async () => {
    await type(page, ['1', 'Enter', 'Enter']);
    assert.equal(await page.locator('#results').count(), 1, 'gone before a round is played');
    await type(page, ['v']);
    assert.equal(await page.locator('#results').count(), 0);
  });

  await t.test('the kept games survive a reload', async () => {
    await page.reload();
    await settle(page);
    await playTheGame(page);
    assert.deepEqual(await missedRows(page, 2), [['TSEKKOSLOVAKIA', 'PRAHA', '2/2']]);
  });

  await t.test('"Tyhjennä historia" removes them all', async () => {
    await page.click('#results-clear');
    await page.waitForFunction(() => nalleResults.kept === 0, null, { timeout: 20000 });
    assert.match(await page.locator('#results-missed').textContent(), /Historia on tyhjä/);
    await page.reload();
    await settle(page);
    await playTheGame(page);
    assert.deepEqual(await missedRows(page, 1), [['TSEKKOSLOVAKIA', 'PRAHA', '1/1']]);
  });

  assert.deepEqual(errors, []);
  await context.close();
});
