// The web build in a real browser at a phone's size: Debian's chromium driven by
// playwright-core (never a downloaded browser). Run by scripts/test after scripts/web:
//
//   node tests/web/browser_test.js PAGE_DIR NATIVE_TRIPEAKS SHOTS_DIR
//
// Checks: the page loads and draws; idle, it asks for next to no animation frames; New Deal deals the same cards as the native game for
// the same seed; a tap on a playable card plays it; a background switch saves to
// IndexedDB; a reload resumes the deal card for card; Escape is the back key; offline, the
// page still starts; quitting saves and offers to play again; the winning line tapped
// quickly wins with no tap lost; damaged saves (the quick copy in localStorage, the files in
// IndexedDB) are set aside and never hold the page on its loading screen; without IndexedDB
// (or with one that will not open) the page plays and keeps its saves in localStorage; a
// first visit finds it installable, with its icons, and transfers each file once (and a new
// build's worker keeps the new files, not the old ones the browser's cache holds); a phone
// turned mid-deal turns the game with the deal kept, and so does the orientation switch;
// where the browser grants the orientation lock, the setting decides; the Daily Deal for a
// date in the address is the native game's for that date, and another the next day.
// Prints the figures (transfer sizes, times to first frame and first deal, memory) and
// writes screenshots in portrait and landscape.
'use strict';
const { chromium } = require('playwright-core');
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { serve } = require('./page_server');
const zlib = require('zlib');

const [pageDir, nativeGame, shotsDir] = process.argv.slice(2);
if (!pageDir || !nativeGame || !shotsDir) {
  console.error('usage: browser_test.js PAGE_DIR NATIVE_TRIPEAKS SHOTS_DIR');
  process.exit(2);
}
// Its first New Deal on a fresh installation has a card to play at once.
const SEED = 4242;
// New Deal takes presses once the splash screen has gone, in game time.
const SPLASH_SECONDS = 3;
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
const DEAL_FIELDS = ['layout', 'cardTurnCheck', 'SideCardList', 'OpenCardList', 'UndoList',
  'topCardsOpenStatus', 'cardPositionSave', 'ReplayList', 'lastCardVAlue', 'winCheckCounter',
  'score', 'moves', 'enabledCards'];

let failures = 0;
function check(ok, what, detail) {
  console.log((ok ? 'ok   ' : 'FAIL ') + what + (ok || detail === undefined ? '' : ': ' + detail));
  if (!ok) failures++;
}
// Equal as JSON values, whatever the order of their keys.
function canonical(value) {
  if (Array.isArray(value)) return value.map(canonical);
  if (value && typeof value === 'object') {
    return Object.keys(value).sort().reduce((out, key) => { out[key] = canonical(value[key]); return out; }, {});
  }
  return value;
}
function same(a, b) { return JSON.stringify(canonical(a)) === JSON.stringify(canonical(b)); }
function dealOf(state) {
  const deal = {};
  for (const field of DEAL_FIELDS) deal[field] = state[field];
  return deal;
}
// A deal as a reload must bring it back (which cards can be tapped waits on the animations).
function kept(state) {
  const deal = dealOf(state);
  delete deal.enabledCards;
  return deal;
}
function differences(a, b) {
  return DEAL_FIELDS.filter((f) => !same(a[f], b[f])).map((f) =>
    f + ' ' + JSON.stringify(a[f]) + ' vs ' + JSON.stringify(b[f])).join('; ');
}

function differencesOf(a, b) {
  return Object.keys(b).filter((k) => !same(a[k], b[k])).map((k) =>
    k + ' ' + JSON.stringify(a[k]) + ' vs ' + JSON.stringify(b[k])).join('; ');
}

// The state after the native game's first New Deal for the seed, on a screen of the same size.
function nativeDeal(width, height) {
  const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'tripeaks-native-'));
  try {
    const out = execFileSync(nativeGame, ['--headless', '--data-dir', dataDir, '--seed', String(SEED),
      '--size', width + 'x' + height],
    { input: 'wait ' + SPLASH_SECONDS + '\nclick NewDealButton\nwait 6\ndump\n', encoding: 'utf8', stdio: ['pipe', 'pipe', 'ignore'] });
    return JSON.parse(out.trim().split('\n').pop());
  } finally {
    fs.rmSync(dataDir, { recursive: true, force: true });
  }
}

// Resident memory of each browser renderer process below process `root`, in bytes by pid.
function rendererMemory(root) {
  const parentOf = {};
  const pids = fs.readdirSync('/proc').filter((name) => /^[0-9]+$/.test(name));
  for (const pid of pids) {
    try {
      const stat = fs.readFileSync('/proc/' + pid + '/stat', 'utf8');
      parentOf[pid] = stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1];
    } catch (e) { /* the process has gone */ }
  }
  const descends = (pid) => {
    for (let p = parentOf[pid]; p && p !== '0'; p = parentOf[p]) if (p === String(root)) return true;
    return false;
  };
  const memory = {};
  for (const pid of pids.filter(descends)) {
    try {
      if (!fs.readFileSync('/proc/' + pid + '/cmdline', 'utf8').includes('--type=renderer')) continue;
      const rss = /VmRSS:\s+(\d+) kB/.exec(fs.readFileSync('/proc/' + pid + '/status', 'utf8'));
      if (rss) memory[pid] = Number(rss[1]) * 1024;
    } catch (e) { /* the process has gone */ }
  }
  return memory;
}

async function dump(page) { return page.evaluate(() => window.tripeaks.dump()); }

// A page in a context of its own, with the script errors and console warnings it reports.
async function openPage(browser, options) {
  const context = await browser.newContext(options);
  const page = await context.newPage();
  const errors = [];
  const warnings = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('console', (message) => { if (message.type() === 'warning') warnings.push(message.text()); });
  return { context, page, errors, warnings };
}

