// The web build in Debian's Chromium, driven by touch as on a phone and a tablet.
//   node tests/web/browser_test.js PAGE_DIR [OUT_DIR]
// PAGE_DIR is the built page (build/web); screenshots and the measured figures
// (figures.json) go to OUT_DIR. Waits on the game's own trace, never on fixed sleeps;
// fails on any console error.
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');
const { chromium } = require('playwright-core');

const pageDir = path.resolve(process.argv[2] || 'build/web');
const outDir = path.resolve(process.argv[3] || 'build/web-test');
const CHROMIUM = process.env.FIFTEEN_TWO_CHROMIUM || '/usr/bin/chromium';
const PHONE = { viewport: { width: 915, height: 412 }, deviceScaleFactor: 2.625, hasTouch: true, isMobile: true };
const TABLET = { viewport: { width: 1024, height: 768 }, deviceScaleFactor: 1, hasTouch: true };
const EVENT_TIMEOUT_MS = 60000;   // a loaded CI machine may be slow; the game itself waits on nobody
const RETRY_TAP_MS = 1500;        // a tap before the object is ready is lost: tap again after this
const IDLE_MEASURE_MS = Number(process.env.FIFTEEN_TWO_IDLE_MS || 10000);

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.webmanifest': 'application/manifest+json',
  '.png': 'image/png', '.svg': 'image/svg+xml' };

function serve(dir) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.join(dir, name.endsWith('/') ? name + 'index.html' : name);
    if (!file.startsWith(dir) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

const consoleErrors = [];
let currentPage = null;  // its trace is shown when the test fails
function watch(page, label) {
  currentPage = page;
  page.on('console', (m) => {
    if (m.type() === 'error') consoleErrors.push(`${label}: ${m.text()}`);
  });
  page.on('pageerror', (e) => consoleErrors.push(`${label}: ${e.message}`));
}

// --- the trace -------------------------------------------------------------------------
const trace = (page) => page.evaluate(() => window.fifteenTwo.trace());

// Waits for a trace line matching re at or after line `from`; its index.
async function awaitLine(page, re, from = 0, timeout = EVENT_TIMEOUT_MS) {
  const handle = await page.waitForFunction(([src, start]) => {
    const lines = window.fifteenTwo && window.fifteenTwo.started ? window.fifteenTwo.trace() : [];
    const r = new RegExp(src);
    for (let i = start; i < lines.length; ++i) if (r.test(lines[i])) return i + 1;
    return 0;
  }, [re.source, from], { timeout, polling: 100 });
  return (await handle.jsonValue()) - 1;
}

// Until nothing has moved for a while (a pause between two moves is not rest), for a
// screenshot of the table at rest.
async function awaitRest(page) {
  const SETTLED_MS = 1500;
  await page.waitForFunction((ms) => window.fifteenTwo.restingFor() > ms, SETTLED_MS,
    { timeout: EVENT_TIMEOUT_MS, polling: 100 });
}

async function traceLength(page) { return (await trace(page)).length; }

async function locate(page, name) { return page.evaluate((n) => window.fifteenTwo.locate(n), name); }

// Taps the named object until a line matching re follows; the line's index.
async function tapUntil(page, name, re) {
  const deadline = Date.now() + EVENT_TIMEOUT_MS;
  const from = await traceLength(page);
  for (;;) {
    const at = await locate(page, name);
    if (at) await page.touchscreen.tap(at.x, at.y);
    try {
      return await awaitLine(page, re, from, RETRY_TAP_MS);
    } catch (e) {
      if (Date.now() > deadline) throw new Error(`tapping ${name} never gave ${re} (at ${JSON.stringify(at)})`);
    }
  }
}

// A finger drag through the DevTools protocol (playwright's touchscreen only taps).
async function touchDrag(page, cdp, from, to) {
  const STEPS = 12;
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: from.x, y: from.y }] });
  for (let i = 1; i <= STEPS; ++i) {
    const x = from.x + (to.x - from.x) * i / STEPS, y = from.y + (to.y - from.y) * i / STEPS;
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x, y }] });
    await page.waitForTimeout(16);  // one frame per step, as a finger moves
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

// --- the cards -------------------------------------------------------------------------
const rankValue = (code) => {
  const rank = code.slice(0, -1);
  if (rank === 'A') return 1;
  if (['J', 'Q', 'K'].includes(rank)) return 10;
  return Number(rank);
};

