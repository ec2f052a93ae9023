// Writes the page's Content-Security-Policy: the hashes of its inline scripts and of its
// style go into the policy index.html names in its first <meta>, in place of @SCRIPTS@ and
// @STYLES@. So the page runs only its own scripts and takes only its own style: nothing put
// into it from outside.
//
//   node content_policy.mjs PAGE
import crypto from 'node:crypto';
import fs from 'node:fs';

const [page] = process.argv.slice(2);
if (!page) {
  console.error('usage: node content_policy.mjs PAGE');
  process.exit(2);
}
let html = fs.readFileSync(page, 'utf8');
const hashes = (pattern) => [...html.matchAll(pattern)]
  .map((match) => `'sha256-${crypto.createHash('sha256').update(match[1], 'utf8').digest('base64')}'`).join(' ');
for (const [name, pattern] of [['@SCRIPTS@', /<script>([\s\S]*?)<\/script>/g], ['@STYLES@', /<style>([\s\S]*?)<\/style>/g]]) {
  if (!html.includes(name)) {
    console.error(`content_policy: ${page} has no policy naming ${name}`);
    process.exit(1);
  }
  html = html.replace(name, hashes(pattern));
}
fs.writeFileSync(page, html);
