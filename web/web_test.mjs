// The browser build in Debian's headless Chromium, as a player and as the scenario runner
// use it: node web/web_test.mjs [BUILD] [--shots DIR]  (scripts/web-test runs it).
//
// Every wait is on a condition with a generous time limit (a slow machine only takes longer);
// a failed check says what it waited for and what the page showed instead.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serve } from './serve.mjs';

const argv = process.argv.slice(2);
let buildDir = 'build-web', shotsDir = '';
for (let i = 0; i < argv.length; ++i) {
  if (argv[i] === '--shots') shotsDir = argv[++i];
  else buildDir = argv[i];
}
const browserPath = process.env.ZEDU_CHROMIUM || '/usr/bin/chromium';
const LOAD_MS = 120000;   // a page load, start-up included
const PLAY_MS = 300000;   // the bot's three levels, or a level played by touch

let passed = 0, failed = 0;
const consoleErrors = [];
const figures = [];

function check(ok, what, detail) {
  if (ok) {
    ++passed;
    console.log(`web-test: ok   ${what}`);
  } else {
    ++failed;
    console.log(`web-test: FAIL ${what}${detail ? ': ' + detail : ''}`);
  }
  return ok;
}

// `expected`: the one error this page is meant to show (the browser's own line for a failed
// transfer), which is then not counted.
function watch(page, label, expected) {
  page.on('console', (m) => {
    if (m.type() === 'error' && !(expected && expected.test(m.text()))) consoleErrors.push(`${label}: ${m.text()}`);
  });
  page.on('pageerror', (e) => consoleErrors.push(`${label}: uncaught ${e.message}`));
}

// Waits until `fn` (run in the page) returns something true; null when the time is up.
async function until(page, fn, arg, timeout) {
  try {
    const handle = await page.waitForFunction(fn, arg, { timeout, polling: 50 });
    return await handle.jsonValue();
  } catch (e) {
    if (e.name === 'TimeoutError') return null;
    throw e;
  }
}

const query = (page, p) => page.evaluate((q) => (window.zedu && window.zedu.state === 'playing' ? window.zedu.query(q) : null), p);

async function untilTappable(page, p, timeout) {
  return until(page, (q) => {
    const z = window.zedu;
    if (!z || z.state !== 'playing') return null;
    const r = z.query(q);
    return r.tappable ? r : null;
  }, p, timeout);
}

// A player's finger: touchstart and touchend at the object's centre, through the browser.
async function touch(page, at) {
  const box = await page.locator('#canvas').boundingBox();
  await page.touchscreen.tap(box.x + at.x, box.y + at.y);
}

async function shot(page, name) {
  if (!shotsDir) return;
  await page.screenshot({ path: path.join(shotsDir, name) });
  console.log(`web-test: screenshot ${path.join(shotsDir, name)}`);
}

async function setHidden(page, hidden) {
  await page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

async function headlessRun(context, search, label) {
  const page = await context.newPage();
  watch(page, label);
  await page.goto(`${base}/index.html${search}`);
  const ok = await until(page, () => window.zedu && window.zedu.state === 'done' && !window.zedu.persistBusy(), null, PLAY_MS);
  const result = await page.evaluate(() => ({ status: window.zedu.status, output: window.zedu.output, shots: window.zedu.screenshots }));
  await page.close();
  return ok ? result : { status: 'timed out', output: result.output, shots: {} };
}

if (!fs.existsSync(path.join(buildDir, 'index.html'))) {
  console.error(`web-test: ${buildDir}/index.html is missing (make web builds it)`);
  process.exit(1);
}
if (!fs.existsSync(browserPath)) {
  console.error(`web-test: no browser at ${browserPath} (scripts/bootstrap web installs chromium)`);
  process.exit(1);
}
if (shotsDir) fs.mkdirSync(shotsDir, { recursive: true });

// The page's own number conversions (web/compat/charconv) print what the standard library's do.
{
  const here = path.dirname(fileURLToPath(import.meta.url));
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'zedu-compat-'));
  try {
    const source = path.join(here, 'compat_check.cpp');
    execFileSync('g++', ['-std=c++20', '-O1', '-o', path.join(tmp, 'native'), source]);
    execFileSync('em++', ['-std=c++20', '-O1', '-sENVIRONMENT=node', '-sWASM_ASYNC_COMPILATION=0', '-isystem', path.join(here, 'compat'),
      '-Wno-deprecated-experimental-coroutine', '-o', path.join(tmp, 'page.js'), source],
      { env: { ...process.env, NODE_PATH: process.env.NODE_PATH || '/usr/share/nodejs' } });
    const native = execFileSync(path.join(tmp, 'native'), { encoding: 'utf8' }).split('\n');
    const page = execFileSync('node', [path.join(tmp, 'page.js')], { encoding: 'utf8' }).split('\n');
    const differ = native.map((l, i) => (l === page[i] ? null : `${l} | page: ${page[i]}`)).filter(Boolean);
    check(differ.length === 0 && native.length === page.length, "the page's number conversions read and write as the standard library's",
      differ.slice(0, 3).join('; '));
  } finally {
    fs.rmSync(tmp, { recursive: true, force: true });
  }
}