// Waits until the game stands still: two dumps a quarter second apart show the same deal.
async function settled(page, accept, seconds) {
  const until = Date.now() + seconds * 1000;
  let last = null;
  while (Date.now() < until) {
    const state = await dump(page);
    if (state && accept(state) && last && same(dealOf(state), dealOf(last))) return state;
    last = state;
    await page.waitForTimeout(250);
  }
  return last;
}

// The animation frames the page asks for over `ms` of wall time in which nothing else on the
// page asks for any.
async function framesAskedFor(page, ms) {
  await page.evaluate(() => {
    const ask = window.requestAnimationFrame;
    window.framesAsked = { count: 0, ask };
    window.requestAnimationFrame = (callback) => { window.framesAsked.count++; return ask.call(window, callback); };
  });
  await page.waitForTimeout(ms);
  return page.evaluate(() => {
    window.requestAnimationFrame = window.framesAsked.ask;
    return window.framesAsked.count;
  });
}

async function firstFrame(page) {
  await page.waitForFunction(() => performance.getEntriesByName('tripeaks-first-frame').length > 0,
    null, { timeout: 20000 });
  return page.evaluate(() => performance.getEntriesByName('tripeaks-first-frame')[0].startTime);
}

// A tap where the dump says a rectangle lies (screen pixels, origin bottom-left).
async function tapRect(page, rect) {
  const box = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const r = canvas.getBoundingClientRect();
    return { left: r.left, top: r.top, scale: canvas.width / r.width, height: canvas.height };
  });
  const x = box.left + (rect[0] + rect[2]) / 2 / box.scale;
  const y = box.top + (box.height - (rect[1] + rect[3]) / 2) / box.scale;
  await page.touchscreen.tap(x, y);
}
function buttonRect(state, name) {
  const found = state.screen.buttons.find((b) => b[0] === name);
  return found && found[1];
}
function isDeal(state) { return state.GameValues.saveValue === 1 && state.enabledCards.length > 0; }

// New Deal, tapped once the splash has gone; the deal once it stands still.
async function newDeal(page) {
  await page.waitForFunction((t) => window.tripeaks.dump().time >= t, SPLASH_SECONDS);
  const button = buttonRect(await dump(page), 'NewDealButton');
  if (button) await tapRect(page, button);
  return settled(page, isDeal, 15);
}

// The browser reports the page hidden (another app in front): the game saves, and the page
// has handed the save to IndexedDB when this returns.
async function hide(page) {
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await page.waitForFunction(() => window.tripeaks.log().includes('nofocus'), null, { timeout: 5000 });
  await page.evaluate(() => window.tripeaks.saved());
}

// The saved game record as IndexedDB holds it (emscripten's IDBFS keeps one store per mount).
async function storedRecord(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/data');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get('/data/save.json');
      get.onerror = () => reject(get.error);
      get.onsuccess = () => resolve(get.result ? new TextDecoder().decode(get.result.contents) : null);
    };
  })).then((text) => (text ? JSON.parse(text) : null));
}

// Where the page keeps its quick copy of the latest save.
const JOURNAL = 'tripeaks-journal';
// Quick copies the page cannot use, each to be set aside whole. Their generation is above any
// the saves before make, so a page that took the usable parts of one would show it.
const DAMAGED_JOURNALS = [
  ['text that is not JSON', '{"generation": 1000000, "files": {"save.json": "e30='],
  ['file bytes that are not base64', JSON.stringify({ generation: 1000000, files: { 'save.json': 'not base64!' } })],
  ['a number for a file\'s bytes', JSON.stringify({ generation: 1000000,
    files: { 'save.json': Buffer.from('{}').toString('base64'), 'save1.json': 12345 } })],
  ['a string for the file list', JSON.stringify({ generation: 1000000, files: 'c2F2ZS5qc29u' })],
];
// Not JSON, not even UTF-8.
const GARBAGE = [0xff, 0x00, 0x7b, 0x22, 0xc3, 0x28, 0x5d, 0xfe, 0x0a];

// A page that has saved a deal to IndexedDB, then left for a plain file of the site (whose
// origin gives the page's storage to `damage` without the game running), then opened again.
async function reopenDamaged(browser, origin, url, damage) {
  const opened = await openPage(browser, PHONE);
  const { page } = opened;
  await page.goto(url);
  await firstFrame(page);
  const dealt = await newDeal(page);
  await hide(page);
  await page.goto(origin + '/sw.js');
  const damaged = await page.evaluate(damage.inPage, damage.argument);
  await page.goto(url);
  const started = await firstFrame(page).then(() => true, () => false);
  return { ...opened, dealt, damaged, started };
}

async function damagedJournal(browser, origin, url, what, text) {
  const { context, page, errors, warnings, dealt, started } = await reopenDamaged(browser, origin, url, {
    inPage: ([key, value]) => localStorage.setItem(key, value), argument: [JOURNAL, text] });
  const resumed = started ? await settled(page, isDeal, 15) : null;
  check(resumed !== null && same(kept(resumed), kept(dealt)),
    'a quick copy with ' + what + ': the page resumes the deal IndexedDB holds',
    resumed === null ? 'still loading' : differences(resumed, dealt));
  const aside = await page.evaluate((key) => Object.keys(localStorage).filter((k) => k.startsWith(key + '.'))
    .map((k) => [k, localStorage.getItem(k)]), JOURNAL);
  const named = aside.length === 1 && new RegExp('^' + JOURNAL + '\\.damaged-[0-9]{8}-[0-9]{6}$').test(aside[0][0]);
  check(named && aside[0][1] === text && warnings.some((w) => w.includes(aside[0][0])),
    'a quick copy with ' + what + ' is kept as it was under a key of its own, with a warning',
    JSON.stringify({ aside, warnings }));
  check(errors.length === 0, 'a quick copy with ' + what + ': no script errors', errors.join('; '));
  await context.close();
}

