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
// IndexedDB) are set aside and never hold the page on its loading screen.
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
    return solved.slice(solved.indexOf('):') + 2).trim().split(/\s+/).map(Number);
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

    // Each in a context of its own, all at once.
    await Promise.all([landscapeShot(browser, url), damagedFiles(browser, origin, url),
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
