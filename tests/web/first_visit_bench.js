// A player's first visit to the page, in Debian's chromium driven by playwright-core, over
// three links: unthrottled, one like a fast 3G network and one like a slow 3G network (the
// figures of Chromium's own presets). The server compresses, as most do, and sends every
// response through the one link (so the page and its service worker share it):
//
//   node tests/web/first_visit_bench.js PAGE_DIR
//
// For each link it prints the bytes sent (by file), when the progress bar first moved, the
// first drawn frame, and when the game became playable (New Deal takes a press), in seconds
// after navigation. It reports figures only.
'use strict';
const { chromium } = require('playwright-core');
const { serve } = require('./page_server');

const [pageDir] = process.argv.slice(2);
if (!pageDir) {
  console.error('usage: first_visit_bench.js PAGE_DIR');
  process.exit(2);
}
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
const LINKS = [
  ['unthrottled', null],
  ['fast 3G (562 ms, 1.44 Mbit/s)', { latencyMs: 562.5, bytesPerSecond: 180000 }],
  ['slow 3G (2 s, 400 kbit/s)', { latencyMs: 2000, bytesPerSecond: 50000 }],
];

// In the page from its first script on: when the progress bar first moves and when New Deal
// first takes presses (the splash gone, the button on the screen).
function watch() {
  window.firstVisit = {};
  const poll = setInterval(() => {
    const fill = document.getElementById('fill');
    if (fill && !window.firstVisit.progress && parseFloat(fill.style.width) > 0) window.firstVisit.progress = performance.now();
    const state = window.tripeaks && window.tripeaks.dump();
    if (state && state.time >= 2.4 && state.screen.buttons.some((b) => b[0] === 'NewDealButton')) {
      window.firstVisit.playable = performance.now();
      clearInterval(poll);
    }
  }, 20);
}

async function visit(browser, name, link) {
  const server = await serve(pageDir, { gzip: true, link });
  const context = await browser.newContext(PHONE);
  await context.addInitScript(watch);
  const page = await context.newPage();
  try {
    await page.goto('http://127.0.0.1:' + server.address().port + '/', { waitUntil: 'commit' });
    await page.waitForFunction(() => window.firstVisit && window.firstVisit.playable, null, { timeout: 120000, polling: 100 });
    // The visit is over once the service worker has its offline copy.
    await page.evaluate(() => navigator.serviceWorker.ready.then((r) => new Promise((resolve) => {
      const worker = r.active;
      if (worker.state === 'activated') resolve(); else worker.addEventListener('statechange', () => worker.state === 'activated' && resolve());
    })));
    await page.waitForTimeout(link ? 3000 : 500);
    const times = await page.evaluate(() => ({ ...window.firstVisit,
      frame: performance.getEntriesByName('tripeaks-first-frame')[0].startTime }));
    const byFile = {};
    for (const { name: file, bytes } of server.sent) byFile[file] = (byFile[file] || []).concat(bytes);
    const total = server.sent.reduce((sum, s) => sum + s.bytes, 0);
    const s = (ms) => (ms / 1000).toFixed(2) + ' s';
    console.log('figure first visit, ' + name + ': ' + (total / 1024).toFixed(0) + ' KB sent (' +
      Object.entries(byFile).map(([f, b]) => f + ' ' + b.map((n) => (n / 1024).toFixed(1)).join('+') + ' KB').join(', ') +
      '); progress bar moving ' + (times.progress ? s(times.progress) : 'never') + ', first frame ' + s(times.frame) +
      ', playable ' + s(times.playable));
  } finally {
    await context.close();
    server.close();
  }
}

async function main() {
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
  try {
    for (const [name, link] of LINKS) await visit(browser, name, link);
  } finally {
    await browser.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