const server = await serve(buildDir, '127.0.0.1', 0, { '/test/remote_config.json': '{"interstitial_capping_seconds": 45}' });
const base = `http://127.0.0.1:${server.address().port}`;
const browser = await chromium.launch({
  executablePath: browserPath,
  headless: true,
  // WebGL on the CPU: the machines that run this have no graphics card.
  args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--autoplay-policy=user-gesture-required'],
});
// A phone held upright: touch, a 9:16 screen, two pixels a point.
const context = await browser.newContext({ viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
const timer = setTimeout(() => {
  console.log('web-test: FAIL the whole test took longer than 20 minutes');
  process.exit(1);
}, 20 * 60 * 1000);

try {
  // 1. The home screen, and how long it takes from the navigation.
  const page = await context.newPage();
  watch(page, 'home');
  const began = Date.now();
  await page.goto(`${base}/index.html`);
  const drawn = await until(page, () => window.zedu && window.zedu.state === 'playing' && window.zedu.query('').frames > 0, null, LOAD_MS);
  const drawnMs = Date.now() - began;
  const home = await untilTappable(page, 'Canvas/UIHome/Content/TapToStart', LOAD_MS);
  const homeMs = Date.now() - began;
  if (check(drawn && home, 'the page reaches the home screen', 'Tap to start never became tappable')) {
    figures.push(`navigation to the game's first frame (its loading screen) ${drawnMs} ms, to the home screen ${homeMs} ms`);
    await shot(page, 'web-home.png');
  }

  // 2. A real touch on "Tap to start" starts level 1: the home screen goes, a choice comes.
  if (home) {
    await touch(page, home);
    const choice = await untilTappable(page, 'choose right', PLAY_MS);
    const homeGone = await query(page, 'Canvas/UIHome/Content/TapToStart');
    check(choice && homeGone && !homeGone.tappable, 'a touch on Tap to start starts level 1',
      choice ? 'the home screen is still there' : 'no choice card came');
    if (choice) {
      await shot(page, 'web-choice.png');
      // 3. Played to the win by touch, one right card after another.
      let win = null;
      const deadline = Date.now() + PLAY_MS;
      while (!win && Date.now() < deadline) {
        const next = await until(page, () => {
          const z = window.zedu;
          const w = z.query('Canvas/UIWin/Content/ButtonNext');
          if (w.tappable) return { win: w };
          const c = z.query('choose right');
          return c.tappable ? { card: c } : null;
        }, null, Math.max(1000, deadline - Date.now()));
        if (!next) break;
        if (next.win) win = next.win;
        else {
          await touch(page, next.card);
          // The card answers; wait until it is gone before looking for the next one.
          await until(page, (p) => { const c = window.zedu.query('choose right'); return !c.tappable || c.path !== p; }, next.card.path, 30000);
        }
      }
      if (check(win, 'level 1 played by touch ends on the win panel', 'the win panel never came')) await shot(page, 'web-win.png');
    }

    // 4. Hidden: the game pauses (no frames) and saves; shown: it runs on.
    const savesBefore = await page.evaluate(() => window.zedu.persisted);
    await setHidden(page, true);
    const paused = await until(page, () => window.zedu.query('').paused, null, 10000);
    const framesThen = (await query(page, '')).frames;
    await page.waitForFunction((f) => performance.now() > f, await page.evaluate(() => performance.now() + 500));
    const framesLater = (await query(page, '')).frames;
    const saved = await until(page, (n) => window.zedu.persisted > n && !window.zedu.persistBusy(), savesBefore, 30000);
    check(paused && framesLater === framesThen && saved, 'a hidden page pauses the game and saves it',
      `paused ${!!paused}, frames ${framesThen} then ${framesLater}, saved ${!!saved}`);
    await setHidden(page, false);
    const resumed = await until(page, (f) => { const q = window.zedu.query(''); return !q.paused && q.frames > f + 10; }, framesLater, 30000);
    check(resumed, 'a page shown again resumes the game', 'no frames after it was shown');
  }

  // 4b. A finger's drag scrolls the level list with it.
  {
    const p = await context.newPage();
    watch(p, 'drag');
    await p.goto(`${base}/index.html`);
    const open = await untilTappable(p, 'Canvas/UIHome/Content/Buttons/ButtonLevel', LOAD_MS);
    const first = 'Canvas/UILevel/Content/List/Levels/ButtonLevel1';
    const before = open && (await touch(p, open), await untilTappable(p, first, 30000));
    let after = null;
    if (before) {
      const cdp = await context.newCDPSession(p);
      const finger = (type, y) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x: 180, y }] });
      await finger('touchStart', 450);
      for (let i = 1; i <= 12; ++i) {
        await finger('touchMove', 450 - i * 20);
        await p.waitForTimeout(16);
      }
      await finger('touchEnd');
      // The list follows the finger, then comes to rest.
      after = await until(p, (args) => {
        const q = window.zedu.query(args.path);
        return q.y < args.y - 150 ? q : null;
      }, { path: first, y: before.y }, 30000);
    }
    check(after, 'a touch drag scrolls the level list', before ? `level 1 stayed at ${before.y}` : 'the level list did not open');
    await p.close();
  }

  // 5. The frame time of a shipped level, as the page's own clock measures it (--perf).
  {
    const perfPage = await context.newPage();
    watch(perfPage, 'perf');
    await perfPage.goto(`${base}/index.html?perf`);
    const start = await untilTappable(perfPage, 'Canvas/UIHome/Content/TapToStart', LOAD_MS);
    if (start) {
      await touch(perfPage, start);
      await untilTappable(perfPage, 'choose right', PLAY_MS);
      // The seconds of the level's first stage after the first, when its pictures are in.
      const seen = await perfPage.evaluate(() => window.zedu.output.length);
      const lines = await until(perfPage, (from) => {
        const l = window.zedu.output.slice(from).filter((t) => /^info: perf: /.test(t));
        return l.length >= 5 ? l.slice(1) : null;
      }, seen, 60000);
      if (lines) {
        const ms = lines.map((l) => Number(/frame ([0-9.]+) ms/.exec(l)[1]));
        const worst = lines.map((l) => Number(/worst ([0-9.]+)\)/.exec(l)[1]));
        const mean = ms.reduce((a, b) => a + b, 0) / ms.length;
        figures.push(`level 1 frame in the page ${mean.toFixed(2)} ms on average over ${ms.length} s ` +
          `(the slowest second ${Math.max(...ms).toFixed(2)} ms, the slowest frame ${Math.max(...worst).toFixed(2)} ms)`);
      }
    }
    await perfPage.close();
  }
  await page.close();

  // 6. The scenario runner in the page: the bot wins levels 1 to 3, from a fresh store.
  const fresh = await browser.newContext({ viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
  const bot = await headlessRun(fresh, '?autoplay=3&seed=7', 'autoplay');
  const won = [1, 2, 3].every((n) => bot.output.some((l) => l.startsWith(`level ${n}: won`)));
  check(bot.status === 0 && won, 'the bot wins levels 1 to 3 in the page',
    `status ${bot.status}; ${bot.output.filter((l) => /^level |autoplay/.test(l)).join(' | ')}`);

  // 7. Progress survives a reload: the store is read back from the browser's own store.
  const prefsPage = await fresh.newPage();
  watch(prefsPage, 'reload');
  const read = async () => {
    await until(prefsPage, () => window.zedu && window.zedu.state === 'done', null, LOAD_MS);
    const out = await prefsPage.evaluate(() => window.zedu.output.join('\n'));
    const m = /"levelHighest":(\d+)/.exec(out);
    return m ? Number(m[1]) : 0;
  };
  await prefsPage.goto(`${base}/index.html?args=prefs%20get%20DataGame`);
  const first = await read();
  await prefsPage.reload();
  const again = await read();
  check(first >= 4 && again === first, 'a reload keeps levelHighest', `read ${first}, after the reload ${again}`);
  await prefsPage.close();

  // 8. A scenario with screenshots as data URLs.
  const scenario = ['await Canvas/UIHome/Content/TapToStart', 'screenshot /tmp/scenario-home.png', 'quit'].join('\n');
  const run = await headlessRun(context, `?script=${encodeURIComponent(scenario)}`, 'scenario');
  const url = run.shots['scenario-home.png'] || '';
  check(run.status === 0 && url.startsWith('data:image/png;base64,'), 'a scenario in the page gives its screenshot as a data URL',
    `status ${run.status}`);
  if (shotsDir && url) fs.writeFileSync(path.join(shotsDir, 'web-scenario-home.png'), Buffer.from(url.split(',')[1], 'base64'));

  // The same by a call in the page, and a scenario that fails says why.
  {
    const p = await context.newPage();
    watch(p, 'scenario-call', /^zedu: .*no such object|^zedu: .*Nowhere/);
    await p.goto(`${base}/index.html?args=--help`);
    await until(p, () => window.zedu && window.zedu.state === 'done', null, LOAD_MS);
    const called = await p.evaluate(() => {
      const status = window.zedu.scenario('await Canvas/UIHome/Content/TapToStart\nbuttons\nscreenshot /tmp/call.png\nquit');
      return { status, url: window.zedu.screenshots['call.png'] || '', buttons: window.zedu.output.filter((l) => l.startsWith('Canvas/')) };
    });
    check(called.status === 0 && called.url.startsWith('data:image/png;base64,') && called.buttons.includes('Canvas/UIHome/Content/TapToStart'),
      'zedu.scenario() runs a scenario in the page (buttons, screenshot)', JSON.stringify({ status: called.status, buttons: called.buttons }));
    const bad = await p.evaluate(() => {
      const status = window.zedu.scenario('tap Canvas/Nowhere');
      return { status, last: window.zedu.output[window.zedu.output.length - 1] };
    });
    check(bad.status === 2 && /Canvas\/Nowhere/.test(bad.last), 'a scenario that taps nothing ends with status 2 and names the path', JSON.stringify(bad));
    await p.close();
  }

  // 9. The remote configuration over the browser's fetch: a document, and a server that has none.
  for (const [doc, good] of [['/test/remote_config.json', true], ['/test/missing.json', false]]) {
    const rc = await context.newPage();
    watch(rc, 'remote-config', good ? null : /404/);
    await rc.goto(`${base}/index.html?remote-config=${encodeURIComponent(base + doc)}`);
    const said = await until(rc, (g) => {
      const out = window.zedu && window.zedu.output.join('\n');
      if (!out) return null;
      if (g) return /Fetch completed successfully!/.test(out) ? 'fetched' : null;
      const m = /warning: remote config: fetch failed: (.*)/.exec(out);
      return m && window.zedu.query('Canvas/UIHome/Content/TapToStart').tappable ? m[1] : null;
    }, good, LOAD_MS);
    if (good) check(said === 'fetched', 'the remote configuration is fetched over http', 'no "Fetch completed" line');
    else check(said === 'HTTP status 404', 'a remote configuration that is not there is a failed fetch, and the game goes on', `said ${said}`);
    await rc.close();
  }

  check(consoleErrors.length === 0, 'no error on the console', consoleErrors.slice(0, 5).join(' | '));
} finally {
  clearTimeout(timer);
  await browser.close();
  server.close();
}

for (const f of figures) console.log(`web-test: ${f}`);
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
