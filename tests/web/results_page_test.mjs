// The results: "Tulokset" at the title, the mode prompt and the end prompt, never during a
// game, and nothing of a round's answer on the page (outside the canvas) or in the live
// region while the round is played; after the game its rounds with their answers, and the
// places not solved apart from those written with errors, from the games kept in this
// browser; those survive a reload and a visit offline, are saved as a CSV file and as JSON
// Lines with the runner's rounds, and go with "Tyhjennä historia" only once it is confirmed.
// A game too large to keep costs no other game its place, a replayed recording is not kept
// among the games played, and a browser that refuses to keep a game is never said to keep it.
//
//   node results_page_test.mjs --page DIR --nalle PATH [--out DIR]
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { pressKey, tapKey } from './page_keys.mjs';
import { kClock, kDesktop, kPhonePortrait, openGame, parseArguments, servePageForTests, settle,
  workerControls } from './page_harness.mjs';
import { serveFolder } from './static_server.mjs';

const options = parseArguments(process.argv.slice(2));
const run = servePageForTests(options.page);  // run.server, run.browser, run.imagePage

// With this clock the first round asks KABUL (AFGANISTAN, solved here with one wrong
// letter), the second DUBLIN (IRLANTI, lost to the six wrong letters that make seven).
const kRounds = [
  { question: 'KABUL', answer: 'AFGANISTAN', keys: 'afgqnist', solved: true },
  { question: 'DUBLIN', answer: 'IRLANTI', keys: 'wxzyjb', solved: false },
];
const kScript = '{ENTER}{ENTER}v' + kRounds.map((round) => round.keys).join('1');

// The runner's summary of the same game, one object a line.
function runnerSummary() {
  return execFileSync(options.nalle, ['--headless', '--clock', kClock, '--keys', kScript, '--summary', '-'],
    { encoding: 'utf8' });
}
const parsedLines = (text) => text.split('\n').filter((line) => line).map((line) => JSON.parse(line));
// Summary lines without their times (the fields ending in ms), as two plays of the same keys
// match.
const withoutTimes = (lines) => lines.map((line) => Object.fromEntries(Object.entries(line)
  .filter(([name]) => !/(^|_)ms$/.test(name))));

// A recording's text played on the page as a chosen file, until its replay is under way.
async function replayOnPage(page, name, text) {
  await page.setInputFiles('#recording-file', { name, mimeType: 'text/plain', buffer: Buffer.from(text) });
  await page.waitForFunction(() => nalleResults.keptState === 'replay', null, { timeout: 60000 });
}

async function type(page, keys, press = pressKey) {
  for (const key of keys) {
    await press(key)(page);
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
    buttonOff: document.getElementById('results-button').disabled,
  }));
}

async function assertAnswerHidden(page, answer, when) {
  const words = await pageWords(page);
  assert.equal(words.panels, 0, `a results panel ${when}`);
  assert.equal(words.buttonOff, true, `"Tulokset" can be opened ${when}`);
  for (const [where, text] of Object.entries(words)) {
    if (typeof text === 'string') assert.ok(!text.includes(answer), `${answer} in the page's ${where} ${when}`);
  }
}

const resultsLoaded = (page) => page.waitForFunction(() => window.nalleResults !== undefined, null,
  { timeout: 20000 });
const keptAre = (page, count) => page.waitForFunction((kept) => nalleResults.kept === kept, count,
  { timeout: 20000 });

// The mode key, both rounds; each round's answer checked hidden before each of its keys.
async function playTheGame(page, kept) {
  await type(page, ['v']);
  for (const round of kRounds) {
    for (const key of round.keys) {
      await assertAnswerHidden(page, round.answer, `while ${round.question} is played`);
      await type(page, [key]);
    }
    if (round.solved) await type(page, ['1']);
  }
  await page.waitForSelector('#results', { timeout: 20000 });
  await keptAre(page, kept);
}

async function rows(page, selector) {
  return page.$$eval(`${selector} tbody tr`, (found) => found.map((row) =>
    [...row.cells].map((cell) => cell.textContent)));
}

