// Puts scripts into the page in place of the tags that load them, so the browser needs no
// request of their own before it can run them.
//
//   node inline_scripts.mjs PAGE SCRIPT...
//
// Each SCRIPT replaces the page's <script src="NAME"></script>, NAME being its file name.
import fs from 'node:fs';
import path from 'node:path';

const [page, ...scripts] = process.argv.slice(2);
if (!page || scripts.length === 0) {
  console.error('usage: node inline_scripts.mjs PAGE SCRIPT...');
  process.exit(2);
}
let html = fs.readFileSync(page, 'utf8');
for (const script of scripts) {
  const tag = `<script src="${path.basename(script)}"></script>`;
  const code = fs.readFileSync(script, 'utf8').trim();
  if (!html.includes(tag)) {
    console.error(`inline_scripts: ${page} has no ${tag}`);
    process.exit(1);
  }
  // Inside the page the first "</script" would end the script.
  if (/<\/script/i.test(code)) {
    console.error(`inline_scripts: ${script} holds "</script" and cannot go inside the page`);
    process.exit(1);
  }
  html = html.replace(tag, () => `<script>${code}</script>`);
}
fs.writeFileSync(page, html);
