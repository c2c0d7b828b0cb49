// Loads the game and starts it. What the running game asks of the page is in bridge.js.

const TUNING_TIMEOUT_MS = 1500;

const canvas = document.getElementById('canvas');
const cover = document.getElementById('cover');
const progress = document.getElementById('progress');

function showMessage(text) {
  document.getElementById('message').textContent = text;
  progress.hidden = true;
  cover.hidden = false;
}

function hasWebGl2() {
  const context = document.createElement('canvas').getContext('webgl2');
  context?.getExtension('WEBGL_lose_context')?.loseContext();
  return Boolean(context);
}

// The text of the tuning file, or of an empty one.
async function fetchTuning() {
  const abort = new AbortController();
  setTimeout(() => abort.abort(), TUNING_TIMEOUT_MS);
  try {
    const response = await fetch('tuning.json', {cache: 'no-cache', signal: abort.signal});
    if (response.ok) return await response.text();
    console.warn(`The tuning file tuning.json is missing (status ${response.status})`);
  } catch (error) {
    console.warn(`The tuning file tuning.json could not be fetched: ${error.message}`);
  }
  return '{}';
}

// A server that compresses gives no true length, so the bar then fills early.
async function fetchWithProgress(url) {
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url}: status ${response.status}`);
  const total = Number(response.headers.get('Content-Length')) || 3e6;
  const reader = response.body.getReader();
  const chunks = [];
  let received = 0;
  for (let read = await reader.read(); !read.done; read = await reader.read()) {
    chunks.push(read.value);
    received += read.value.length;
    progress.value = Math.min(received / total, 1);
  }
  return new Blob(chunks).arrayBuffer();
}

// Browsers let sound start only as a touch ends, and phones may stop it again at any time. While
// the game holds its sound for a pause, the context stays suspended: it resumes where it stood.
function keepSoundAlive(game) {
  for (const type of ['touchend', 'mouseup', 'keydown']) {
    addEventListener(type, () => {
      if (game.sound && !game.sound.held) game.sound.context.resume();
    }, true);
  }
}

async function start() {
  if (!hasWebGl2()) {
    showMessage('Rimguard needs WebGL 2, which this browser lacks or has switched off. ' +
                'Please try an up-to-date browser.');
    return;
  }
  const [wasmBinary, tuning] = await Promise.all([fetchWithProgress('rimguard.wasm'), fetchTuning()]);
  keepSoundAlive(await startGame({
    canvas,
    wasmBinary,
    tuning,
    safeArea: document.getElementById('safe-area'),
    onFirstFrame: () => { cover.hidden = true; },
    onAbort: () => showMessage('Something went wrong. Reload the page to play on.'),
  }));
  navigator.serviceWorker?.register('service_worker.js').catch((error) => console.warn(error));
}

for (const type of ['contextmenu', 'gesturestart']) {
  addEventListener(type, (event) => event.preventDefault());
}
// Without this the browser would never give the context back.
canvas.addEventListener('webglcontextlost', (event) => event.preventDefault());

start().catch((error) => {
  console.error(error);
  showMessage('Rimguard could not be loaded. Check the connection and reload the page.');
});
