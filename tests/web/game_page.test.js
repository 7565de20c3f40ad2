// The browser build in Debian's headless Chromium (software WebGL 2): the page loads and draws
// the menu, a tap on PLAY opens the mode page, the bot plays a mission through the page's address,
// and the coins it earned are still there after a reload. Run by scripts/web-test.sh.
'use strict';
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const { after, before, test } = require('node:test');
const puppeteer = require('puppeteer-core');
const png = require('./png_stats.js');
const { serve } = require('./static_server.js');

const ROOT = path.resolve(__dirname, '../..');
const SITE = process.env.SC_WEB_SITE || path.join(ROOT, 'build/web');
const OUT = process.env.SC_WEB_TEST_OUT || path.join(ROOT, 'build/web-test');
const CHROMIUM = process.env.SC_CHROMIUM || '/usr/bin/chromium';
const PHONE = { width: 412, height: 915, isMobile: true, hasTouch: true, deviceScaleFactor: 1 };
const DESKTOP = { width: 1280, height: 720 };
const SMALL = { width: 640, height: 360 };  // the bot's runs: fewer pixels for software WebGL
const PLAY_GREEN = [58, 158, 70];  // the PLAY button's face
const BOT_TIMEOUT_MS = 180000;

let site;
let browser;

before(async () => {
  site = await serve(SITE);
  browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: 'new',
    args: ['--no-sandbox', '--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
           '--autoplay-policy=no-user-gesture-required'],
  });
});

after(async () => {
  if (browser) await browser.close();
  if (site) site.server.close();
});

// A page whose console lines are collected; waitFor(regex) resolves with the first matching line.
async function openPage(viewport, address) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  const lines = [];
  const waiters = [];
  const errors = [];
  page.on('console', (message) => {
    const text = message.text();
    lines.push(text);
    for (const w of waiters) if (!w.done && w.pattern.test(text)) { w.done = true; w.resolve(text); }
  });
  page.on('pageerror', (error) => errors.push(error.message));
  const waitFor = (pattern, timeoutMs) => {
    const seen = lines.find((line) => pattern.test(line));
    if (seen) return Promise.resolve(seen);
    return new Promise((resolve, reject) => {
      const w = { pattern, resolve, done: false };
      waiters.push(w);
      setTimeout(() => {
        if (!w.done) reject(new Error(`no console line ${pattern} in ${timeoutMs} ms; errors: ${errors.join('; ')}`));
      }, timeoutMs);
    });
  };
  await page.goto(site.url + address);
  return { page, waitFor, errors };
}

// A few frames of the running game.
async function settle(page, frames) {
  await page.evaluate((n) => new Promise((resolve) => {
    const step = (left) => (left ? requestAnimationFrame(() => step(left - 1)) : resolve());
    step(n);
  }), frames);
}

async function screenshot(page, name) {
  const buffer = await page.screenshot({ type: 'png' });
  fs.mkdirSync(OUT, { recursive: true });
  fs.writeFileSync(path.join(OUT, name), buffer);
  return png.decode(buffer);
}

// The centre of the PLAY button's green face, searched in the middle of the screen.
function findPlay(image) {
  let sx = 0, sy = 0, n = 0;
  for (let y = Math.floor(image.height * 0.25); y < image.height * 0.75; y += 2) {
    for (let x = Math.floor(image.width * 0.2); x < image.width * 0.8; x += 2) {
      if (png.pixel(image, x, y).every((v, i) => Math.abs(v - PLAY_GREEN[i]) <= 28)) { sx += x; sy += y; ++n; }
    }
  }
  return n > 50 ? { x: Math.round(sx / n), y: Math.round(sy / n) } : null;
}

test('the page loads and draws the menu', async (t) => {
  const { page, waitFor, errors } = await openPage(DESKTOP, '');
  const first = await waitFor(/^first frame after/, 60000);
  t.diagnostic(first);
  await settle(page, 30);
  const image = await screenshot(page, 'menu.png');
  assert.ok(png.distinctColours(image) > 200, 'the menu frame is blank');
  assert.ok(findPlay(image), 'no PLAY button on the menu');
  assert.deepStrictEqual(errors, []);
  await page.close();
});

test('a tap on PLAY opens the mode page', async () => {
  const { page, waitFor, errors } = await openPage(PHONE, '');
  await waitFor(/^first frame after/, 60000);
  await settle(page, 30);
  const menu = await screenshot(page, 'web_phone.png');
  const play = findPlay(menu);
  assert.ok(play, 'no PLAY button on the phone menu');
  const box = { x0: play.x - 20, x1: play.x + 20, y0: play.y - 8, y1: play.y + 8 };
  assert.ok(png.shareNear(menu, box, PLAY_GREEN, 28) > 0.5);
  await page.touchscreen.tap(play.x, play.y);
  await settle(page, 60);
  const modes = await screenshot(page, 'modes_phone.png');
  assert.ok(png.shareNear(modes, box, PLAY_GREEN, 28) < 0.2, 'the menu still shows PLAY after the tap');
  assert.ok(png.distinctColours(modes) > 200, 'the mode page is blank');
  assert.deepStrictEqual(errors, []);
  await page.close();
});

test('the bot completes Dino level 1 and its coins survive a reload', async (t) => {
  const address = '?autoplay=0:1&seed=1&profile=1';
  const { page, waitFor, errors } = await openPage(SMALL, address);
  const first = await waitFor(/^result /, BOT_TIMEOUT_MS);
  t.diagnostic(first);
  assert.match(first, /^result mode=0 level=1 outcome=complete coins=\d+/);
  const coins = (line) => Number(/ coins=(\d+)/.exec(line)[1]);
  assert.ok(coins(first) > 0);
  // The profile reaches IndexedDB in the background: wait until no copy is running.
  await page.waitForFunction(() => !Module.scPersisting, { timeout: 30000 });

  const again = await openPage(SMALL, address);
  const second = await again.waitFor(/^result /, BOT_TIMEOUT_MS);
  t.diagnostic(second);
  assert.ok(coins(second) > coins(first), `the coins were not kept: ${first} / ${second}`);
  assert.deepStrictEqual(errors.concat(again.errors), []);
  await again.page.close();
  await page.close();
});
