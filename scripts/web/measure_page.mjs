// Measures the built page for docs/web.md (figures, not limits; nothing here fails on a
// slow machine): the files' sizes raw and gzipped, the first frame in a freshly started
// headless Chromium, and the time from a tap on the on-screen keyboard to the letter drawn
// on the canvas.
//
//   node scripts/web/measure_page.mjs --page DIR --probed DIR --nalle PATH [--runs N]
//
// --page: the page as players get it; --probed: the same built with --probes.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

import { tapKey } from '../../tests/web/page_keys.mjs';
import { freshFirstPicture, kClock, kPhonePortrait, launchChromium, openGame, parseArguments, settle, summary,
  workerControls } from '../../tests/web/page_harness.mjs';
import { serveFolder } from '../../tests/web/static_server.mjs';

const argv = process.argv.slice(2);
const runsAt = argv.indexOf('--runs');
const runs = runsAt >= 0 ? Number(argv.splice(runsAt, 2)[1]) : 15;
// The taps are timed in the tests' build of the page (its probe notes the times); all else
// in the player's.
const probedAt = argv.indexOf('--probed');
const probed = probedAt >= 0 ? argv.splice(probedAt, 2)[1] : null;
const options = parseArguments(argv);

// Each file raw and gzipped; then what a browser loads of them: every file but the form of
// the program it does not use (the page loads nalle.wasm.gz where the browser can unpack it,
// else nalle.wasm), and of those what comes before the first picture.
function sizes() {
  const files = fs.readdirSync(options.page).sort().map((file) => {
    const body = fs.readFileSync(path.join(options.page, file));
    return { file, raw: body.length, gzipped: zlib.gzipSync(body, { level: 9 }).length };
  });
  const row = (name, raw, gzipped) => `  ${name.padEnd(40)} ${String(raw).padStart(7)} B  gzip -9 ${String(gzipped).padStart(6)} B`;
  const total = (name, chosen) => row(name, chosen.reduce((sum, f) => sum + f.raw, 0),
    chosen.reduce((sum, f) => sum + f.gzipped, 0));
  const firstPicture = ['index.html', 'nalle.js'];
  return [
    ...files.map((f) => row(f.file, f.raw, f.gzipped)),
    total('all files', files),
    total('a browser that unpacks (no nalle.wasm)', files.filter((f) => f.file !== 'nalle.wasm')),
    total('a browser that does not (no .gz)', files.filter((f) => f.file !== 'nalle.wasm.gz')),
    total('to the first picture, unpacking', files.filter((f) => [...firstPicture, 'nalle.wasm.gz'].includes(f.file))),
    total('to the first picture, not unpacking', files.filter((f) => [...firstPicture, 'nalle.wasm'].includes(f.file))),
  ].join('\n');
}

// What a first visit transfers, from a server that gzips what it sends: a fresh browser at
// the page's own address until the service worker keeps the files; the bytes the browser
// received (headers and bodies, as the browser counts them) and the bodies the server sent.
async function firstVisit(folder) {
  const own = await serveFolder(folder, {}, { gzip: true });
  const browser = await launchChromium();
  try {
    const context = await browser.newContext(kPhonePortrait);
    const received = [];
    context.on('requestfinished', (request) => received.push(request.sizes().then((sizes) =>
      ({ url: request.url(), bytes: sizes.responseHeadersSize + sizes.responseBodySize }))));
    const page = await context.newPage();
    await page.goto(own.url);
    await workerControls(page);
    await page.waitForTimeout(500);
    const sizes = await Promise.all(received);
    const sent = own.sent.filter((file) => file.status === 200);
    return {
      received: sizes.reduce((sum, file) => sum + file.bytes, 0),
      responses: sizes.length,
      bodies: sent.reduce((sum, file) => sum + file.bytes, 0),
      files: sent.map((file) => `${file.path} ${file.bytes}`).join(', '),
    };
  } finally {
    await browser.close();
    await own.close();
  }
}

// Each run starts a new browser, so nothing is cached or warmed up; the time is from the
// start of navigation to the frame that showed the title screen's first picture.
async function firstFrames(server) {
  const times = [];
  for (let run = 0; run < runs; ++run) times.push(await freshFirstPicture(`${server.url}?clock=${kClock}`));
  return times;
}

// The letters of the first rounds of the won game tapped one by one on a phone; each time
// from the touch to the picture with the letter handed to the canvas.
async function tapsToLetters(server) {
  const browser = await launchChromium();
  const { page } = await openGame(browser, `${server.url}?clock=${kClock}`, kPhonePortrait);
  await settle(page);
  await page.evaluate(() => document.getElementById('keyboard').addEventListener('pointerdown', () => {
    window.handlerMs = performance.now();
  }, { capture: true }));
  const times = [];
  const afterHandler = [];
  for (const key of ['Enter', 'Enter', 'v', ...'afgnist', '1', ...'tsekolvai', '1', ...'chile']) {
    await tapKey(key)(page);
    await settle(page);
    if (key.length === 1 && key !== '1' && key !== 'v') {
      times.push(await page.evaluate(() => nallePage.frameAfterKeyMs - nallePage.lastKeyMs));
      afterHandler.push(await page.evaluate(() => nallePage.frameAfterKeyMs - window.handlerMs));
    }
  }
  await browser.close();
  return { times, afterHandler };
}

const server = await serveFolder(options.page);
try {
  console.log(`sizes of ${options.page}:\n${sizes()}`);
  const visit = await firstVisit(options.page);
  console.log(`a first visit, gzipped, until the worker keeps the files: ${visit.received} B received in ` +
    `${visit.responses} responses; bodies sent ${visit.bodies} B: ${visit.files}`);
  console.log(`first frame after navigation start, fresh headless Chromium: ${summary(await firstFrames(server))}`);
  const probedServer = await serveFolder(probed ?? options.page);
  const taps = await tapsToLetters(probedServer);
  await probedServer.close();
  console.log(`tap (touch event's time) to the letter on the canvas (360x640): ${summary(taps.times)}`);
  console.log(`  of which from the page's touch handler to the canvas: ${summary(taps.afterHandler)}`);
} finally {
  await server.close();
}