async function openResults(page) {
  await resultsLoaded(page);
  await page.click('#results-button');
  await page.waitForSelector('#results');
}

// The CSV file as Python's csv module reads it, one object a row by the headings.
function csvRows(file) {
  const script = 'import csv, json, sys\n' +
    'with open(sys.argv[1], newline="", encoding="utf-8-sig") as f:\n' +
    '    print(json.dumps(list(csv.DictReader(f, delimiter=";"))))\n';
  return JSON.parse(execFileSync('python3', ['-c', script, file], { encoding: 'utf8' }));
}

async function downloaded(page, selector, name) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.click(selector)]);
  const file = path.join(options.out, name);
  await download.saveAs(file);
  return { file, suggested: download.suggestedFilename() };
}

test('the results panel', async (t) => {
  const { context, page, errors } = await openGame(run.browser, `${run.server.url}?clock=${kClock}`,
    { ...kDesktop, acceptDownloads: true });
  await settle(page);

  await t.test('at the title before any game: the history is empty', async () => {
    await openResults(page);
    assert.match(await page.locator('#results').textContent(), /Historia on tyhjä/);
    assert.equal(await page.locator('#results-csv').isDisabled(), true);
    await page.click('#results-close');
    assert.equal(await page.locator('#results').count(), 0);
  });

  await t.test('at the mode prompt it opens, and goes with the mode key', async () => {
    await type(page, ['Enter', 'Enter']);
    await openResults(page);
    await playTheGame(page, 1);
  });

  await t.test('after the game: its rounds, the places not solved and those written with errors', async () => {
    assert.deepEqual(await rows(page, '#results-game'), [
      ['KABUL', '✓ AFGANISTAN', 'Q'],
      ['DUBLIN', '✗ IRLANTI', 'WXZYJB'],
    ]);
    assert.deepEqual(await rows(page, '#results-not-solved'), [['IRLANTI', 'DUBLIN', '1/1']]);
    assert.deepEqual(await rows(page, '#results-with-errors'), [['AFGANISTAN', 'KABUL', '1/1', '1 väärä kirjain']]);
    const text = await page.locator('#results').textContent();
    assert.match(text, /Kirjoitit valtioita: hävisit, 1\/2 sanaa oikein, 7 väärää kirjainta\./);
    assert.match(text, /1 peli tallessa tässä selaimessa/);
    const live = await page.evaluate(() => document.getElementById('screen-text').contains(
      document.getElementById('results')));
    assert.equal(live, false, 'the panel is in the live region');
  });

  await t.test('the panel goes when the next game starts', async () => {
    await type(page, ['1', 'Enter', 'Enter']);
    assert.equal(await page.locator('#results').count(), 1, 'gone before a round is played');
    await type(page, ['v']);
    assert.equal(await page.locator('#results').count(), 0);
    assert.equal(await page.locator('#results-button').isDisabled(), true);
  });

  await t.test('after a reload "Tulokset" shows the kept games', async () => {
    await page.reload();
    await settle(page);
    await openResults(page);
    await keptAre(page, 1);
    assert.deepEqual(await rows(page, '#results-game'), [['KABUL', '✓ AFGANISTAN', 'Q'], ['DUBLIN', '✗ IRLANTI',
      'WXZYJB']]);
    assert.deepEqual(await rows(page, '#results-not-solved'), [['IRLANTI', 'DUBLIN', '1/1']]);
    await type(page, ['Enter', 'Enter']);
    await playTheGame(page, 2);
    assert.deepEqual(await rows(page, '#results-not-solved'), [['IRLANTI', 'DUBLIN', '2/2']]);
    assert.match(await page.locator('#results-kept').textContent(), /^2 peliä tallessa/);
  });

  await t.test('saved as CSV and as JSON Lines: the runner\'s rounds, game by game', async () => {
    const runner = parsedLines(runnerSummary());
    const runnerRounds = runner.filter((line) => line.kind === 'round');
    // The page's times are the browser's own, not the runner's virtual ones.
    const withoutTime = (line) => Object.fromEntries(Object.entries(line).filter(([name]) => !/(^|_)ms$/.test(name)));
    const csv = await downloaded(page, '#results-csv', 'results.csv');
    assert.match(csv.suggested, /^nalle-tulokset-\d{8}-\d{6}\.csv$/);
    assert.deepEqual([...fs.readFileSync(csv.file).subarray(0, 3)], [0xef, 0xbb, 0xbf], 'no byte-order mark');
    const read = csvRows(csv.file);
    const expected = [1, 2].flatMap((game) => runnerRounds.map((round) => ({ ...round, game })));
    assert.deepEqual(read.map((row) => ({
      kind: 'round', game: Number(row.Peli), round: Number(row.Kierros), place: Number(row.Paikka),
      question: row.Kysytty, answer: row.Vastaus, country: row.Valtio, capital: row['Pääkaupunki'],
      solved: row.Ratkaistu === 'kyllä', wrong: row['Väärät kirjaimet'], misses: Number(row['Vääriä kirjaimia']),
      keys: row['Näppäimet'] })), expected.map(withoutTime));
    for (const row of read) {
      assert.equal(row['Tehtävä'], 'valtiot');
      assert.equal(row['Pelin tulos'], 'häviö');
      assert.match(row.Pelattu, /^\d{4}-\d\d-\d\d \d\d:\d\d$/);
      assert.match(row['Aika (s)'], /^\d+,\d{3}$/);
    }
    const jsonLines = await downloaded(page, '#results-jsonl', 'results.jsonl');
    assert.match(jsonLines.suggested, /^nalle-tulokset-\d{8}-\d{6}\.jsonl$/);
    const saved = parsedLines(fs.readFileSync(jsonLines.file, 'utf8'));
    assert.deepEqual(saved.map(withoutTime), [1, 2].flatMap((game) => runner.map((line) => withoutTime({
      ...line, game }))));
  });

  await t.test('"Tyhjennä historia" asks first, and removes them all only when confirmed', async () => {
    await page.click('#results-clear');
    assert.match(await page.locator('#results').textContent(), /Poistetaanko kaikki 2 peliä/);
    await page.click('#results-cancel-clear');
    await page.reload();
    await settle(page);
    await openResults(page);
    await keptAre(page, 2);
    await page.click('#results-clear');
    await page.click('#results-confirm-clear');
    await keptAre(page, 0);
    assert.match(await page.locator('#results-missed').textContent(), /Historia on tyhjä/);
    await page.reload();
    await settle(page);
    await openResults(page);
    await keptAre(page, 0);
  });

  assert.deepEqual(errors, []);
  await context.close();
});

