// How smoothly the page draws, in Debian's chromium driven by playwright-core: a phone
// (390x844, touch, three pixels a CSS pixel) with its CPU slowed four times, then a tablet
// (768x1024) at full speed. Run by scripts/test after the browser test:
//
//   node tests/web/browser_bench.js PAGE_DIR
//
// For each scene (the deal, a card's flight to the open pile, a panel opening, a
// celebration) it prints the intervals between the page's animation frames, taken from
// requestAnimationFrame's timestamps in the page: their 95th percentile, the longest and how
// many passed 33 ms; for the tablet the frames a second. It reports figures only: a slow
// machine is no failure.
'use strict';
const { chromium } = require('playwright-core');
const fs = require('fs');
const path = require('path');
const { serve } = require('./page_server');

const [pageDir] = process.argv.slice(2);
if (!pageDir) {
  console.error('usage: browser_bench.js PAGE_DIR');
  process.exit(2);
}
const SEED = 4242;
const SPLASH_SECONDS = 3;
// Game time at which the celebration plays, once the other scenes are over.
const CELEBRATION_AT = 32;
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
const TABLET = { viewport: { width: 768, height: 1024 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };

// The page's files, served so that a page address with `celebration=NAME` starts the game
// with the developer settings that play that celebration at CELEBRATION_AT (the page itself
// takes only a seed from its address).
function servePage(folder) {
  return serve(folder, {
    cacheControl: 'no-store',
    edit: (name, address, file) => {
      const celebration = address.searchParams.get('celebration');
      if (name !== 'index.html' || !celebration) return undefined;
      const args = ['--setting', 'celebration.play=' + celebration, '--setting', 'celebration.playAt=' + CELEBRATION_AT];
      const html = fs.readFileSync(file, 'utf8');
      if (!html.includes('var args = [];')) throw new Error('index.html no longer starts its arguments empty');
      return html.replace('var args = [];', 'var args = ' + JSON.stringify(args) + ';');
    },
  });
}

// Every animation frame's timestamp, from the page's first script on.
function recordFrames() {
  window.benchFrames = [];
  const loop = (t) => { window.benchFrames.push(t); requestAnimationFrame(loop); };
  requestAnimationFrame(loop);
}

async function dump(page) { return page.evaluate(() => window.tripeaks.dump()); }
async function pageNow(page) { return page.evaluate(() => performance.now()); }

// A tap where the dump says a rectangle lies (screen pixels, origin bottom-left).
async function tapRect(page, rect) {
  const box = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const r = canvas.getBoundingClientRect();
    return { left: r.left, top: r.top, scale: canvas.width / r.width, height: canvas.height };
  });
  await page.touchscreen.tap(box.left + (rect[0] + rect[2]) / 2 / box.scale,
    box.top + (box.height - (rect[1] + rect[3]) / 2) / box.scale);
}
function buttonRect(state, name) {
  const found = state.screen.buttons.find((b) => b[0] === name);
  if (!found) throw new Error(name + ' is not on the screen');
  return found[1];
}
async function untilGameTime(page, seconds) {
  while ((await dump(page)).time < seconds) await page.waitForTimeout(200);
}

// The deal once it stands still: two dumps a quarter second apart the same.
async function settled(page) {
  let last = null;
  for (let i = 0; i < 120; i++) {
    const state = await dump(page);
    if (last && state.enabledCards.length > 0 && JSON.stringify(state.cardPositionSave) === JSON.stringify(last.cardPositionSave) &&
        JSON.stringify(state.enabledCards) === JSON.stringify(last.enabledCards)) return state;
    last = state;
    await page.waitForTimeout(250);
  }
  throw new Error('the deal never stood still');
}

