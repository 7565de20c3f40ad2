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
// One bot mission in software WebGL: about 45 s on 15 cores, 115 s on 2; room for a slower machine.
const BOT_TIMEOUT_MS = 480000;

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
  if (site) {
    site.server.closeAllConnections();
    site.server.close();
  }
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
      // unref: a pending time-out does not keep the test process alive after the tests.
      setTimeout(() => {
        if (!w.done) reject(new Error(`no console line ${pattern} in ${timeoutMs} ms; errors: ${errors.join('; ')}`));
      }, timeoutMs).unref();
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

// The centre of the widget called `name` in page pixels, asked of the game itself; null when a
// touch there would not reach it.
async function widgetCentre(page, name) {
  return page.evaluate((widget) => {
    const xy = Module._malloc(8);
    try {
      if (!Module.ccall('sc_tappable_widget_centre', 'number', ['string', 'number'], [widget, xy])) return null;
      const canvas = Module.canvas;
      const rect = canvas.getBoundingClientRect();
      return { x: rect.left + Module.getValue(xy, 'float') * rect.width / canvas.width,
               y: rect.top + Module.getValue(xy + 4, 'float') * rect.height / canvas.height };
    } finally {
      Module._free(xy);
    }
  }, name);
}

// Share of the sampled pixels that differ between two screenshots of one size.
function changedShare(a, b) {
  let changed = 0, total = 0;
  for (let y = 0; y < a.height; y += 5) {
    for (let x = 0; x < a.width; x += 5) {
      const p = png.pixel(a, x, y), q = png.pixel(b, x, y);
      ++total;
      if (p.some((v, i) => Math.abs(v - q[i]) > 24)) ++changed;
    }
  }
  return changed / total;
}

test('the page loads and draws the menu', async (t) => {
  const { page, waitFor, errors } = await openPage(DESKTOP, '');
  const first = await waitFor(/^first frame after/, 60000);
  t.diagnostic(first);
  await settle(page, 30);
  const image = await screenshot(page, 'menu.png');
  assert.ok(png.distinctColours(image) > 200, 'the menu frame is blank');
  assert.ok(await widgetCentre(page, 'Btn_Play'), 'no PLAY button on the menu');
  assert.deepStrictEqual(errors, []);
  await page.close();
});

test('a tap on PLAY opens the mode page', async () => {
  const { page, waitFor, errors } = await openPage(PHONE, '');
  await waitFor(/^first frame after/, 60000);
  await settle(page, 150);  // past the menu's entrance, for the README's picture
  const menu = await screenshot(page, 'web_phone.png');
  const play = await widgetCentre(page, 'Btn_Play');
  assert.ok(play, 'no PLAY button on the phone menu');
  await page.touchscreen.tap(play.x, play.y);
  await settle(page, 60);
  const modes = await screenshot(page, 'modes_phone.png');
  assert.strictEqual(await widgetCentre(page, 'Btn_Play'), null, 'PLAY is still there after the tap');
  assert.ok(await widgetCentre(page, 'Btn_Dino'), 'no Dino card after the tap');
  // Held upright the interface is a band across the middle: much of the screen is backdrop.
  assert.ok(changedShare(menu, modes) > 0.05, 'the screen did not change after the tap');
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
