// Serves one folder over HTTP on 127.0.0.1, as any static file server would serve the page.
import fs from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';

const kContentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};

async function answer(folder, headers, request, response) {
  const urlPath = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
  const file = path.join(folder, urlPath.endsWith('/') ? urlPath + 'index.html' : urlPath);
  if (!file.startsWith(folder + path.sep)) {
    response.writeHead(403).end();
    return;
  }
  try {
    const body = await fs.readFile(file);
    const type = kContentTypes[path.extname(file)] ?? 'application/octet-stream';
    response.writeHead(200, { 'Content-Type': type, ...headers[path.basename(file)] }).end(body);
  } catch {
    response.writeHead(404).end();
  }
}

// Resolves to { url, close() } once the server listens on a free port. headers: more
// headers for some files, by file name.
export async function serveFolder(folder, headers = {}) {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => answer(root, headers, request, response));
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
