// The page for a player on the keyboard or with a screen reader, in Debian's chromium at a
// phone's size (playwright-core). Run by scripts/test after browser_test.js:
//
//   node tests/web/page_access_test.js PAGE_DIR NATIVE_TRIPEAKS
//
// Checks: a whole deal won with the game's keys alone (its winning line from the native
// game's solver), the live region's words after a play, a draw, a win and a loss; the cards
// and panel buttons as real buttons in the accessibility tree, one of them pressed from
// there; a tap a few pixels beside a close cross, within its press area, closes its panel,
// and one on the Settings icon's caption opens the settings; Quit by keys and its notice.
'use strict';
const { chromium } = require('playwright-core');
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { serve } = require('./page_server');

const [pageDir, nativeGame] = process.argv.slice(2);
if (!pageDir || !nativeGame) {
  console.error('usage: page_access_test.js PAGE_DIR NATIVE_TRIPEAKS');
  process.exit(2);
}
// The seed whose first deal the native solver wins (as in browser_test.js).
const WIN_SEED = 4242;
// New Deal takes presses once the splash screen has gone, in game time.
const SPLASH_SECONDS = 3;
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };

let failures = 0;
function check(ok, what, detail) {
  console.log((ok ? 'ok   ' : 'FAIL ') + what + (ok || detail === undefined ? '' : ': ' + detail));
  if (!ok) failures++;
}

// The native game, headless, on a fresh data folder: `script` on its standard input, its
// last dump and its data folder's preferences.
function native(seed, script) {
  const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'tripeaks-native-'));
  try {
    const out = execFileSync(nativeGame, ['--headless', '--data-dir', dataDir, '--seed', String(seed)],
      { input: script + 'dump\n', encoding: 'utf8', stdio: ['pipe', 'pipe', 'ignore'] });
    const preferences = JSON.parse(fs.readFileSync(path.join(dataDir, 'preferences.json'), 'utf8'));
    return { state: JSON.parse(out.trim().split('\n').pop()), preferences };
  } finally {
    fs.rmSync(dataDir, { recursive: true, force: true });
  }
}
const FIRST_DEAL = 'wait ' + SPLASH_SECONDS + '\nclick NewDealButton\nwait 8\nclick HowToPlayClose\nwait 1\n';

// The winning line of the seed's first deal: the positions to press (stock positions draw).
function winningLine(seed) {
  const { state, preferences } = native(seed, FIRST_DEAL);
  const solved = execFileSync(nativeGame, ['--solve', String(state.GameValues.layout), String(preferences.DealNumber)],
    { encoding: 'utf8' });
  return solved.split('\n').find((l) => l.startsWith('press')).split('):')[1].trim().split(/\s+/).map(Number);
}

// The first seed whose first deal is lost by drawing the whole stock and playing nothing.
function losingSeed() {
  for (let seed = 1; seed <= 60; seed++) {
    const { state } = native(seed, FIRST_DEAL + 'key D\nwait 0.5\n'.repeat(24) + 'wait 2\n');
    if (state.activePanels.includes('GameOVerPop')) return seed;
  }
  throw new Error('no seed up to 60 loses by drawing alone');
}

async function dump(page) { return page.evaluate(() => window.tripeaks.dump()); }
// Everything the live region has said since the page started listening, oldest first.
async function spokenSoFar(page) { return page.evaluate(() => window.heardTexts.slice()); }

async function openGame(browser, seed) {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(PAGE_URL + '?seed=' + seed);
  await page.waitForFunction(() => performance.getEntriesByName('tripeaks-first-frame').length > 0,
    null, { timeout: 20000 });
  await page.evaluate(() => {
    window.heardTexts = [];
    const region = document.getElementById('spoken');
    new MutationObserver(() => { if (region.textContent) window.heardTexts.push(region.textContent); })
      .observe(region, { childList: true, characterData: true, subtree: true });
  });
  await page.waitForFunction((t) => window.tripeaks.dump().time >= t, SPLASH_SECONDS);
  return { context, page, errors };
}
let PAGE_URL = '';