// The person's cards in hand and the play's count, from the lines of this hand.
function handState(lines, handStart) {
  const hand = [];
  let count = 0;
  for (const line of lines.slice(handStart)) {
    let m;
    if ((m = / deal YOU (\S+)$/.exec(line))) hand.push(m[1]);
    else if ((m = / (?:crib|lay) YOU (\S+)/.exec(line))) hand.splice(hand.indexOf(m[1]), 1);
    if ((m = / lay \S+ \S+ count (\d+)/.exec(line))) count = Number(m[1]);
    else if (/ pile clear$/.test(line)) count = 0;
  }
  return { hand, count };
}

async function startPage(context, url, label) {
  const page = await context.newPage();
  watch(page, label);
  await page.goto(url);
  await awaitLine(page, /screen TitleScene$/);
  return page;
}

// From the title to the discard: Play, a cut card, the crib dialog's OK, the deal.
async function playToDiscard(page) {
  await tapUntil(page, 'PlayButton', /screen GameScene$/);
  await awaitLine(page, /seq dealToCutRoutine start$/);
  await tapUntil(page, 'Card', /cut YOU \S+$/);
  await awaitLine(page, /dialog CribDialog show/);
  await tapUntil(page, 'Dialogs/CribDialogRoot/CribDialogPanel/OkButton', /dialog CribDialog hide$/);
  const dealt = await awaitLine(page, /call dealCards$/);
  await awaitLine(page, /call markCardsDraggable$/, dealt);
  return dealt;
}

// The main thread's busy share over IDLE_MEASURE_MS, from the browser's own metrics.
async function busyShare(page) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable');
  const metric = async () => {
    const { metrics } = await cdp.send('Performance.getMetrics');
    const get = (n) => metrics.find((m) => m.name === n).value;
    return { task: get('TaskDuration'), at: get('Timestamp') };
  };
  const a = await metric();
  await page.waitForTimeout(IDLE_MEASURE_MS);  // the measurement itself, not a wait for the game
  const b = await metric();
  await cdp.detach();
  return (b.task - a.task) / (b.at - a.at);
}

async function phone(browser, base, figures) {
  const context = await browser.newContext(PHONE);
  const page = await startPage(context, base, 'phone');
  figures.phoneFirstFrameMs = await page.evaluate(() => window.fifteenTwo.firstFrameAt);

  // Sound off, written through to the browser's storage.
  const persisted = await page.evaluate(() => window.fifteenTwo.persisted);
  await tapUntil(page, 'SoundButton', /setting sound 0$/);
  await page.waitForFunction((n) => window.fifteenTwo.persisted > n, persisted, { timeout: EVENT_TIMEOUT_MS });

  const handStart = await playToDiscard(page);
  await awaitRest(page);
  await page.screenshot({ path: path.join(outDir, 'phone-discard.png') });
  figures.idleBusyShare = await busyShare(page);

  // Two cards to the crib by taps, then Confirm.
  const { hand } = handState(await trace(page), handStart);
  if (hand.length !== 6) throw new Error(`dealt ${hand.length} cards: ${hand}`);
  const discards = [hand[0], hand[3]];
  for (const code of discards) await tapUntil(page, `card:${code}`, /tap Card$/);
  const confirmed = await tapUntil(page, 'ConfirmButton', /tap ConfirmButton$/);
  for (const code of discards) await awaitLine(page, new RegExp(`crib YOU ${code}$`), confirmed);
  const pegging = await awaitLine(page, /phase PEGMODE$/, confirmed);

  // The play: the first card by a drag onto the pile, the rest by taps.
  const cdp = await context.newCDPSession(page);
  let dragged = false;
  // The person leads when the cards open before the computer lays; after that "turn YOU".
  const lead = await awaitLine(page, /(lay AI \S+ count \d+|call markCardsDraggable)$/, pegging);
  const leads = / call markCardsDraggable$/.test((await trace(page))[lead]);
  let cursor = leads ? lead : pegging + 1;  // the first line not yet looked at
  for (;;) {
    const at = await awaitLine(page, leads && cursor === lead ? /call markCardsDraggable$/ : /(turn YOU|phase SHOWMODE)$/, cursor);
    cursor = at + 1;
    const lines = await trace(page);
    if (/phase SHOWMODE$/.test(lines[at])) break;
    const { hand: left, count } = handState(lines, handStart);
    const code = left.find((c) => count + rankValue(c) <= 31);
    if (!code) continue;  // the game says go for us
    const laid = new RegExp(`lay YOU ${code} count`);
    if (!dragged) {
      const from = await traceLength(page);
      const deadline = Date.now() + EVENT_TIMEOUT_MS;
      for (;;) {
        const card = await locate(page, `card:${code}`);
        const pile = await locate(page, 'Lane');
        // Let go above the pile, so the whole card is clear of the hand's zone.
        if (card && pile) await touchDrag(page, cdp, card, { x: pile.x, y: pile.y - (card.y - pile.y) / 2 });
        try { cursor = await awaitLine(page, laid, from, RETRY_TAP_MS) + 1; break; } catch (e) {
          if (Date.now() > deadline) throw new Error(`dragging ${code} to the pile never laid it`);
        }
      }
      dragged = true;
    } else {
      cursor = await tapUntil(page, `card:${code}`, laid) + 1;
    }
  }
  if (!dragged) throw new Error('no card of ours was laid');
  // The show: the non-dealer's hand, the dealer's hand, the crib, each with its OK.
  for (let i = 0; i < 3; ++i) {
    await awaitLine(page, /dialog HandScoreDialog show/, cursor);
    cursor = await tapUntil(page, 'Dialogs/HandScoreDialogRoot/HandScorePanel/OkButton', /dialog HandScoreDialog hide$/) + 1;
  }

  // A reload keeps the sound setting: pressing it now turns sound back on.
  await page.reload();
  await awaitLine(page, /screen TitleScene$/);
  await tapUntil(page, 'SoundButton', /setting sound [01]$/);
  const last = (await trace(page)).filter((l) => / setting sound /.test(l)).pop();
  if (!/ setting sound 1$/.test(last)) throw new Error(`the sound setting was lost on reload (${last})`);

  // Offline: no server, no network; the service worker serves every file.
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: EVENT_TIMEOUT_MS });
  figures.server.close();
  await context.setOffline(true);
  await page.reload();
  await awaitLine(page, /screen TitleScene$/);
  await tapUntil(page, 'PlayButton', /screen GameScene$/);
  await context.close();
}