// A set of places chosen on the page: a fresh program at the title takes it.
async function choosePlaces(page, name) {
  const games = await page.evaluate(() => nallePage.games);
  await page.selectOption('#places-choice', name);
  await page.waitForFunction((before) => nallePage.games === before + 1, games);
  await settle(page);
}

// The game's summary handed to the page as the program hands it over when a game is over.
const gameOver = (page, lines) => page.evaluate((text) => nalleResults.gameEnded(text), lines);

test('a game too large to keep is not kept, and the games kept before stay', async () => {
  const { context, page, errors } = await openGame(run.browser, `${run.server.url}?clock=${kClock}`, kDesktop);
  await settle(page);
  await resultsLoaded(page);
  const lines = runnerSummary();
  for (let kept = 1; kept <= 3; kept++) {
    await gameOver(page, lines);
    await keptAre(page, kept);
  }
  // One round of 160,000 Enters: 1.1 MB, more than all the kept games may take.
  const large = lines.replace('"keys":"afgqnist"', `"keys":"${'{ENTER}'.repeat(160000)}"`);
  await gameOver(page, large);
  assert.equal(await page.evaluate(() => nalleResults.keptState), 'too-large');
  await keptAre(page, 3);
  assert.match(await page.locator('#results-kept').textContent(), /liian suuri.*3 peliä tallessa/);
  await page.reload();
  await settle(page);
  await openResults(page);
  await keptAre(page, 3);
  assert.deepEqual(errors, []);
  await context.close();
});