// Garbage in every file IndexedDB holds: the game's readers set the files aside and it starts
// afresh.
// The native game's Daily Deal for `date`: its layout and deal number.
function nativeDaily(date) {
  const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'tripeaks-native-'));
  try {
    const out = execFileSync(nativeGame, ['--headless', '--data-dir', dataDir, '--date', date],
      { input: 'wait ' + SPLASH_SECONDS + '\nclick DailyDealButton\nwait 6\ndump\n', encoding: 'utf8',
        stdio: ['pipe', 'pipe', 'ignore'] });
    const state = JSON.parse(out.trim().split('\n').pop());
    return { layout: state.layout, deal: state.dealNumber };
  } finally {
    fs.rmSync(dataDir, { recursive: true, force: true });
  }
}

// The page's Daily Deal for a date given in its address, from a fresh installation.
async function pageDaily(browser, origin, date) {
  const { context, page } = await openPage(browser, PHONE);
  await page.goto(origin + '/?date=' + date);
  await firstFrame(page);
  await page.waitForFunction((t) => window.tripeaks.dump().time >= t, SPLASH_SECONDS);
  await tapRect(page, buttonRect(await dump(page), 'DailyDealButton'));
  const dealt = await settled(page, isDeal, 15);
  await context.close();
  return { layout: dealt.layout, deal: dealt.dealNumber };
}

async function dailyDeal(browser, origin) {
  const [today, tomorrow] = await Promise.all(['2027-01-03', '2027-01-04'].map((d) => pageDaily(browser, origin, d)));
  const native = nativeDaily('2027-01-03');
  check(same(today, native), 'the page\'s Daily Deal for a date is the native game\'s',
    JSON.stringify(today) + ' vs ' + JSON.stringify(native));
  check(tomorrow.deal !== today.deal && same(tomorrow, nativeDaily('2027-01-04')),
    'the next day\'s Daily Deal is another deal, the native game\'s too', JSON.stringify(tomorrow));
}

async function damagedFiles(browser, origin, url) {
  const { context, page, errors, damaged, started } = await reopenDamaged(browser, origin, url, {
    inPage: ([key, bytes]) => new Promise((resolve, reject) => {
      localStorage.removeItem(key);  // its quick copy would bring the save back
      const open = indexedDB.open('/data');
      open.onerror = () => reject(open.error);
      open.onsuccess = () => {
        const transaction = open.result.transaction('FILE_DATA', 'readwrite');
        const names = [];
        transaction.objectStore('FILE_DATA').openCursor().onsuccess = (event) => {
          const cursor = event.target.result;
          if (!cursor) return;
          if (cursor.value.contents) {
            names.push(cursor.key);
            cursor.update({ ...cursor.value, contents: new Uint8Array(bytes) });
          }
          cursor.continue();
        };
        transaction.oncomplete = () => resolve(names);
        transaction.onerror = () => reject(transaction.error);
      };
    }),
    argument: [JOURNAL, GARBAGE] });
  const dealt = started ? await newDeal(page) : null;
  check(dealt !== null && dealt.GameValues.saveValue === 1, 'with garbage in its saved files, the page starts and New Deal deals',
    dealt === null ? 'still loading' : JSON.stringify(dealt.activePanels));
  // The page's own generation file reads as none; each of the game's files is kept aside.
  const gameFiles = damaged.filter((name) => name !== '/data/.generation');
  const folder = await page.evaluate(() => FS.readdir('/data').map((name) => {
    const path = '/data/' + name;
    return [name, FS.isFile(FS.stat(path).mode) ? Array.from(FS.readFile(path)) : null];
  }));
  const missing = gameFiles.filter((file) => !folder.some(([name, bytes]) =>
    name.startsWith(path.basename(file) + '.damaged-') && same(bytes, GARBAGE)));
  check(gameFiles.length > 0 && missing.length === 0, 'each garbage file is set aside as it was (' +
    gameFiles.map((f) => path.basename(f)).join(', ') + ')', 'not kept: ' + missing.join(', '));
  check(errors.length === 0, 'with garbage in its saved files: no script errors', errors.join('; '));
  await context.close();
}

// The winning line of the seed's first deal, as the native game's solver gives it: the
// positions to tap (stock positions draw).
function nativeLine() {
  const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'tripeaks-native-'));
  try {
    const out = execFileSync(nativeGame, ['--headless', '--data-dir', dataDir, '--seed', String(SEED)],
      { input: 'wait ' + SPLASH_SECONDS + '\nclick NewDealButton\nwait 6\ndump\n', encoding: 'utf8', stdio: ['pipe', 'pipe', 'ignore'] });
    const layout = JSON.parse(out.trim().split('\n').pop()).GameValues.layout;
    const number = JSON.parse(fs.readFileSync(path.join(dataDir, 'preferences.json'), 'utf8')).DealNumber;
    const solved = execFileSync(nativeGame, ['--solve', String(layout), String(number)], { encoding: 'utf8' });
    // The line of presses; other lines (the deal's grade) follow it.
    const presses = solved.split('\n').find((l) => l.startsWith('press'));
    return presses.slice(presses.indexOf('):') + 2).trim().split(/\s+/).map(Number);
  } finally {
    fs.rmSync(dataDir, { recursive: true, force: true });
  }
}

