// Serves one folder over HTTP on 127.0.0.1, as any static file server would serve the page.
import crypto from 'node:crypto';
import fs from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';

const kContentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};

async function answer(folder, headers, gzip, sent, request, response) {
  const urlPath = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
  const file = path.join(folder, urlPath.endsWith('/') ? urlPath + 'index.html' : urlPath);
  if (!file.startsWith(folder + path.sep)) {
    response.writeHead(403).end();
    return;
  }
  try {
    const body = await fs.readFile(file);
    const type = kContentTypes[path.extname(file)] ?? 'application/octet-stream';
    // As static file servers do: a tag of the file's contents, and "not modified" with no
    // body to a browser that holds the file with that tag already.
    const tag = `"${crypto.createHash('sha256').update(body).digest('hex').slice(0, 16)}"`;
    const own = { 'Content-Type': type, ETag: tag, ...headers[path.basename(file)] };
    if (request.headers['if-none-match'] === tag) {
      sent.push({ path: urlPath, status: 304, bytes: 0 });
      response.writeHead(304, own).end();
      return;
    }
    const packed = gzip && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '') && type !== 'image/png';
    const data = packed ? zlib.gzipSync(body, { level: 9 }) : body;
    sent.push({ path: urlPath, status: 200, bytes: data.length });
    response.writeHead(200, packed ? { ...own, 'Content-Encoding': 'gzip', Vary: 'Accept-Encoding' } : own).end(data);
  } catch {
    response.writeHead(404).end();
  }
}

// Resolves to { url, close(), sent } once the server listens on a free port. headers: more
// headers for some files, by file name; gzip: files sent gzipped to a browser that takes
// that, as most web servers do. sent lists each file answered: { path, status, bytes }.
export async function serveFolder(folder, headers = {}, { gzip = false } = {}) {
  const root = path.resolve(folder);
  const sent = [];
  const server = http.createServer((request, response) => answer(root, headers, gzip, sent, request, response));
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', resolve);
  });
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    sent,
    // Idle keep-alive connections would hold the server open for minutes.
    close: () => new Promise((resolve) => {
      server.close(resolve);
      server.closeAllConnections();
    }),
  };
}