test('a replayed recording is not kept among the games played', async () => {
  const { context, page, errors } = await openGame(run.browser, `${run.server.url}?clock=${kClock}`, kDesktop);
  await settle(page);
  await type(page, ['Enter', 'Enter']);
  await playTheGame(page, 1);
  const recording = await page.evaluate(() => nalleRecording.text());
  await replayOnPage(page, 'peli.rec', recording);
  await keptAre(page, 1);
  assert.match(await page.locator('#results-kept').textContent(), /Toistettua tallennetta.*1 peli tallessa/);
  assert.deepEqual(await rows(page, '#results-not-solved'), [['IRLANTI', 'DUBLIN', '1/1']]);
  assert.deepEqual(errors, []);
  await context.close();
});

test('a browser that refuses to keep games is never said to keep one', async () => {
  const context = await run.browser.newContext(kDesktop);
  await context.addInitScript(() => {
    IDBObjectStore.prototype.add = function () {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    };
  });
  const page = await context.newPage();
  await page.goto(`${run.server.url}?clock=${kClock}`);
  await settle(page);
  await resultsLoaded(page);
  await gameOver(page, runnerSummary());
  assert.equal(await page.evaluate(() => nalleResults.keptState), 'refused');
  const note = await page.locator('#results-kept').textContent();
  assert.match(note, /Selain ei antanut tallentaa tätä peliä/);
  assert.match(note, /0 peliä tallessa/);
  await context.close();
});

test('offline after one visit, "Tulokset" shows the kept games', async () => {
  const ownServer = await serveFolder(options.page);
  const { context, page, errors } = await openGame(run.browser, `${ownServer.url}?clock=${kClock}`, kPhonePortrait);
  await settle(page);
  await workerControls(page);
  // KABUL lost to seven wrong letters, tapped.
  await type(page, ['Enter', 'Enter', 'v', ...'eourlkm'], tapKey);
  await page.waitForSelector('#results', { timeout: 20000 });
  await keptAre(page, 1);
  await choosePlaces(page, 'aasia');
  await ownServer.close();
  await context.setOffline(true);
  await page.reload();
  await settle(page);
  await resultsLoaded(page);
  assert.equal(await page.locator('#places-choice').inputValue(), 'aasia', 'the places chosen are forgotten offline');
  await page.tap('#results-button');
  await page.waitForSelector('#results');
  await keptAre(page, 1);
  assert.deepEqual(await rows(page, '#results-not-solved'), [['AFGANISTAN', 'KABUL', '1/1']]);
  assert.deepEqual(errors.filter((error) => !/ERR_INTERNET_DISCONNECTED|Failed to fetch/.test(error)), []);
  await context.close();
});

test('a set of places chosen outside a game: the runner\'s game of that set, remembered, replayed', async () => {
  const { context, page, errors } = await openGame(run.browser, `${run.server.url}?clock=${kClock}`, kDesktop);
  await settle(page);
  await resultsLoaded(page);
  const choice = page.locator('#places-choice');
  assert.equal(await choice.inputValue(), 'kaikki');
  await choosePlaces(page, 'eurooppa');
  // Seven digits, each a wrong letter, lose the first round of Europe.
  const keys = ['Enter', 'Enter', 'v', ...'2345678'];
  const script = '{ENTER}{ENTER}v2345678';
  const runner = execFileSync(options.nalle, ['--headless', '--clock', kClock, '--places', 'eurooppa', '--keys', script,
    '--summary', '-'], { encoding: 'utf8' });
  const playEurope = async (kept) => {
    await type(page, keys.slice(0, 3));
    assert.equal(await choice.isVisible(), false, 'the choice of places during a game');
    await type(page, keys.slice(3));
    await keptAre(page, kept);
    assert.equal(await choice.isVisible(), true, 'no choice of places after the game');
    assert.deepEqual(withoutTimes(parsedLines(await page.evaluate(() => nalleResults.lastLines))),
      withoutTimes(parsedLines(runner)));
  };
  await playEurope(1);
  const recording = await page.evaluate(() => nalleRecording.text());
  await page.reload();
  await settle(page);
  await resultsLoaded(page);
  assert.equal(await choice.inputValue(), 'eurooppa', 'the places chosen are forgotten over a reload');
  await playEurope(2);
  // Played back with every place chosen, the recording asks its own set's places.
  await choosePlaces(page, 'kaikki');
  await replayOnPage(page, 'eurooppa.rec', recording);
  assert.deepEqual(withoutTimes(parsedLines(await page.evaluate(() => nalleResults.lastLines))),
    withoutTimes(parsedLines(runner)));
  assert.deepEqual(errors, []);
  await context.close();
});