// A quick player: the winning line tapped `ms` apart, each tap where the card lies at rest
// (a draw on the stock's top slot). Every tap is taken and the deal is won.
async function quickTaps(browser, url, ms) {
  const line = nativeLine();
  const { context, page, errors } = await openPage(browser, PHONE);
  await page.goto(url);
  await firstFrame(page);
  const dealt = await newDeal(page);
  await page.waitForFunction(() => window.tripeaks.dump().activePanels.includes('HowToPlayPop'),
    null, { timeout: 10000 });
  await page.waitForTimeout(1000);
  await tapRect(page, buttonRect(await dump(page), 'HowToPlayClose'));
  await page.waitForFunction(() => window.tripeaks.dump().activePanels.length === 0, null,
    { timeout: 5000 });
  const rectOf = (p) => dealt.screen.cards.find((c) => Number(c[0]) === Math.min(p, 50))[1];
  let next = Date.now();
  for (const p of line) {
    await tapRect(page, rectOf(p));
    next += ms;
    await page.waitForTimeout(Math.max(0, next - Date.now()));
  }
  const after = await settled(page, (st) => st.GameValues.saveValue === 0, 10);
  const dropped = (await page.evaluate(() => window.tripeaks.log()))
    .filter((l) => l.includes('dropped: the press on')).length;
  check(after.winCheckCounter === after.cardTurnCheck && after.GameValuesImp.TotalWin === 1 && dropped === 0,
    'the winning line tapped ' + ms + ' ms apart (' + line.length + ' taps) wins with every tap taken',
    after.winCheckCounter + ' of ' + after.cardTurnCheck + ' played, ' + dropped + ' taps dropped');
  check(errors.length === 0, 'quick taps: no script errors', errors.join('; '));
  await context.close();
}