// Runs `act`, lets the page play on for `seconds` untouched (no calls into it that would
// take its time) and returns the frame intervals from the start of `act` to the end.
async function scene(page, act, seconds) {
  const from = await pageNow(page);
  await act();
  await page.waitForTimeout(seconds * 1000);
  const to = await pageNow(page);
  const frames = await page.evaluate(() => window.benchFrames);
  const intervals = [];
  for (let i = 1; i < frames.length; i++) {
    if (frames[i] > from && frames[i] <= to) intervals.push(frames[i] - frames[i - 1]);
  }
  return intervals;
}

function figures(intervals) {
  const sorted = intervals.slice().sort((a, b) => a - b);
  const p95 = sorted.length ? sorted[Math.max(0, Math.ceil(sorted.length * 0.95) - 1)] : NaN;
  const total = intervals.reduce((s, v) => s + v, 0);
  return { frames: intervals.length, p95, max: sorted[sorted.length - 1], over33: intervals.filter((v) => v > 33).length,
    fps: intervals.length / (total / 1000) };
}
function report(device, name, intervals) {
  const f = figures(intervals);
  console.log('figure ' + device + ' ' + name + ': ' + f.frames + ' frames, p95 ' + f.p95.toFixed(1) +
    ' ms, max ' + f.max.toFixed(1) + ' ms, ' + f.over33 + ' over 33 ms, ' + f.fps.toFixed(1) + ' fps');
  return f;
}

// A layout card one rank from the open card's.
function playableCard(state) {
  const rank = (value) => value % 13;
  const card = state.enabledCards.find((p) => p < state.cardTurnCheck &&
    [1, 12].includes((rank(state.cardPositionSave[p]) - rank(state.lastCardVAlue) + 13) % 13));
  if (card === undefined) throw new Error('the deal has no playable card');
  return state.screen.cards.find((c) => Number(c[0]) === card)[1];
}

// A page of its own at `device`, its CPU slowed `throttle` times, past the splash screen.
async function open(browser, origin, device, throttle, query) {
  const context = await browser.newContext(device);
  await context.addInitScript(recordFrames);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
  await page.goto(origin + '/?seed=' + SEED + (query || ''));
  await page.waitForFunction(() => window.tripeaks && window.tripeaks.dump() !== null, null, { timeout: 60000 });
  await untilGameTime(page, SPLASH_SECONDS + 0.5);
  return { context, page, errors };
}

// The deal (with the how-to-play panel the first deal opens, which then goes), a card's
// flight; on `more`, the scenes that follow.
async function dealAndFlight(page, device) {
  const results = {};
  const start = await dump(page);
  results.deal = report(device, 'deal', await scene(page, () => tapRect(page, buttonRect(start, 'NewDealButton')), 6));
  const dealt = await settled(page);
  if (dealt.activePanels.includes('HowToPlayPop')) {
    await tapRect(page, buttonRect(dealt, 'HowToPlayClose'));
    await page.waitForTimeout(1500);
  }
  results.flight = report(device, 'card flight', await scene(page, () => tapRect(page, playableCard(dealt)), 1.5));
  return results;
}

async function main() {
  const server = await servePage(pageDir);
  const origin = 'http://127.0.0.1:' + server.address().port;
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
  let errors = [];
  try {
    const phone = await open(browser, origin, PHONE, 4, '&celebration=Castle');
    const { page } = phone;
    const results = await dealAndFlight(page, 'phone 4x slower');
    results.panel = report('phone 4x slower', 'panel opening',
      await scene(page, () => page.keyboard.press('Escape'), 1.5));
    await page.keyboard.press('Escape');
    await untilGameTime(page, CELEBRATION_AT - 0.5);
    results.celebration = report('phone 4x slower', 'celebration', await scene(page, async () => {}, 6));
    errors = errors.concat(phone.errors);
    await phone.context.close();

    const tablet = await open(browser, origin, TABLET, 1);
    await dealAndFlight(tablet.page, 'tablet');
    errors = errors.concat(tablet.errors);
    await tablet.context.close();
  } finally {
    await browser.close();
    server.close();
  }
  if (errors.length) {
    console.error('script errors: ' + errors.join('; '));
    process.exit(1);
  }
  console.log('browser bench ran');
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