// Waits until `accept(dump)` holds; the last dump either way.
async function until(page, accept, seconds) {
  const end = Date.now() + seconds * 1000;
  let state = await dump(page);
  while (!accept(state) && Date.now() < end) {
    await page.waitForTimeout(100);
    state = await dump(page);
  }
  return state;
}
async function panelUp(page, name) {
  const state = await until(page, (s) => s.activePanels.includes(name), 10);
  await page.waitForTimeout(700);  // its opening clip
  return state.activePanels.includes(name);
}

// A key as the browser sends it, then the frame that answers it.
async function key(page, name) {
  await page.keyboard.press(name);
  await page.waitForTimeout(60);
}

const centre = (r) => ({ x: (r[0] + r[2]) / 2, y: (r[1] + r[3]) / 2 });
// The screen rectangle of what the focus may rest on: a card by position, a button by name.
function rectOf(state, target) {
  if (typeof target === 'number') {
    const card = state.screen.cards.find((c) => c[0] === target);
    return card && card[1];
  }
  const button = state.screen.buttons.find((b) => b[0] === target);
  return button && button[1];
}
function isFocused(state, target) {
  const focus = state.keyFocus;
  return focus !== null && (typeof target === 'number' ? focus.card === target : focus.name === target);
}

// Walks the game's focus onto `target` with the arrow keys only; false when it gets stuck.
async function arrowTo(page, target) {
  let state = await dump(page);
  if (state.keyFocus === null) {  // the first key only shows the focus
    await key(page, 'ArrowLeft');
    state = await dump(page);
  }
  for (let step = 0; step < 40 && !isFocused(state, target); step++) {
    const at = state.keyFocus.card !== null ? state.keyFocus.card : state.keyFocus.name;
    const from = centre(rectOf(state, at)), to = centre(rectOf(state, target));
    const dx = to.x - from.x, dy = to.y - from.y;
    const across = Math.abs(dx) >= Math.abs(dy);
    const sideways = (d, a, b) => (d > 0 ? a : b);
    const first = across ? sideways(dx, 'ArrowRight', 'ArrowLeft') : sideways(dy, 'ArrowUp', 'ArrowDown');
    const second = across ? sideways(dy, 'ArrowUp', 'ArrowDown') : sideways(dx, 'ArrowRight', 'ArrowLeft');
    const before = JSON.stringify(state.keyFocus);
    await key(page, first);
    state = await dump(page);
    if (JSON.stringify(state.keyFocus) === before) {
      await key(page, second);
      state = await dump(page);
    }
    if (JSON.stringify(state.keyFocus) === before) return false;
  }
  return isFocused(state, target);
}

// New Deal and the first deal's help closed, by keys alone.
async function firstDealByKeys(page) {
  const dealt = (await arrowTo(page, 'NewDealButton')) && (await key(page, 'Enter'), true);
  const helped = dealt && (await panelUp(page, 'HowToPlayPop')) && (await arrowTo(page, 'HowToPlayClose'));
  if (helped) await key(page, 'Enter');
  const state = await until(page, (s) => s.activePanels.length === 0 && s.GameValues.saveValue === 1, 10);
  return helped && state.activePanels.length === 0;
}

// Waits until the live region says something that `accept` takes (or has since the page
// started listening); that text, or the last one said.
async function heard(page, accept, seconds) {
  const end = Date.now() + seconds * 1000;
  let texts = await spokenSoFar(page);
  while (!texts.some(accept) && Date.now() < end) {
    await page.waitForTimeout(100);
    texts = await spokenSoFar(page);
  }
  return texts.find(accept) || texts[texts.length - 1];
}