// A PNG's width and height, from its header.
function pngSize(file) {
  const bytes = fs.readFileSync(file);
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

// A player's first visit, through a server that compresses: Chromium finds the page
// installable, the manifest and the icons are what an installed app needs, and each file
// crosses the network once (the service worker keeps what the page downloaded).
async function firstVisit() {
  const server = await serve(pageDir, { gzip: true });
  // A profile of its own: Chromium installs nothing from an incognito one, which a plain
  // context is.
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tripeaks-profile-'));
  const context = await chromium.launchPersistentContext(profile, { ...PHONE,
    executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
  const page = context.pages()[0] || await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  try {
    await page.goto('http://127.0.0.1:' + server.address().port + '/');
    await firstFrame(page);
    await page.evaluate(() => navigator.serviceWorker.ready.then((r) => new Promise((resolve) => {
      const worker = r.active;
      if (worker.state === 'activated') resolve();
      else worker.addEventListener('statechange', () => worker.state === 'activated' && resolve());
    })));
    const cdp = await context.newCDPSession(page);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    check(installabilityErrors.length === 0, 'the browser finds the page installable',
      JSON.stringify(installabilityErrors));
    const { data, errors: manifestErrors } = await cdp.send('Page.getAppManifest');
    const manifest = JSON.parse(data || '{}');
    check(manifestErrors.length === 0 && ['fullscreen', 'standalone'].includes(manifest.display) &&
      manifest.orientation === 'any' && manifest.start_url && manifest.scope && manifest.theme_color &&
      manifest.background_color, 'the manifest asks for a full screen in any orientation, with its start, scope and colours',
      JSON.stringify({ manifestErrors, manifest }));
    const icons = (manifest.icons || []).map((icon) => ({ ...icon, size: pngSize(path.join(pageDir, icon.src)) }));
    const has = (side, purpose) => icons.some((i) => i.sizes === side + 'x' + side && i.purpose === purpose &&
      i.size[0] === side && i.size[1] === side);
    check(has(192, 'any') && has(512, 'any') && has(512, 'maskable') &&
      icons.every((i) => i.sizes === i.size.join('x')), 'the icons are drawn at 192 and 512 px, one of them maskable',
      JSON.stringify(icons));
    await page.waitForTimeout(500);
    const counts = {};
    for (const { name } of server.sent) counts[name] = (counts[name] || 0) + 1;
    const twice = Object.keys(counts).filter((name) => counts[name] > 1);
    check(twice.length === 0 && counts['tripeaks.wasm'] === 1, 'the first visit transfers each file once',
      JSON.stringify(counts));
    const links = await page.evaluate(() => Promise.all(
      Array.from(document.querySelectorAll('link[rel~="icon"], link[rel="apple-touch-icon"]'), (link) =>
        fetch(link.href).then((r) => [link.rel, r.ok, r.headers.get('Content-Type')]))));
    check(links.length === 2 && links.every(([, ok, type]) => ok && type === 'image/png'),
      'the page links a favicon and a touch icon', JSON.stringify(links));
    check(errors.length === 0, 'first visit: no script errors', errors.join('; '));
  } finally {
    await context.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

// A new build put on the server after a visit: the worker of the new build finds the old
// build's files in the browser's HTTP cache, sees they are not its own and keeps the new ones.
async function newBuild(browser) {
  const read = (file) => fs.readFileSync(path.join(pageDir, file));
  const oldWorker = read('sw.js').toString();
  const oldName = /var BUILD = '([0-9a-f]+)'/.exec(oldWorker)[1];
  const html = read('index.html').toString() + '<!-- the next build -->\n';
  const newName = require('crypto').createHash('sha256')
    .update(Buffer.concat([Buffer.from(html), read('tripeaks.js'), read('tripeaks.wasm')])).digest('hex').slice(0, oldName.length);
  let updated = false;
  const server = await serve(pageDir, { edit: (name) => {
    if (!updated) return undefined;
    if (name === 'index.html') return html;
    if (name === 'sw.js') return oldWorker.replace(oldName, newName);
    return undefined;
  } });
  const { context, page, errors } = await openPage(browser, PHONE);
  // A worker is in charge once it has its files and, as it takes over, has removed any other's.
  const activeWorker = async (name) => {
    for (const until = Date.now() + 15000; Date.now() < until; await page.waitForTimeout(200)) {
      const names = await page.evaluate(async () => navigator.serviceWorker.controller &&
        (await caches.keys()).filter((n) => n.startsWith('tripeaks-')));
      if (names && names.length === 1 && names[0] === 'tripeaks-' + name) return true;
    }
    return false;
  };
  await page.goto('http://127.0.0.1:' + server.address().port + '/');
  await firstFrame(page);
  check(await activeWorker(oldName), 'the first visit\'s worker takes over with its files');
  updated = true;
  await page.reload();
  await firstFrame(page);
  const installed = await activeWorker(newName);
  const kept = installed && await page.evaluate(async (cache) => {
    const files = await caches.open(cache);
    return Promise.all(['./', 'index.html'].map((file) => files.match(file).then((r) => r.text())));
  }, 'tripeaks-' + newName);
  check(installed && kept.every((text) => text === html), 'a new build\'s worker keeps the new build\'s page, not the old one in the HTTP cache',
    installed ? 'old page kept' : 'the new worker never took over');
  check(errors.length === 0, 'new build: no script errors', errors.join('; '));
  await context.close();
  server.close();
}

// Every card the dump shows lies inside the scene's area, the same cards as `before`.
function cardsInside(state, before) {
  const [x0, y0, x1, y1] = state.screen.area;
  const outside = state.screen.cards.filter(([, r]) => r[0] < x0 - 0.5 || r[1] < y0 - 0.5 || r[2] > x1 + 0.5 || r[3] > y1 + 0.5);
  const shown = (st) => st.screen.cards.map((c) => Number(c[0])).sort((a, b) => a - b);
  return outside.length === 0 && same(shown(state), shown(before));
}

// A phone turned mid-deal, as a player turns it with a card in flight: the game turns to the
// screen's shape and keeps the deal; then the orientation switch on the upright phone, then
// the phone turned once more.
async function turning(browser, url) {
  const { context, page, errors } = await openPage(browser, PHONE);
  await page.goto(url);
  await firstFrame(page);
  const dealt = await newDeal(page);
  await page.waitForFunction(() => window.tripeaks.dump().activePanels.includes('HowToPlayPop'), null, { timeout: 10000 });
  await page.waitForTimeout(1000);
  await tapRect(page, buttonRect(await dump(page), 'HowToPlayClose'));
  const table = await settled(page, (st) => st.activePanels.length === 0, 5);
  const rank = (value) => value % 13;
  const playable = table.enabledCards.find((p) => p < table.cardTurnCheck &&
    [1, 12].includes((rank(table.cardPositionSave[p]) - rank(table.lastCardVAlue) + 13) % 13));
  await tapRect(page, table.screen.cards.find((c) => Number(c[0]) === playable)[1]);
  await settled(page, (st) => st.UndoList.length === 1, 10);
  await page.waitForTimeout(1000);  // the card it buried on the open pile goes
  const landed = await dump(page);
  // The same play again after an undo, turning the phone while the card flies.
  await tapRect(page, buttonRect(landed, 'UndoButton'));
  const undone = await settled(page, (st) => st.UndoList.length === 0, 10);
  await page.waitForTimeout(300);
  await tapRect(page, undone.screen.cards.find((c) => Number(c[0]) === playable)[1]);
  await page.setViewportSize({ width: 844, height: 390 });
  const wide = await settled(page, (st) => st.UndoList.length === 1 && st.GameValues.orientation === 0 &&
    st.screen.width > st.screen.height, 10);
  await page.waitForTimeout(1000);
  const wideAtRest = await dump(page);
  const playedKept = (st) => same(kept(st), { ...kept(landed), score: st.score }) && st.score >= landed.score - 0;
  check(wide.GameValues.orientation === 0 && wideAtRest.screen.width === 844 * 2 && playedKept(wideAtRest) &&
    cardsInside(wideAtRest, landed), 'a phone turned sideways with a card in flight turns the game to landscape with the deal kept',
    JSON.stringify({ orientation: wide.GameValues.orientation, screen: [wideAtRest.screen.width, wideAtRest.screen.height],
      deal: differences(wideAtRest, landed) }));
  await page.screenshot({ path: path.join(shotsDir, 'web-turned-844x390.png'), scale: 'css' });

  await page.setViewportSize({ width: 390, height: 844 });
  const upright = await settled(page, (st) => st.GameValues.orientation === 1 && st.screen.height > st.screen.width, 10);
  check(upright.GameValues.orientation === 1 && playedKept(upright) && cardsInside(upright, landed),
    'turned upright again, the game is in portrait with the deal kept', differences(upright, landed));
  await page.screenshot({ path: path.join(shotsDir, 'web-turned-back-390x844.png'), scale: 'css' });

  // The switch on the upright phone: the landscape scene, fitted inside the tall screen, until
  // the phone turns; turned sideways it fills the screen, and upright again it is portrait.
  await tapRect(page, buttonRect(upright, 'SettingsButton'));
  await settled(page, (st) => st.activePanels.includes('SettingsPopPortrait'), 5);
  await page.waitForTimeout(800);
  await tapRect(page, buttonRect(await dump(page), 'OrientationButton'));
  const switched = await settled(page, (st) => st.activePanels.includes('SettingsPopLandscape'), 5);
  await page.waitForTimeout(500);
  const [ax0, ay0, ax1, ay1] = (await dump(page)).screen.area;
  check(switched.GameValues.orientation === 0 && ax1 - ax0 > ay1 - ay0 && playedKept(switched),
    'the orientation switch on an upright phone shows the landscape scene with the deal kept',
    JSON.stringify({ orientation: switched.GameValues.orientation, area: [ax0, ay0, ax1, ay1] }));
  await page.screenshot({ path: path.join(shotsDir, 'web-switched-390x844.png'), scale: 'css' });
  await tapRect(page, buttonRect(await dump(page), 'SettingsClose'));
  await settled(page, (st) => st.activePanels.length === 0, 5);
  await page.setViewportSize({ width: 844, height: 390 });
  const sideways = await settled(page, (st) => st.screen.width > st.screen.height, 10);
  await page.setViewportSize({ width: 390, height: 844 });
  const back = await settled(page, (st) => st.GameValues.orientation === 1, 10);
  check(sideways.GameValues.orientation === 0 && back.GameValues.orientation === 1 && playedKept(back) &&
    cardsInside(back, landed), 'after the switch, the phone turned sideways and back turns the game with it',
    JSON.stringify([sideways.GameValues.orientation, back.GameValues.orientation]));
  check(errors.length === 0, 'turning: no script errors', errors.join('; '));
  await context.close();
}

// Where the browser grants the orientation lock (an installed app, full screen; here a lock
// that says yes): the page locks the screen as the setting says, at the start and at the
// switch, and turning the phone does not turn the game.
async function lockedTurning(browser, url) {
  const context = await browser.newContext(PHONE);
  await context.addInitScript(() => {
    window.locksAsked = [];
    screen.orientation.lock = (orientation) => { window.locksAsked.push(orientation); return Promise.resolve(); };
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(url);
  await firstFrame(page);
  const dealt = await newDeal(page);
  await page.setViewportSize({ width: 844, height: 390 });
  await page.waitForTimeout(1000);
  const sideways = await dump(page);
  check(sideways.GameValues.orientation === 1 && sideways.screen.width > sideways.screen.height &&
    cardsInside(sideways, dealt), 'with the lock held, a phone turned sideways keeps the portrait setting, fitted',
    JSON.stringify({ orientation: sideways.GameValues.orientation, locks: await page.evaluate(() => window.locksAsked) }));
  await page.setViewportSize({ width: 390, height: 844 });
  await page.waitForFunction(() => window.tripeaks.dump().activePanels.includes('HowToPlayPop'), null, { timeout: 10000 });
  await page.waitForTimeout(1000);
  await tapRect(page, buttonRect(await dump(page), 'HowToPlayClose'));
  await settled(page, (st) => st.activePanels.length === 0, 5);
  await tapRect(page, buttonRect(await dump(page), 'SettingsButton'));
  await settled(page, (st) => st.activePanels.includes('SettingsPopPortrait'), 5);
  await page.waitForTimeout(800);
  await tapRect(page, buttonRect(await dump(page), 'OrientationButton'));
  const switched = await settled(page, (st) => st.GameValues.orientation === 0, 5);
  const locks = await page.evaluate(() => window.locksAsked);
  check(switched.GameValues.orientation === 0 && locks[0] === 'portrait' && locks[locks.length - 1] === 'landscape',
    'with the lock granted, the page locks the screen to the setting at the start and to the switch\'s choice', JSON.stringify(locks));
  check(errors.length === 0, 'locked turning: no script errors', errors.join('; '));
  await context.close();
}

// IndexedDB gone (as in some private modes and embedded browsers) or refusing to open: the
// page starts and plays, and its saves live in localStorage, so a reload resumes the deal;
// a damaged copy there then starts a fresh game. With no localStorage either, it still
// plays and says in one line that nothing is kept.
function withoutIndexedDb(how) {
  if (how === 'removed' || how === 'no storage') Object.defineProperty(window, 'indexedDB', { value: undefined });
  if (how === 'refusing') {
    IDBFactory.prototype.open = function () {
      const request = new EventTarget();
      Object.defineProperty(request, 'error', { value: new DOMException('refused', 'UnknownError') });
      setTimeout(() => {
        const event = new Event('error', { cancelable: true });
        request.dispatchEvent(event);
        if (request.onerror) request.onerror.call(request, Object.defineProperty(event, 'target', { value: request }));
      }, 10);
      return request;
    };
  }
  if (how === 'no storage') {
    Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('denied', 'SecurityError'); } });
  }
}
async function noIndexedDb(browser, url, how) {
  const context = await browser.newContext(PHONE);
  await context.addInitScript(withoutIndexedDb, how);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(url);
  const started = await firstFrame(page).then(() => true, () => false);
  const dealt = started ? await newDeal(page) : null;
  check(dealt !== null && dealt.GameValues.saveValue === 1, 'with IndexedDB ' + how + ', the page starts and deals',
    started ? 'no deal' : 'still loading');
  // The note on saves, if shown: its text and how many lines it takes on the screen.
  const note = await page.evaluate(() => {
    const line = document.getElementById('nosaves');
    if (getComputedStyle(line).display === 'none') return null;
    const range = document.createRange();
    range.selectNodeContents(line);
    return { text: line.textContent, lines: range.getClientRects().length };
  });
  if (how === 'no storage') {
    check(note !== null && note.lines === 1 && /no saves/.test(note.text),
      'with no storage at all, one line tells the player no saves are kept', JSON.stringify(note));
  } else if (dealt) {
    check(note === null, 'with IndexedDB ' + how + ', no note on saves', JSON.stringify(note));
    await hide(page);
    await page.reload();
    await firstFrame(page);
    const resumed = await settled(page, isDeal, 15);
    check(same(kept(resumed), kept(dealt)), 'with IndexedDB ' + how + ', a reload resumes the deal from localStorage',
      differences(resumed, dealt));
    // Damaged while the game is not running (it saves as it goes).
    await page.goto(new URL('sw.js', url).href);
    await page.evaluate((key) => localStorage.setItem(key, '{"generation": 9, "files": 5}'), JOURNAL);
    await page.goto(url);
    const fresh = await firstFrame(page).then(() => settled(page, (st) => st.activePanels.includes('NewGamePop'), 10), () => null);
    check(fresh !== null && fresh.GameValues.saveValue !== 1,
      'with IndexedDB ' + how + ', a damaged copy in localStorage starts a fresh game', fresh ? JSON.stringify(fresh.activePanels) : 'still loading');
  }
  check(errors.length === 0, 'with IndexedDB ' + how + ': no script errors', errors.join('; '));
  await context.close();
}

async function landscapeShot(browser, url) {
  const { context, page } = await openPage(browser, { ...PHONE, viewport: { width: 844, height: 390 } });
  await page.goto(url);
  await firstFrame(page);
  await newDeal(page);
  await page.screenshot({ path: path.join(shotsDir, 'web-landscape-844x390.png'), scale: 'css' });
  await context.close();
}

async function main() {
  const sizes = {};
  for (const file of ['index.html', 'tripeaks.js', 'tripeaks.wasm', 'sw.js', 'manifest.webmanifest']) {
    const bytes = fs.readFileSync(path.join(pageDir, file));
    sizes[file] = { bytes: bytes.length, gzip: zlib.gzipSync(bytes, { level: 9 }).length };
  }
  const total = Object.values(sizes).reduce((sum, s) => sum + s.gzip, 0);
  console.log('figure transfer (gzip -9): ' + Object.entries(sizes).map(([f, s]) =>
    f + ' ' + s.gzip + ' B (' + s.bytes + ' raw)').join(', ') + '; total ' + total + ' B');
  check(total < 1024 * 1024, 'the page transfers under 1 MB gzipped', total + ' B');

  const server = await serve(pageDir);
  const origin = 'http://127.0.0.1:' + server.address().port;
  const url = origin + '/?seed=' + SEED;
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
  try {
    const { context, page, errors } = await openPage(browser, PHONE);

    const blank = rendererMemory(process.pid);
    await page.goto(url);
    const frameAt = await firstFrame(page);
    const start = await dump(page);
    check(same(start.activePanels, ['NewGamePop']), 'a fresh page offers a new game', JSON.stringify(start.activePanels));
    check(start.screen.width === 390 * 2 && start.screen.height === 844 * 2,
      'the game draws at two pixels a CSS pixel on a three-pixel phone', start.screen.width + 'x' + start.screen.height);

    // The splash covers the popup at first: its buttons can be touched once it has gone.
    await page.waitForFunction((t) => window.tripeaks.dump().time >= t, SPLASH_SECONDS);
    const newDeal = buttonRect(await dump(page), 'NewDealButton');
    check(!!newDeal, 'New Deal is on the screen');
    // Nothing moves on the New Game popup and no clock counts: the page sleeps.
    const idleFrames = await framesAskedFor(page, 2000);
    check(idleFrames <= 5, 'idle on the New Game popup, the page asks for at most a few animation frames in 2 s',
      idleFrames + ' asked for');
    const tappedAt = await page.evaluate(() => performance.now());
    if (newDeal) await tapRect(page, newDeal);
    const dealt = await settled(page, isDeal, 15);
    const dealAt = await page.evaluate(() => performance.now());
    const dealSeconds = (dealAt - tappedAt) / 1000;
    check(dealt.GameValues.saveValue === 1, 'New Deal deals');
    console.log('figure first frame ' + frameAt.toFixed(0) + ' ms after navigation; first deal settled ' +
      dealAt.toFixed(0) + ' ms after navigation (New Deal tapped as soon as the splash has gone, at ' +
      tappedAt.toFixed(0) + ' ms; the deal stood still ' + dealSeconds.toFixed(1) + ' s later)');

    const native = nativeDeal(start.screen.width, start.screen.height);
    check(native.GameValues.saveValue === 1, 'the native game deals');
    check(same(dealOf(dealt), dealOf(native)), 'the deal is the native game\'s for the same seed',
      differences(dealt, native));
    check(same(dealt.GameValues, native.GameValues) && same(dealt.GameValuesImp, native.GameValuesImp),
      'both records are the native game\'s after the deal');


    // The first deal of an installation opens the how-to-play panel; it goes with its cross.
    await page.waitForFunction(() => window.tripeaks.dump().activePanels.includes('HowToPlayPop'),
      null, { timeout: 10000 });
    await page.waitForTimeout(1000);  // the panel's opening animation
    await tapRect(page, buttonRect(await dump(page), 'HowToPlayClose'));
    await page.waitForFunction(() => window.tripeaks.dump().activePanels.length === 0, null,
      { timeout: 5000 });

    // A layout card one rank from the open card's.
    const rank = (value) => value % 13;
    const playable = dealt.enabledCards.find((p) => p < dealt.cardTurnCheck &&
      [1, 12].includes((rank(dealt.cardPositionSave[p]) - rank(dealt.lastCardVAlue) + 13) % 13));
    check(playable !== undefined, 'the deal has a playable card');
    const cardRect = dealt.screen.cards.find((c) => Number(c[0]) === playable);
    if (cardRect) await tapRect(page, cardRect[1]);
    const played = await settled(page, (s) => s.UndoList.length === 1, 10);
    check(same(played.UndoList, [playable]) && played.winCheckCounter === 1 && played.moves === 1,
      'a tap on a playable card plays it', JSON.stringify(played.UndoList));
    check(played.lastCardVAlue === dealt.cardPositionSave[playable], 'the played card tops the open pile');
    // Sound is on in a fresh installation: the landing card's note is made into a Web Audio
    // buffer (whether the headless browser lets it sound is its business).
    const sounded = await page.waitForFunction(() => TP.buffers.some((b) => b && b.duration > 0),
      null, { timeout: 3000 }).then(() => true, () => false);
    check(sounded, 'the played card\'s sound is synthesized into a Web Audio buffer');
    await page.waitForTimeout(1000);  // the card's landing effect
    await page.screenshot({ path: path.join(shotsDir, 'web-portrait-390x844.png'), scale: 'css' });

    // The browser reports the page hidden (another app in front): the game saves, and the save
    // reaches IndexedDB.
    const savedBefore = await storedRecord(page);
    await hide(page);
    const savedAfter = await storedRecord(page);
    const shown = await dump(page);
    const holdsPlay = (record) => record !== null && same(record.UndoSaveArray, [playable]) &&
      record.saveWinCheckCounter === 1;
    check(!holdsPlay(savedBefore), 'nothing saved the played card before the switch');
    check(holdsPlay(savedAfter) && same(savedAfter, shown.GameValues),
      'a background switch saves the deal to IndexedDB',
      savedAfter === null ? 'nothing stored' : differencesOf(savedAfter, shown.GameValues));
    await page.evaluate(() => {
      delete document.visibilityState;
      document.dispatchEvent(new Event('visibilitychange'));
    });

    const memory = await page.evaluate(() => {
      let pixels = 0;
      for (const raster of TP.rasters) if (raster) pixels += raster.width * raster.height;
      const screen = document.getElementById('screen');
      return { heap: performance.memory ? performance.memory.usedJSHeapSize : 0,
        wasm: wasmMemory.buffer.byteLength, canvases: 4 * (pixels + screen.width * screen.height) };
    });
    // The page's renderer is the one that grew most since the blank page.
    const now = rendererMemory(process.pid);
    const [pagePid] = Object.keys(now).sort((a, b) => (now[b] - (blank[b] || 0)) - (now[a] - (blank[a] || 0)));
    const mb = (bytes) => (bytes / 1048576).toFixed(1) + ' MB';
    console.log('figure page memory after a deal: JS heap ' + mb(memory.heap) + ', WASM memory ' +
      mb(memory.wasm) + ', canvases (screen and rasters) ' + mb(memory.canvases) +
      ' at ' + start.screen.width + 'x' + start.screen.height + '; its renderer process ' + mb(now[pagePid] || 0) + ' resident (' +
      mb(blank[pagePid] || 0) + ' on the blank page before)');

    await page.reload();
    await firstFrame(page);
    const resumed = await settled(page, isDeal, 15);
    check(same(kept(resumed), kept(played)), 'a reload resumes the deal card for card',
      differences(resumed, played));

    // A card drawn from the stock just before a reload: the save the page makes as it goes
    // is kept too (IndexedDB may not finish before the page is gone; the quick copy does).
    await page.waitForFunction((t) => window.tripeaks.dump().time >= t, SPLASH_SECONDS);
    const stockTop = resumed.SideCardList[resumed.SideCardList.length - 1];
    await tapRect(page, resumed.screen.cards.find((c) => Number(c[0]) === stockTop)[1]);
    const drawn = await settled(page, (st) => st.UndoList.length === 2, 10);
    await page.reload();
    await firstFrame(page);
    const again = await settled(page, isDeal, 15);
    check(same(drawn.UndoList, [playable, stockTop]) && same(kept(again), kept(drawn)),
      'a reload at once after a draw resumes with the drawn card', differences(again, drawn));

    // Escape is the back key: on the table it asks whether to quit, and again takes that back.
    await page.waitForFunction((t) => window.tripeaks.dump().time >= t, SPLASH_SECONDS);
    await page.keyboard.press('Escape');
    const asked = await settled(page, (st) => st.activePanels.includes('QuitPop'), 5);
    await page.waitForTimeout(600);  // the panel's opening animation
    await page.keyboard.press('Escape');
    const back = await settled(page, (st) => st.activePanels.length === 0, 5);
    check(asked.activePanels.includes('QuitPop') && back.activePanels.length === 0,
      'Escape opens the quit panel and closes it again', JSON.stringify([asked.activePanels, back.activePanels]));

    // Quitting from the quit panel ends the page's game with a save and offers to start again
    // (once the splash, which takes no presses, has gone).
    await page.waitForFunction((t) => window.tripeaks.dump().time >= t, SPLASH_SECONDS);
    const beforeQuit = await settled(page, isDeal, 15);
    await page.keyboard.press('Escape');
    await settled(page, (st) => st.activePanels.includes('QuitPop'), 5);
    await page.waitForTimeout(600);
    await tapRect(page, buttonRect(await dump(page), 'QuitYesButton'));
    const ended = await page.waitForFunction(() => getComputedStyle(document.getElementById('ended')).display !== 'none',
      null, { timeout: 5000 }).then(() => true, () => false);
    await page.evaluate(() => window.tripeaks.saved());
    const quitRecord = await storedRecord(page);
    check(ended && quitRecord !== null && same(quitRecord.UndoSaveArray, beforeQuit.GameValues.UndoSaveArray) &&
      quitRecord.saveValue === 1, 'Quit ends the game with its deal saved and offers to play again');
    // The Quit tap itself does not dismiss the notice; a tap of its own starts the game again.
    await page.waitForTimeout(500);
    check(await page.evaluate(() => getComputedStyle(document.getElementById('ended')).display !== 'none'),
      'the notice stays until it is tapped');
    await Promise.all([page.waitForEvent('load'), page.touchscreen.tap(195, 422)]);
    await firstFrame(page);
    const playedAgain = await settled(page, isDeal, 15);
    check(same(kept(playedAgain), kept(beforeQuit)), 'tapping the notice resumes the deal',
      differences(playedAgain, beforeQuit));
    // Offline, once loaded: the service worker serves the page ("play again" reloads it).
    await page.evaluate(() => navigator.serviceWorker.ready);
    await context.setOffline(true);
    await page.reload();
    const offlineFrame = await firstFrame(page).catch(() => null);
    check(offlineFrame !== null, 'offline, the page starts from its cached files');
    await context.setOffline(false);

    check(errors.length === 0, 'no script errors', errors.join('; '));
    await context.close();

    // Alone, since it keeps time.
    await quickTaps(browser, url, 150);

    await firstVisit();
    await newBuild(browser);
    await turning(browser, url);
    await lockedTurning(browser, url);

    // Each in a context of its own, all at once.
    await Promise.all([landscapeShot(browser, url), damagedFiles(browser, origin, url), dailyDeal(browser, origin),
      ...['removed', 'refusing', 'no storage'].map((how) => noIndexedDb(browser, url, how)),
      ...DAMAGED_JOURNALS.map(([what, text]) => damagedJournal(browser, origin, url, what, text))]);
  } finally {
    await browser.close();
    server.close();
  }
  console.log(failures ? failures + ' check(s) failed' : 'all browser checks passed');
  process.exit(failures ? 1 : 0);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