test('"Harjoittele" asks the places the kept games missed, and its recording replays them', async () => {
  const { context, page, errors } = await openGame(run.browser, `${run.server.url}?clock=${kClock}`, kDesktop);
  await settle(page);
  await resultsLoaded(page);
  // A kept game that left DUBLIN not solved and KABUL written with an error.
  await gameOver(page, runnerSummary());
  await keptAre(page, 1);
  await choosePlaces(page, 'harjoittele');
  await type(page, ['Enter', 'Enter', 'v', ...'2345678']);
  await page.waitForFunction(() => nalleResults.lastLines?.includes('"places":"harjoittele"'), null, { timeout: 20000 });
  const practice = parsedLines(await page.evaluate(() => nalleResults.lastLines));
  // The missed places, then the first places of the table never asked: a whole game's nine.
  assert.ok([16, 45, 1, 2, 3, 4, 5, 6, 7].includes(practice[0].place), `asked place ${practice[0].place}`);
  // The runner plays the page's recording to the same rounds.
  const recording = await page.evaluate(() => nalleRecording.text());
  const file = path.join(options.out, 'practice.rec');
  fs.writeFileSync(file, recording);
  const replayed = parsedLines(execFileSync(options.nalle, ['--headless', '--keys-file', file, '--summary', '-'],
    { encoding: 'utf8' }));
  assert.deepEqual(withoutTimes(replayed), withoutTimes(practice));
  // And so does the page with every place chosen.
  await choosePlaces(page, 'kaikki');
  await replayOnPage(page, 'harjoittele.rec', recording);
  assert.deepEqual(withoutTimes(parsedLines(await page.evaluate(() => nalleResults.lastLines))),
    withoutTimes(practice));
  assert.deepEqual(errors, []);
  await context.close();
});

test('"Harjoittele" remembered: after a reload the first program waits for the kept games', async () => {
  const { context, page, errors } = await openGame(run.browser, `${run.server.url}?clock=${kClock}`, kDesktop);
  await settle(page);
  await resultsLoaded(page);
  await gameOver(page, runnerSummary());
  await keptAre(page, 1);
  await choosePlaces(page, 'harjoittele');
  await page.reload();
  await settle(page);
  assert.equal(await page.locator('#places-choice').inputValue(), 'harjoittele');
  await type(page, ['Enter', 'Enter', 'v', ...'2345678']);
  await page.waitForFunction(() => nalleResults.lastLines?.includes('"places":"harjoittele"'), null, { timeout: 20000 });
  const practice = parsedLines(await page.evaluate(() => nalleResults.lastLines));
  // Made from the kept game, not from none (which would ask the table's first nine).
  const recording = await page.evaluate(() => nalleRecording.text());
  const set = /places=harjoittele:([\d,]+)/.exec(recording.split('\n')[0]);
  assert.ok(set, 'the recording keeps no set of places');
  assert.deepEqual(set[1].split(',').map(Number).sort((a, b) => a - b), [1, 2, 3, 4, 5, 6, 7, 16, 45]);
  assert.ok([16, 45, 1, 2, 3, 4, 5, 6, 7].includes(practice[0].place), `asked place ${practice[0].place}`);
  assert.deepEqual(errors, []);
  await context.close();
});
