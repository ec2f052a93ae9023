// Serves one folder over HTTP on 127.0.0.1, as any static file server would serve the page.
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

async function answer(folder, headers, gzip, request, response) {
  const urlPath = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
  const file = path.join(folder, urlPath.endsWith('/') ? urlPath + 'index.html' : urlPath);
  if (!file.startsWith(folder + path.sep)) {
    response.writeHead(403).end();
    return;
  }
  try {
    const body = await fs.readFile(file);
    const type = kContentTypes[path.extname(file)] ?? 'application/octet-stream';
    const own = { 'Content-Type': type, ...headers[path.basename(file)] };
    if (gzip && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '') && type !== 'image/png') {
      response.writeHead(200, { ...own, 'Content-Encoding': 'gzip', Vary: 'Accept-Encoding' })
        .end(zlib.gzipSync(body, { level: 9 }));
      return;
    }
    response.writeHead(200, own).end(body);
  } catch {
    response.writeHead(404).end();
  }
}

// Resolves to { url, close() } once the server listens on a free port. headers: more
// headers for some files, by file name; gzip: files sent gzipped to a browser that takes
// that, as most web servers do.
export async function serveFolder(folder, headers = {}, { gzip = false } = {}) {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => answer(root, headers, gzip, request, response));
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', resolve);
  });
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    // Idle keep-alive connections would hold the server open for minutes.
    close: () => new Promise((resolve) => {
      server.close(resolve);
      server.closeAllConnections();
    }),
  };
}