async function winByKeys(browser) {
  const line = winningLine(WIN_SEED);
  const { context, page, errors } = await openGame(browser, WIN_SEED);
  check(await firstDealByKeys(page), 'keys alone deal from the New Game popup and close the help');
  const start = await dump(page);
  const said = await heard(page, (t) => t.includes('deal:'), 3);
  check(/^\w+ deal: \d+ cards to clear\. Open card: .+\. (Plays: .+|Nothing plays on it)\. Stock: \d+ cards\.$/.test(said),
    'the live region tells the deal and its open card', said);
  let plays = 0, draws = 0, stuck = null;
  for (const p of line) {
    if (p >= start.cardTurnCheck) {
      await key(page, 'd');
      draws++;
      if (draws === 1) {
        const drew = await heard(page, (t) => t.startsWith('Drew '), 3);
        check(/^Drew .+\. Open card: .+\. (Plays: .+|Nothing plays on it)\. (Stock: \d+ cards?|The stock is empty)\.$/.test(drew),
          'after a draw the live region says what was drawn and what plays on it', drew);
      }
    } else {
      if (!(await arrowTo(page, p))) { stuck = p; break; }
      await key(page, 'Enter');
      plays++;
      if (plays === 1) {
        const played = await heard(page, (t) => t.startsWith('Played '), 3);
        check(/^Played .+\. Open card: .+\. (Plays: .+|Nothing plays on it)\. (Stock: \d+ cards?|The stock is empty)\.$/.test(played),
          'after a play the live region says what was played and what plays next', played);
      }
    }
    // The card lands before the next key.
    await until(page, (s) => s.UndoList.length === plays + draws, 3);
    await page.waitForTimeout(350);
  }
  check(stuck === null, 'the arrows reach every card of the winning line', 'stuck before position ' + stuck);
  const won = await heard(page, (t) => t.endsWith('you win!'), 5);
  const after = await until(page, (s) => s.GameValues.saveValue === 0, 10);
  check(/^Played .+\. Every card is cleared: you win!$/.test(won) && after.winCheckCounter === after.cardTurnCheck &&
    after.moves === plays + draws,
  'the winning line played by keys alone (' + line.length + ' keys) wins, every key a move, and the live region says so',
  JSON.stringify({ won, played: after.winCheckCounter, of: after.cardTurnCheck, moves: after.moves }));
  check(errors.length === 0, 'keys alone: no script errors', errors.join('; '));
  await context.close();
}

async function loseByKeys(browser) {
  const seed = losingSeed();
  const { context, page, errors } = await openGame(browser, seed);
  check(await firstDealByKeys(page), 'seed ' + seed + ': keys alone deal');
  for (let i = 0; i < 24; i++) {
    await key(page, 'd');
    await page.waitForTimeout(250);
  }
  const lost = await heard(page, (t) => t.includes('lost'), 8);
  check(lost.startsWith('No moves are left: the deal is lost.') && (await dump(page)).activePanels.includes('GameOVerPop'),
    'the whole stock drawn by D with nothing to play loses, and the live region says so', lost);
  // Quit by keys, and start again from the notice by a key.
  await key(page, 'Escape');
  const quitting = (await panelUp(page, 'QuitPop')) && (await arrowTo(page, 'QuitYesButton'));
  if (quitting) await key(page, 'Enter');
  const noticed = await page.waitForFunction(() => document.activeElement === document.getElementById('ended') &&
    getComputedStyle(document.activeElement).display !== 'none', null, { timeout: 5000 }).then(() => true, () => false);
  if (noticed) await Promise.all([page.waitForEvent('load'), page.keyboard.press('Enter')]);
  const again = noticed && await page.waitForFunction(() => performance.getEntriesByName('tripeaks-first-frame').length > 0,
    null, { timeout: 20000 }).then(() => true, () => false);
  check(quitting && noticed && again, 'Quit chosen by keys ends the game, its notice takes the keyboard and Enter starts again',
    JSON.stringify({ quitting, noticed, again }));
  check(errors.length === 0, 'a loss by keys: no script errors', errors.join('; '));
  await context.close();
}

