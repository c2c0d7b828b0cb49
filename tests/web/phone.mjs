// Serves the built site and plays it in Chromium, as a phone with real touch events.

import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {mkdirSync, readFileSync, writeFileSync} from 'node:fs';
import {createServer} from 'node:http';
import {extname} from 'node:path';
import {fileURLToPath} from 'node:url';
import {chromium} from 'playwright-core';

const ROOT = fileURLToPath(new URL('../..', import.meta.url));
const OUTPUT = `${ROOT}/build-web/page-test`;
const TYPES = {
  '.html': 'text/html',
  '.js': 'text/javascript',
  '.css': 'text/css',
  '.png': 'image/png',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
};
// Opens on the main menu.
const TUNING = '{"Dunk Mode Active": false}';

mkdirSync(OUTPUT, {recursive: true});

export function launchBrowser() {
  return chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  });
}

export function siteFile(name) {
  return readFileSync(`${ROOT}/build-web/site/${name}`);
}

// `files` overrides those of the site, and may be changed while it is served.
async function serve(files) {
  const server = createServer((request, response) => {
    const name = request.url.slice(1) || 'index.html';
    try {
      const body = files[name] ?? siteFile(name);
      response.setHeader('Content-Type', TYPES[extname(name)] ?? 'application/octet-stream');
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((listening) => server.listen(0, '127.0.0.1', listening));
  return server;
}

export class Phone {
  // Opens the page, and closes everything when the test ends. `setUp` runs ahead of its scripts.
  static async open(test, browser, {width = 360, height = 640, setUp, files} = {}) {
    const phone = new Phone();
    phone.size = {width, height};
    phone.files = {'tuning.json': TUNING, ...files};
    phone.server = await serve(phone.files);
    const context = await browser.newContext({viewport: phone.size, isMobile: true, hasTouch: true});
    context.setDefaultTimeout(120000);
    test.after(async () => {
      await context.close();
      phone.goOffline();
      assert.deepEqual(phone.errors, []);
    });
    await context.addInitScript(watchDrawing);
    if (setUp) await context.addInitScript(setUp);
    phone.page = await context.newPage();
    phone.page.on('pageerror', (error) => phone.errors.push(String(error.stack ?? error)));
    phone.page.on('console', (message) => phone.log.push(message.text()));
    phone.devtools = await context.newCDPSession(phone.page);
    await phone.page.goto(`http://localhost:${phone.server.address().port}/`);
    return phone;
  }

  errors = [];
  log = [];

  goOffline() {
    this.server.close();
    this.server.closeAllConnections();
  }

  async started() {
    await this.page.locator('#cover').waitFor({state: 'hidden'});
    await this.settle();
  }

  async reload() {
    await this.page.reload();
    await this.started();
  }

  // Lets a panel pop in: at least 6 frames, since a slow one counts for only a tenth of a second.
  settle() {
    return this.page.evaluate(async () => {
      const start = performance.now();
      for (let frames = 0; frames < 6 || performance.now() < start + 600; ++frames) {
        await new Promise(requestAnimationFrame);
      }
    });
  }

  // Where each button is once those before it have been tapped, as playtest finds it.
  locate(...buttons) {
    const {width, height} = this.size;
    writeFileSync(`${OUTPUT}/tuning.json`, TUNING);
    const input = buttons.map((name) => `wait 1\nwhere ${name}\ntap ${name}\n`).join('');
    const options = ['--size', `${width}x${height}`, '--tuning', `${OUTPUT}/tuning.json`, '-'];
    const lines = execFileSync(`${ROOT}/build/playtest`, options, {input, encoding: 'utf8'});
    return lines.trim().split('\n').map((line) => {
      const [x, y] = line.split(' ');
      return {x: x * width, y: y * height};
    });
  }

  // `touchPoints` are the fingers that are down after a start or a move, or that an end lifts.
  touch(type, ...touchPoints) {
    return this.devtools.send('Input.dispatchTouchEvent', {type, touchPoints});
  }

  async tap(...points) {
    for (const point of points) {
      await this.touch('touchStart', point);
      await this.touch('touchEnd');
      await this.settle();
    }
  }

  saved(key) {
    return this.page.evaluate((key) => JSON.parse(localStorage['rimguard.save'])[key], key);
  }

  async isDrawing() {
    await this.settle();
    await this.page.evaluate(() => { window.drawCalls = 0; });
    await this.settle();
    return this.page.evaluate(() => window.drawCalls > 0);
  }

  // Keeps a screenshot, and checks that it shows more than a flat colour would compress to.
  async assertPicture(name) {
    const png = await this.page.screenshot({path: `${OUTPUT}/${name}.png`});
    assert.ok(png.length > 40000, `${name}.png is nearly blank`);
  }
}

// Runs in the page.
function watchDrawing() {
  const draw = WebGL2RenderingContext.prototype.drawElements;
  WebGL2RenderingContext.prototype.drawElements = function(...args) {
    window.drawCalls = (window.drawCalls ?? 0) + 1;
    draw.apply(this, args);
  };
}
