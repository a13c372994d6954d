// The web page played in headless Chromium from a plain static server: the title, through the
// intro into the Drillpod, up the jump pad into the Graveyard, and the demo from the Monolith
// to the ending, with no error in the page's console. The pages a player sees when the game
// cannot run say so in words. Prints the figures of the page: size, start-up, frame rate, CPU
// and memory in play.
//
// Usage: node play_in_browser.mjs BUILD_FOLDER
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';
import { decodePng } from './png.mjs';
import { gameScreens, whichScreen, yellowPixels } from './screens.mjs';
import { serve } from './static_server.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const build = resolve(process.argv[2] || 'build-web');
const screens = gameScreens(resolve(here, '../../data'));
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const failures = [];
const figures = {};

function check(condition, what) {
  console.log(`${condition ? 'ok  ' : 'FAIL'} ${what}`);
  if (!condition) failures.push(what);
  return condition;
}

async function shot(page) {
  return decodePng(Buffer.from(await (await page.$('#canvas')).screenshot({ type: 'png' })));
}

// Polls the canvas until `wanted(screenshot)` holds or `ms` have passed; `between` runs
// between two looks (a key pressed, say). The last screenshot, or null when it never held.
async function waitForScreen(page, ms, wanted, between) {
  const end = Date.now() + ms;
  while (Date.now() < end) {
    const picture = await shot(page);
    if (wanted(picture)) return picture;
    if (between) await between();
    else await sleep(250);
  }
  return null;
}

// A key held as long as a player's tap, so that a frame of the game sees it down.
async function tap(page, key, ms = 80) {
  await page.keyboard.down(key);
  await sleep(ms);
  await page.keyboard.up(key);
}

// The processes of the browser (its own and all it started), read from /proc: for the CPU time
// (clock ticks) and memory of the page in play, its renderer's and the GPU process's included.
function browserProcesses(rootPid) {
  const parents = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'latin1');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parents.set(+entry, { parent: +fields[1], ticks: +fields[11] + +fields[12],
                            cmdline: readFileSync(`/proc/${entry}/cmdline`, 'latin1') });
    } catch { /* gone meanwhile */ }
  }
  const family = new Set([rootPid]);
  for (let grew = true; grew;) {
    grew = false;
    for (const [pid, p] of parents) if (family.has(p.parent) && !family.has(pid)) family.add(pid), (grew = true);
  }
  return [...family].filter((pid) => parents.has(pid)).map((pid) => ({ pid, ...parents.get(pid) }));
}

const ticks = (processes) => processes.reduce((sum, p) => sum + p.ticks, 0);

function rssMB(pid) {
  const status = readFileSync(`/proc/${pid}/status`, 'latin1');
  return +(+/VmRSS:\s+(\d+)/.exec(status)[1] / 1024).toFixed(1);
}

const isScreen = (name) => (picture) => whichScreen(picture, screens) === name;

// A gamepad of the browser's standard layout, plugged in, whose buttons the test presses.
function plugInAPad() {
  const pad = { id: 'Test Pad (STANDARD GAMEPAD)', index: 0, connected: true, mapping: 'standard', timestamp: 1,
                axes: [0, 0, 0, 0], buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })) };
  navigator.getGamepads = () => [pad, null, null, null];
  window.pressPadButton = (button, down) => {
    pad.buttons[button] = { pressed: down, touched: down, value: down ? 1 : 0 };
    pad.timestamp += 1;
  };
}

async function tapPad(page, button) {
  await page.evaluate((b) => window.pressPadButton(b, true), button);
  await sleep(100);
  await page.evaluate((b) => window.pressPadButton(b, false), button);
}

async function openPage(browser, url, errors, beforeLoad) {
  const page = await browser.newPage();
  if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
  await page.setViewport({ width: 900, height: 700 });
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(String(error)));
  await page.goto(url);
  return page;
}

async function noticeSays(page, text, ms = 15000) {
  try {
    await page.waitForFunction((t) => document.getElementById('notice').textContent.includes(t), { timeout: ms }, text);
    return true;
  } catch {
    return false;
  }
}