// The cards and the panel's buttons are real buttons; pressing one from the accessibility
// tree presses the game's; a tap beside a close cross, inside its press area, closes it.
async function buttonsAndTaps(browser) {
  const { context, page, errors } = await openGame(browser, WIN_SEED);
  const controls = page.locator('#controls');
  const tree = await controls.ariaSnapshot();
  check(/button "New Deal"/.test(tree), 'the New Game popup\'s New Deal is a button of the accessibility tree', tree);
  // Focused through the tree and pressed as a keyboard or a screen reader presses a button.
  await page.getByRole('button', { name: 'New Deal', exact: true }).focus();
  const ring = await page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle);
  check(ring !== 'none', 'a focused button shows its focus', ring);
  await page.keyboard.press('Enter');
  const dealt = await until(page, (s) => s.GameValues.saveValue === 1 && !s.activePanels.includes('NewGamePop'), 10);
  check(!dealt.activePanels.includes('NewGamePop') && dealt.GameValues.saveValue === 1,
    'pressing the New Deal button from the tree deals', JSON.stringify(dealt.activePanels));

  check(await panelUp(page, 'HowToPlayPop'), 'the first deal brings up the help');
  const withHelp = await controls.ariaSnapshot();
  check(/button "Close"/.test(withHelp) && !/button "Settings"/.test(withHelp),
    'the buttons follow the panel: its cross is there, the bar under it is not', withHelp);
  // 4 px (CSS) to the left of the cross's picture, halfway up it.
  const state = await dump(page);
  const cross = state.screen.buttons.find((b) => b[0] === 'HowToPlayClose');
  const box = await page.evaluate(() => {
    const r = document.getElementById('screen').getBoundingClientRect();
    const canvas = document.getElementById('screen');
    return { left: r.left, top: r.top, scale: canvas.width / r.width, height: canvas.height };
  });
  const picture = cross[2], press = cross[1];
  const x = box.left + picture[0] / box.scale - 4;
  const y = box.top + (box.height - (picture[1] + picture[3]) / 2) / box.scale;
  check(picture[0] - press[0] > 4 * box.scale, 'the cross\'s press area reaches beyond its picture',
    JSON.stringify(cross));
  await page.touchscreen.tap(x, y);
  const closed = await until(page, (s) => !s.activePanels.includes('HowToPlayPop'), 5);
  check(!closed.activePanels.includes('HowToPlayPop'), 'a tap 4 px beside the close cross closes the help',
    JSON.stringify(closed.activePanels));
  await page.waitForTimeout(300);
  const table = await controls.ariaSnapshot();
  check(/button "Draw from the stock, \d+ cards"/.test(table) && /button "Settings"/.test(table) &&
    /button "[^"]+ of (spades|clubs|hearts|diamonds)/.test(table),
  'on the table the stock, the face-up cards and the bar are buttons', table);
  // A tap on the Settings icon's caption, below its picture, presses it.
  const caption = (await dump(page)).screen.texts.find((t) => t[0] === 'SettingsButton/Label');
  if (caption) await page.touchscreen.tap(box.left + (caption[1][0] + caption[1][2]) / 2 / box.scale,
    box.top + (box.height - (caption[1][1] + caption[1][3]) / 2) / box.scale);
  const settings = await until(page, (s) => s.activePanels.some((p) => p.startsWith('SettingsPop')), 5);
  check(caption !== undefined && settings.activePanels.some((p) => p.startsWith('SettingsPop')),
    'a tap on the Settings icon\'s caption opens the settings', JSON.stringify(settings.activePanels));
  check(errors.length === 0, 'buttons and taps: no script errors', errors.join('; '));
  await context.close();
}

async function main() {
  const server = await serve(pageDir);
  PAGE_URL = 'http://127.0.0.1:' + server.address().port + '/';
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
  try {
    // The win keeps time; the others run beside each other.
    await winByKeys(browser);
    await Promise.all([loseByKeys(browser), buttonsAndTaps(browser)]);
  } finally {
    await browser.close();
    server.close();
  }
  console.log(failures ? failures + ' check(s) failed' : 'all page access checks passed');
  process.exit(failures ? 1 : 0);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
