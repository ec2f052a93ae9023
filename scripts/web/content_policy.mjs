// Writes the page's Content-Security-Policy: the hashes of its inline scripts go into the
// policy index.html names in its first <meta>, in place of @SCRIPTS@. So the page runs only
// its own scripts: nothing put into it from outside.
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
const scripts = hashes(/<script>([\s\S]*?)<\/script>/g);
if (!html.includes('@SCRIPTS@')) {
  console.error(`content_policy: ${page} has no policy naming @SCRIPTS@`);
  process.exit(1);
}
html = html.replace('@SCRIPTS@', scripts);
fs.writeFileSync(page, html);