// The first screen waits for a key, which lets the page make sound; then the game starts.
async function start(page) {
  if (!(await noticeSays(page, 'Click or press a key'))) return false;
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => window.quendravoxTimes.firstFrame !== undefined, { timeout: 15000 });
  return true;
}

async function playThroughTheFirstRooms(browser, url) {
  const errors = [];
  const page = await openPage(browser, url, errors, plugInAPad);
  const started = check(await start(page), 'the first screen asks for a key, and the game starts on one');
  if (!started) return page.close();
  const times = await page.evaluate(() => window.quendravoxTimes);
  figures.loadToReadyMs = Math.round(times.ready - times.loaded);
  figures.keyToFirstFrameMs = Math.round(times.firstFrame - times.started);

  check(await waitForScreen(page, 10000, isScreen('title')), 'the title shows');
  const audio = await page.waitForFunction(() => window.Module.SDL2?.audioContext?.state === 'running', { timeout: 10000 })
    .then(() => true, () => false);
  check(audio, 'the game plays through Web Audio once started');
  // Through the title, the intro text and the systems check: each takes a key once it is up.
  let presses = 0;
  const keys = ['z', 's', 'x'];
  const inDrillpod = await waitForScreen(page, 40000, isScreen('drillpod'), async () => {
    await tap(page, keys[presses++ % keys.length]);
    await sleep(700);
  });
  if (!check(inDrillpod, 'keys lead through the intro into the Drillpod')) return page.close();

  // Play as it runs: frames, the page's CPU time and its memory over five seconds.
  const metrics = async () => Object.fromEntries((await page._client().send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  await page._client().send('Performance.enable');
  // The browser's own animation frames are counted alongside: a busy machine gives fewer.
  const pid = browser.process().pid, ticksBefore = ticks(browserProcesses(pid));
  const before = await metrics(), framesBefore = await page.evaluate(() => Module.framesShown), t0 = Date.now();
  const browserFrames = await page.evaluate(() => new Promise((done) => {
    let frames = 0;
    const end = performance.now() + 5000;
    const count = () => (performance.now() < end ? (++frames, requestAnimationFrame(count)) : done(frames));
    requestAnimationFrame(count);
  }));
  const after = await metrics(), framesAfter = await page.evaluate(() => Module.framesShown), seconds = (Date.now() - t0) / 1000;
  figures.framesPerSecond = +((framesAfter - framesBefore) / seconds).toFixed(1);
  figures.browserFramesPerSecond = +(browserFrames / 5).toFixed(1);
  figures.pageThreadCpuPercent = Math.round((100 * (after.TaskDuration - before.TaskDuration)) / seconds);
  // Linux counts 100 ticks a second.
  figures.browserCpuPercentOfOneCore = Math.round((ticks(browserProcesses(pid)) - ticksBefore) / seconds);
  const renderers = browserProcesses(pid).filter((p) => p.cmdline.includes('--type=renderer'));
  figures.rendererRssMB = Math.max(...renderers.map((p) => rssMB(p.pid)));
  figures.wasmMemoryMB = +((await page.evaluate(() => Module.HEAP8.length)) / 2 ** 20).toFixed(1);
  figures.jsHeapMB = +(after.JSHeapUsedSize / 2 ** 20).toFixed(1);
  check(figures.framesPerSecond >= 0.9 * figures.browserFramesPerSecond,
        `play keeps the browser's pace (${figures.framesPerSecond} frames a second, the browser's ${figures.browserFramesPerSecond})`);

  // Down onto the red jump pad and, standing still there, jump: the leap ends in the Graveyard.
  const inGraveyard = await waitForScreen(page, 30000, isScreen('graveyard'), async () => {
    await tap(page, 'ArrowDown', 250);
    await sleep(400);
    await tap(page, 's');
    await sleep(1500);
  });
  // SHOTS=FOLDER keeps a picture of the game in the browser there.
  if (process.env.SHOTS) await page.screenshot({ path: `${process.env.SHOTS}/${inGraveyard ? 'graveyard' : 'not-graveyard'}.png` });
  check(inGraveyard, 'the jump pad leads up into the Graveyard');

  // The page losing the keyboard, or its tab hidden, pauses the game: the pause screen comes
  // over the room and stands still until P.
  const leaving = {
    'loses the keyboard': () => window.dispatchEvent(new Event('blur')),
    'is hidden': () => {
      Object.defineProperty(document, 'hidden', { value: true, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    },
  };
  for (const [how, leave] of Object.entries(leaving)) {
    await page.evaluate(leave);
    const paused = await waitForScreen(page, 5000, (picture) => whichScreen(picture, screens) === null);
    await page.evaluate(() => {
      delete document.hidden;  // shown again, if it was hidden
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await sleep(1000);
    const later = await shot(page);
    check(paused && Buffer.compare(paused.rgba, later.rgba) === 0, `the game pauses when the page ${how}`);
    await tap(page, 'p');
    check(await waitForScreen(page, 5000, isScreen('graveyard')), `P goes on playing after the page ${how}`);
  }

  // Start on a gamepad pauses and resumes, as P does.
  const START = 9;
  await tapPad(page, START);
  check(await waitForScreen(page, 5000, (picture) => whichScreen(picture, screens) === null), 'Start on a gamepad pauses');
  await sleep(500);
  await tapPad(page, START);
  check(await waitForScreen(page, 5000, isScreen('graveyard')), 'and Start again goes on playing');

  check(errors.length === 0, `no errors in the console${errors.length ? ': ' + errors.join(' | ') : ''}`);
  await page.close();
}

async function demoToTheEnding(browser, url) {
  const errors = [];
  const page = await openPage(browser, url + '?demo&start-room=monolith', errors);
  if (!check(await start(page), 'the demo starts on a key')) return page.close();
  const robotsLine = await waitForScreen(page, 150000, (picture) => yellowPixels(picture) > 100);
  check(robotsLine, 'the demo beats the boss in the Monolith and shows the ending');
  check(await noticeSays(page, 'The game has ended', 60000), 'after the ending the page says the game has ended');
  check(errors.length === 0, `no errors in the console in the demo${errors.length ? ': ' + errors.join(' | ') : ''}`);
  await page.close();
}

// What a player reads when the game cannot run, instead of a blank canvas.
async function errorsInWords(browser, url) {
  const cases = [
    { what: 'no WebAssembly', before: () => delete window.WebAssembly, says: 'cannot run WebAssembly' },
    { what: 'a failed download', block: 'quendravox.wasm', says: 'could not be downloaded' },
    { what: 'an address the game cannot follow', query: '?start-room=moon', key: true, says: 'no room called "moon"' },
  ];
  for (const c of cases) {
    const page = await browser.newPage();
    if (c.before) await page.evaluateOnNewDocument(c.before);
    if (c.block) {
      await page.setRequestInterception(true);
      page.on('request', (request) => (request.url().endsWith(c.block) ? request.respond({ status: 404 }) : request.continue()));
    }
    await page.goto(url + (c.query || ''));
    if (c.key) {
      await noticeSays(page, 'Click or press a key');
      await page.keyboard.press('Enter');
    }
    check(await noticeSays(page, c.says), `${c.what} is said in words on the page`);
    await page.close();
  }
}

function sizes() {
  let raw = 0, gzipped = 0;
  for (const name of readdirSync(build)) {
    const bytes = readFileSync(resolve(build, name));
    raw += statSync(resolve(build, name)).size;
    gzipped += gzipSync(bytes, { level: 9 }).length;
  }
  figures.rawMB = +(raw / 2 ** 20).toFixed(2);
  figures.gzippedMB = +(gzipped / 2 ** 20).toFixed(2);
  check(gzipped <= 3 * 2 ** 20, `the page is ${figures.gzippedMB} MB gzipped, at most 3`);
}

const server = await serve(build);
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: 'new',
  args: ['--no-sandbox', '--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
         '--autoplay-policy=no-user-gesture-required'],
});
try {
  sizes();
  await errorsInWords(browser, server.url);
  await playThroughTheFirstRooms(browser, server.url);
  await demoToTheEnding(browser, server.url);
} finally {
  await browser.close();
  server.close();
}
console.log('figures ' + JSON.stringify(figures));
if (failures.length) {
  console.log(`${failures.length} failed`);
  process.exit(1);
}
