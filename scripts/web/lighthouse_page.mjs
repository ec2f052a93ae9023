// Lighthouse's mobile audit of the built page (figures for docs/web.md, not limits), run
// against the Chromium on the PATH (Debian's), the page served gzipped on 127.0.0.1 as most
// web servers send it. Prints each run's scores and the medians.
//
//   node scripts/web/lighthouse_page.mjs --page DIR --nalle PATH [--runs N]
import { createRequire } from 'node:module';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

import { median, parseArguments } from '../../tests/web/page_harness.mjs';
import { serveFolder } from '../../tests/web/static_server.mjs';

const argv = process.argv.slice(2);
const runsAt = argv.indexOf('--runs');
const runs = runsAt >= 0 ? Number(argv.splice(runsAt, 2)[1]) : 5;
const options = parseArguments(argv);

// Lighthouse is pinned with the page tests' npm packages (tests/web/package.json).
const fromTests = createRequire(new URL('../../tests/web/package.json', import.meta.url));
const { default: lighthouse } = await import(pathToFileURL(fromTests.resolve('lighthouse')));
const chromeLauncher = await import(pathToFileURL(fromTests.resolve('chrome-launcher')));

const kCategories = ['performance', 'accessibility', 'best-practices', 'seo'];
const server = await serveFolder(options.page, {}, { gzip: true });
const results = [];
try {
  for (let run = 0; run < runs; ++run) {
    const chrome = await chromeLauncher.launch({ chromePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
      chromeFlags: ['--headless=new', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-component-update'] });
    try {
      const { lhr } = await lighthouse(server.url, { port: chrome.port, output: 'json', logLevel: 'error',
        onlyCategories: kCategories });
      const row = Object.fromEntries(kCategories.map((name) => [name, lhr.categories[name].score]));
      row.fcp = lhr.audits['first-contentful-paint'].numericValue;
      row.lcp = lhr.audits['largest-contentful-paint'].numericValue;
      row.cls = lhr.audits['cumulative-layout-shift'].numericValue;
      row.tbt = lhr.audits['total-blocking-time'].numericValue;
      const failing = Object.values(lhr.audits).filter((audit) => audit.score !== null && audit.score < 1 &&
        audit.scoreDisplayMode !== 'informative' && audit.scoreDisplayMode !== 'manual').map((audit) => audit.id);
      console.log(`run ${run + 1}: ${JSON.stringify(row)} below 1: ${failing.join(' ')}`);
      if (process.env.NALLE_LIGHTHOUSE_DETAILS) {
        for (const id of ['layout-shifts', 'label-content-name-mismatch']) {
          console.log(id, JSON.stringify(lhr.audits[id]?.details?.items ?? []).slice(0, 1500));
        }
      }
      results.push(row);
    } finally {
      await chrome.kill();
    }
  }
} finally {
  await server.close();
}
const medians = Object.fromEntries(Object.keys(results[0]).map((key) => [key, median(results.map((r) => r[key]))]));
const version = fromTests('lighthouse/package.json').version;
console.log(`lighthouse ${version}, ` +
  `${path.basename(options.page)}, medians of ${runs}: performance ${medians.performance}, accessibility ` +
  `${medians.accessibility}, best practices ${medians['best-practices']}, SEO ${medians.seo}; first contentful paint ` +
  `${(medians.fcp / 1000).toFixed(2)} s, largest ${(medians.lcp / 1000).toFixed(2)} s, cumulative layout shift ` +
  `${medians.cls.toFixed(3)}, total blocking time ${Math.round(medians.tbt)} ms`);
