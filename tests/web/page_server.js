// The page's files as a plain static server sends them, on a free port of 127.0.0.1, for the
// browser test and the browser bench. `edit(name, address)` may return a text to send instead
// of the file `name` (the address is the request's URL); undefined sends the file.

const fs = require('fs');
const http = require('http');
const path = require('path');

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json' };

function serve(folder, { cacheControl = 'no-cache', edit = () => undefined } = {}) {
  const dir = path.resolve(folder);
  const server = http.createServer((request, response) => {
    const address = new URL(request.url, 'http://x');
    const name = decodeURIComponent(address.pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(dir, path.normalize(name));
    if (!file.startsWith(dir + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': cacheControl });
    const edited = edit(name, address, file);
    if (edited !== undefined) {
      response.end(edited);
      return;
    }
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

module.exports = { serve };
