// The page's files as a plain static server sends them, on a free port of 127.0.0.1, for the
// browser test and the browser bench. `edit(name, address)` may return a text to send instead
// of the file `name` (the address is the request's URL); undefined sends the file.
// `gzip` compresses for a browser that accepts it, as most servers do. `link` ({latencyMs,
// bytesPerSecond}) sends through one slow link that all responses share: each waits the
// latency, then the bytes go out in turn at the link's rate. `server.sent` lists every
// response: {name, bytes} (the bytes on the wire, before the link's pacing).

const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png' };

// The link's bytes go out in slices of a twentieth of a second, one response's slice at a time.
function slowLink({ latencyMs, bytesPerSecond }) {
  let freeAt = 0;
  const slice = Math.max(1, Math.round(bytesPerSecond / 20));
  return function send(response, body) {
    setTimeout(function next(offset) {
      if (offset >= body.length) { response.end(); return; }
      const part = body.subarray(offset, offset + slice);
      const now = Date.now();
      freeAt = Math.max(freeAt, now) + 1000 * part.length / bytesPerSecond;
      setTimeout(() => { response.write(part); next(offset + part.length); }, freeAt - now);
    }, latencyMs, 0);
  };
}

function serve(folder, { cacheControl = 'no-cache', edit = () => undefined, gzip = false, link = null } = {}) {
  const dir = path.resolve(folder);
  const sent = [];
  const send = link ? slowLink(link) : (response, body) => response.end(body);
  const server = http.createServer((request, response) => {
    const address = new URL(request.url, 'http://x');
    const name = decodeURIComponent(address.pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(dir, path.normalize(name));
    if (!file.startsWith(dir + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    const headers = { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': cacheControl };
    const edited = edit(name, address, file);
    let body = edited !== undefined ? Buffer.from(edited) : fs.readFileSync(file);
    if (gzip && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
      body = zlib.gzipSync(body, { level: 9 });
      headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = body.length;
    sent.push({ name, bytes: body.length });
    response.writeHead(200, headers);
    send(response, body);
  });
  server.sent = sent;
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

module.exports = { serve };
