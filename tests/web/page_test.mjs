import assert from 'node:assert/strict';
import {after, test} from 'node:test';
import {Phone, launchBrowser, siteFile} from './phone.mjs';

const browser = await launchBrowser();
after(() => browser.close());

// Keeps the page's audio context as `sound`, suspended as a browser holds it until a touch, and
// notes in `queuedUntil` when the last block queued on it ends.
function watchSound() {
  window.AudioContext = class extends AudioContext {
    constructor(...options) {
      super(...options);
      this.suspend();
      window.sound = this;
    }
  };
  window.queuedUntil = 0;
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function(when = 0, offset = 0) {
    const from = Math.max(when, this.context.currentTime);
    queuedUntil = Math.max(queuedUntil, from + this.buffer.duration - offset);
    start.call(this, when, offset);
  };
}

// As a phone hides the page when another app comes to the front.
function setHidden(phone, hidden) {
  return phone.page.evaluate((value) => {
    Object.defineProperty(document, 'hidden', {value, configurable: true});
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

for (const [width, height] of [[360, 640], [390, 844], [820, 1180]]) {
  test(`at ${width}×${height} it fills the screen and takes touches`, async (t) => {
    const phone = await Phone.open(t, browser, {width, height});
    await phone.started();
    await phone.assertPicture(`menu-${width}x${height}`);
    assert.deepEqual(await phone.page.evaluate(() => [canvas.width, canvas.height]), [width, height]);
    await phone.tap(...phone.locate('OpenSettings', 'soundToggle'));
    assert.equal(await phone.saved('Sound'), 'Disabled');
  });
}

test('it shows its progress while loading and can be put on the home screen', async (t) => {
  // Notes each value of the loading bar, from before the page's own scripts run.
  const watchProgress = () => {
    window.progressSeen = [];
    const note = () => {
      const bar = document.getElementById('progress');
      if (bar && !bar.hidden) window.progressSeen.push(bar.value);
      if (!bar?.hidden) setTimeout(note, 5);
    };
    note();
  };
  const phone = await Phone.open(t, browser, {setUp: watchProgress});
  await phone.started();
  const seen = await phone.page.evaluate(() => window.progressSeen);
  assert.ok(seen.some((value) => value > 0 && value <= 1), `the bar never moved: ${seen.slice(-3)}`);

  await phone.page.evaluate(() => navigator.serviceWorker.ready);
  const {installabilityErrors} = await phone.devtools.send('Page.getInstallabilityErrors');
  // The test's browser context is a private one, which the browser holds against any page.
  const errors = installabilityErrors.map((error) => error.errorId);
  assert.deepEqual(errors.filter((id) => id !== 'in-incognito'), []);
  const manifest = JSON.parse(String(siteFile('manifest.webmanifest')));
  assert.equal(manifest.display, 'fullscreen');
  assert.equal(manifest.orientation, 'portrait');
  assert.ok(manifest.icons.some((icon) => icon.sizes === '512x512'));
});

test('a setting survives a new version and a start offline', async (t) => {
  const phone = await Phone.open(t, browser);
  const buttons = phone.locate('OpenSettings', 'soundToggle');
  await phone.started();
  await phone.tap(...buttons);
  await phone.page.evaluate(() => navigator.serviceWorker.ready);

  // The game sets the title itself, so the new version is told by a mark of its own.
  phone.files['index.html'] =
      String(siteFile('index.html')).replace('</head>', '<meta name="version" content="new"></head>');
  phone.files['service_worker.js'] =
      String(siteFile('service_worker.js')).replace('${PREFIX}', '${PREFIX}new');
  // The new worker takes the page over once it has cached its version and dropped the old one.
  await phone.page.evaluate(async () => {
    const {serviceWorker} = navigator;
    while (!serviceWorker.controller) await new Promise((next) => setTimeout(next, 50));
    const replaced = new Promise((done) => {
      serviceWorker.addEventListener('controllerchange', done, {once: true});
    });
    await (await serviceWorker.ready).update();
    await replaced;
  });
  phone.goOffline();
  await phone.reload();

  assert.equal(await phone.page.evaluate(() => document.querySelector('meta[name=version]')?.content),
               'new');
  assert.equal(await phone.page.evaluate(async () => (await caches.keys()).length), 1);
  await phone.tap(...buttons);
  assert.equal(await phone.saved('Sound'), 'Enabled');
});

test('a touch starts the sound; a second finger presses, scrolls and zooms nothing', async (t) => {
  const phone = await Phone.open(t, browser, {setUp: watchSound});
  const [settings, toggle] = phone.locate('OpenSettings', 'soundToggle');
  await phone.started();
  await phone.tap(settings);
  await phone.page.waitForFunction(() => sound.state === 'running');

  const first = {id: 1, x: 20, y: 600};
  await phone.touch('touchStart', first);
  await phone.touch('touchStart', first, {id: 2, ...toggle});
  await phone.touch('touchEnd', {id: 2, ...toggle});
  await phone.touch('touchStart', first, {id: 3, x: 60, y: 560});
  await phone.touch('touchMove', {...first, y: 300}, {id: 3, x: 340, y: 20});
  await phone.touch('touchEnd');
  await phone.settle();
  assert.equal(await phone.saved('Sound'), 'Enabled');
  assert.deepEqual(await phone.page.evaluate(() => [scrollY, visualViewport.scale]), [0, 1]);
  await phone.tap(toggle);
  assert.equal(await phone.saved('Sound'), 'Disabled');
});

test('its sound is queued well ahead, and a pause holds it where it stood', async (t) => {
  const phone = await Phone.open(t, browser, {setUp: watchSound});
  await phone.started();
  await phone.tap(...phone.locate('OpenSettings'));
  await phone.page.waitForFunction(() => sound.state === 'running' && sound.currentTime > 0.5);
  // A frame that spends a quarter of a second from its start, as a scene loads.
  const aheadAfterLongFrame = await phone.page.evaluate(() => new Promise((done) => {
    Object.defineProperty(document, 'hidden', {
      configurable: true,
      get() {
        delete document.hidden;
        for (const end = performance.now() + 250; performance.now() < end;);
        done(queuedUntil - sound.currentTime);
        return false;
      },
    });
  }));
  assert.ok(aheadAfterLongFrame > 0, `${aheadAfterLongFrame} s short after a frame of 250 ms`);

  await setHidden(phone, true);
  await phone.page.waitForFunction(() => sound.state === 'suspended');
  const held = await phone.page.evaluate(() => sound.currentTime);
  await phone.tap({x: 20, y: 20});
  const afterTap = await phone.page.evaluate(() => [sound.state, sound.currentTime]);
  assert.deepEqual(afterTap, ['suspended', held]);
  await setHidden(phone, false);
  await phone.page.waitForFunction(() => sound.state === 'running');
  assert.ok(await phone.page.evaluate((time) => sound.currentTime - time < 0.1, held));
});

// Keeps the game's memory where a test can read it.
function keepMemory() {
  const instantiate = WebAssembly.instantiate;
  WebAssembly.instantiate = async (...args) => {
    const made = await instantiate(...args);
    window.gameMemory = (made.instance ?? made).exports.memory;
    return made;
  };
}

test('a level is started, swiped through and won by touch', async (t) => {
  // No blocks are needed, so playing the line to its end wins whatever the timing of the swipes.
  const tuning = '{"Dunk Mode Active": false, "Needed Block Count": "0"}';
  const phone = await Phone.open(t, browser, {files: {'tuning.json': tuning}, setUp: keepMemory});
  await phone.started();
  await phone.tap({x: 180, y: 400});
  for (let swipe = 0; swipe < 3; ++swipe) {
    await phone.touch('touchStart', {x: 200, y: 480});
    for (let step = 1; step <= 4; ++step) {
      await phone.touch('touchMove', {x: 200 - 20 * step, y: 480 - 50 * step});
      await new Promise((next) => setTimeout(next, 16));
    }
    await phone.touch('touchEnd');
    await phone.settle();
    if (swipe === 0) await phone.assertPicture('leap');
  }
  await phone.page.waitForFunction(() => JSON.parse(localStorage['rimguard.save']).Level === 2);
  // The game's memory only grows, so its size after a level is the peak of its heap.
  const heap = await phone.page.evaluate(() => window.gameMemory.buffer.byteLength);
  t.diagnostic(`the game's heap peaked at ${(heap / 2 ** 20).toFixed(1)} MB`);
});

test('it keeps clear of a notch', async (t) => {
  const phone = await Phone.open(t, browser, {width: 390, height: 844});
  const [settings, toggle] = phone.locate('OpenSettings', 'soundToggle');
  await phone.page.addStyleTag({content: '#safe-area { top: 60px; bottom: 60px; }'});
  await phone.started();
  await phone.assertPicture('notch');
  await phone.tap({x: settings.x, y: settings.y + 60}, toggle);
  assert.equal(await phone.saved('Sound'), 'Disabled');
});

test('it stops drawing while hidden, and comes back from a lost context', async (t) => {
  const phone = await Phone.open(t, browser);
  await phone.started();
  await setHidden(phone, true);
  assert.equal(await phone.isDrawing(), false);
  await setHidden(phone, false);
  assert.equal(await phone.isDrawing(), true);

  await phone.page.evaluate(() => {
    window.gpu = canvas.getContext('webgl2').getExtension('WEBGL_lose_context');
    gpu.loseContext();
  });
  assert.equal(await phone.isDrawing(), false);
  await phone.page.evaluate(() => gpu.restoreContext());
  assert.equal(await phone.isDrawing(), true);
  await phone.assertPicture('restored');
  assert.deepEqual(phone.log.filter((line) => line.includes('INVALID_')), []);
});

test('it plays on with blocked storage and a malformed tuning file, saying so once', async (t) => {
  const phone = await Phone.open(t, browser, {
    files: {'tuning.json': '{"Level Earning":'},
    setUp: () => Object.defineProperty(window, 'localStorage', {get() { throw new Error('denied'); }}),
  });
  await phone.started();
  assert.equal(await phone.isDrawing(), true);
  for (const words of ['tuning.json is malformed', 'Could not write the save']) {
    assert.equal(phone.log.filter((line) => line.includes(words)).length, 1, words);
  }
});

test('full storage keeps the old save until there is room again', async (t) => {
  const phone = await Phone.open(t, browser);
  await phone.started();
  await phone.page.evaluate(() => {
    for (let size = 1 << 22; size > 0;) {
      try {
        localStorage[`filler${localStorage.length}`] = 'x'.repeat(size);
      } catch {
        size >>= 1;
      }
    }
  });
  await phone.tap(...phone.locate('OpenSettings', 'soundToggle'));
  assert.equal(await phone.saved('Sound'), 'Enabled');
  await phone.page.evaluate(() => {
    for (const key of Object.keys(localStorage)) if (key.startsWith('filler')) delete localStorage[key];
  });
  await phone.page.waitForFunction(() => localStorage['rimguard.save'].includes('"Disabled"'));
});

test('without WebGL 2 it says so', async (t) => {
  const phone = await Phone.open(t, browser, {
    setUp: () => { HTMLCanvasElement.prototype.getContext = () => null; },
  });
  await phone.page.getByText('needs WebGL 2').waitFor();
  await phone.assertPicture('no-webgl');
});
