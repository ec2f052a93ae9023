// Measures the page's first frame for docs/web.md (figures, not limits): the time from the
// start of navigation to the frame that showed the title screen's first picture on the
// canvas (page_harness.mjs, firstPictureShown: the same for any build's page).
//
//   node scripts/web/measure_first_frame.mjs --page DIR --nalle PATH [--against DIR] [--runs N]
//
// Each run starts a new headless Chromium, so nothing is cached or warmed up. With
// --against, the two builds' pages are taken in turn, run by run, so both meet the same
// load on the machine; their medians and the ratio of the medians are printed. A minimal
// canvas page (minimal_canvas_page/: a canvas and an inline script that puts one picture on
// it) is taken in turn with them, the least any page's first picture takes. Then a
// phone-like run: a 360x640 phone with the CPU slowed 4x and the network at 1.6 Mbit/s
// down, 750 kbit/s up and 150 ms round trips, on a first visit and on a return visit (the
// service worker's files), the files sent as they are and gzipped (as most servers send them).
import { firstPictureShown, freshFirstPicture, kClock, kPhonePortrait, launchChromium, median, parseArguments,
  summary, watchedPage, workerControls } from '../../tests/web/page_harness.mjs';
import { serveFolder } from '../../tests/web/static_server.mjs';
import { fileURLToPath } from 'node:url';

const argv = process.argv.slice(2);
function take(name, fallback) {
  const at = argv.indexOf(name);
  return at >= 0 ? argv.splice(at, 2)[1] : fallback;
}
const runs = Number(take('--runs', 15));
const against = take('--against', null);
const options = parseArguments(argv);

async function throttledRun(server) {
  const browser = await launchChromium();
  try {
    const page = await watchedPage(browser, kPhonePortrait);
    const session = await page.context().newCDPSession(page);
    await session.send('Network.enable');
    await session.send('Network.emulateNetworkConditions', { offline: false, latency: 150,
      downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 });
    await session.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    await page.goto(`${server.url}?clock=${kClock}`);
    const first = await firstPictureShown(page);
    await workerControls(page);
    await page.reload();
    return { first, again: await firstPictureShown(page) };
  } finally {
    await browser.close();
  }
}

const server = await serveFolder(options.page);
const gzipped = await serveFolder(options.page, {}, { gzip: true });
const other = against ? await serveFolder(against) : null;
const minimalPage = fileURLToPath(new URL('minimal_canvas_page', import.meta.url));
const minimal = await serveFolder(minimalPage);
try {
  const ours = [];
  const theirs = [];
  const least = [];
  for (let run = 0; run < runs; ++run) {
    ours.push(await freshFirstPicture(`${server.url}?clock=${kClock}`));
    if (other) theirs.push(await freshFirstPicture(`${other.url}?clock=${kClock}`));
    least.push(await freshFirstPicture(minimal.url));
  }
  console.log(`first frame, fresh headless Chromium, ${options.page}: ${summary(ours)}`);
  if (other) {
    console.log(`first frame, fresh headless Chromium, ${against}: ${summary(theirs)}`);
    console.log(`ratio of the medians: ${(median(ours) / median(theirs)).toFixed(3)}`);
  }
  console.log(`first frame, fresh headless Chromium, a minimal canvas page: ${summary(least)}`);
  console.log(`ratio of the medians, the page to the minimal canvas page: ${(median(ours) / median(least)).toFixed(3)}`);
  for (const [how, served] of [['files as they are', server], ['files gzipped', gzipped]]) {
    const firsts = [];
    const agains = [];
    for (let run = 0; run < Math.min(runs, 7); ++run) {
      const { first, again } = await throttledRun(served);
      firsts.push(first);
      agains.push(again);
    }
    console.log(`phone-like (CPU 4x slower, 1.6 Mbit/s, 150 ms), ${how}, first visit: ${summary(firsts)}`);
    console.log(`phone-like, ${how}, return visit (service worker): ${summary(agains)}`);
  }
} finally {
  await server.close();
  await gzipped.close();
  await other?.close();
  await minimal.close();
}