async function tablet(browser, base, figures) {
  const context = await browser.newContext(TABLET);
  const page = await startPage(context, base, 'tablet');
  figures.tabletFirstFrameMs = await page.evaluate(() => window.fifteenTwo.firstFrameAt);
  await awaitRest(page);
  await page.screenshot({ path: path.join(outDir, 'tablet-title.png') });
  await playToDiscard(page);
  await awaitRest(page);
  await page.screenshot({ path: path.join(outDir, 'tablet-discard.png') });
  await context.close();
}

// The same game at the same moment, asked to draw every frame: what idle drawing saves.
async function everyFrame(browser, base, figures) {
  const context = await browser.newContext(PHONE);
  const page = await startPage(context, base + '?every-frame', 'every-frame');
  await playToDiscard(page);
  figures.everyFrameBusyShare = await busyShare(page);
  await context.close();
}

(async () => {
  fs.mkdirSync(outDir, { recursive: true });
  if (!fs.existsSync(path.join(pageDir, 'index.html'))) throw new Error(`no page in ${pageDir}`);
  const browser = await chromium.launch({ executablePath: CHROMIUM, headless: true });
  const figures = {};
  try {
    // The tablet and the comparison first: the phone's run ends with the server closed.
    figures.server = await serve(pageDir);
    const base = `http://127.0.0.1:${figures.server.address().port}/`;
    await tablet(browser, base, figures);
    await everyFrame(browser, base, figures);
    await phone(browser, base, figures);
  } catch (e) {
    const lines = currentPage ? await currentPage.evaluate(() => window.fifteenTwo.trace().slice(-30)).catch(() => []) : [];
    if (currentPage) await currentPage.screenshot({ path: path.join(outDir, 'failed.png') }).catch(() => {});
    console.error('--- the last trace lines\n' + lines.join('\n'));
    throw e;
  } finally {
    await browser.close();
    if (figures.server) figures.server.close();
  }
  delete figures.server;
  if (figures.idleBusyShare !== undefined && figures.everyFrameBusyShare)
    figures.idleToEveryFrame = figures.idleBusyShare / figures.everyFrameBusyShare;
  fs.writeFileSync(path.join(outDir, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
  console.log(JSON.stringify(figures));
  if (consoleErrors.length) {
    console.error('console errors:\n  ' + consoleErrors.join('\n  '));
    process.exit(1);
  }
  console.log('browser test passed');
})().catch((e) => {
  console.error('FAIL: ' + (e && e.stack || e));
  if (consoleErrors.length) console.error('console errors:\n  ' + consoleErrors.join('\n  '));
  process.exit(1);
});
