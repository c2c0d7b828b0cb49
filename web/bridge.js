// The functions that src/app/web/bridge.h declares. They are linked into rimguard.js.

mergeInto(LibraryManager.library, {
  // SDL's sound calls these two without declaring that it needs them.
  PageTuning__deps: ['$autoResumeAudioContext', '$dynCall'],
  PageTuning: function() {
    return allocateUTF8(Module.tuning);
  },

  PageStorageGet: function(key) {
    try {
      const text = localStorage.getItem(UTF8ToString(key));
      return text === null ? 0 : allocateUTF8(text);
    } catch (blocked) {
      return 0;
    }
  },

  PageStorageSet: function(key, text) {
    try {
      if (text) {
        localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
      } else {
        localStorage.removeItem(UTF8ToString(key));
      }
      return true;
    } catch (fullOrBlocked) {
      return false;
    }
  },

  PageFitCanvas: function(out) {
    // More pixels than this cost a phone battery and show nothing more.
    const density = Math.min(devicePixelRatio, 2);
    const canvas = Module.canvas;
    const all = canvas.getBoundingClientRect();
    const safe = Module.safeArea.getBoundingClientRect();
    const pixels = [all.width, all.height, safe.left - all.left, safe.top - all.top,
                    all.right - safe.right, all.bottom - safe.bottom]
                       .map((length) => Math.round(length * density));
    if (canvas.width !== pixels[0]) canvas.width = pixels[0];
    if (canvas.height !== pixels[1]) canvas.height = pixels[1];
    HEAP32.set(pixels, out >> 2);
  },

  PageIsHidden: function() {
    return document.hidden;
  },

  PageContextIsLost: function() {
    return Module.ctx.isContextLost();
  },

  PageShowGame: function() {
    Module.onFirstFrame();
  },

  PageVibrate: function(pulses, milliseconds) {
    // Before the first touch the call is refused, with a complaint.
    const touched = !navigator.userActivation || navigator.userActivation.hasBeenActive;
    if (navigator.vibrate && touched) navigator.vibrate(Array(2 * pulses - 1).fill(milliseconds));
  },

  PageOpen: function(url) {
    open(UTF8ToString(url), '_blank', 'noopener');
  },

  // The game queues blocks of sound ahead on a context of its own, all through one gain. The
  // context runs at the game's rate where the browser allows it, so that blocks join exactly.
  PageSoundOpen: function(rate) {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return false;
    let context;
    try {
      context = new Context({sampleRate: rate, latencyHint: 'interactive'});
    } catch (unsupportedRate) {
      context = new Context();
    }
    const gain = context.createGain();
    gain.connect(context.destination);
    // `queued` holds the blocks that have yet to end, in the order of their start.
    const sound = {context: context, gain: gain, rate: rate, queued: [], held: false};
    // A block that comes late plays from where the context has got to, so that it stays in step.
    sound.play = (block) => {
      const late = context.currentTime - block.when;
      if (block.when + late >= block.end) return;
      block.source.start(Math.max(block.when, 0), Math.max(late, 0));
      block.playing = true;
    };
    context.addEventListener('statechange', () => {
      if (context.state !== 'running') return;
      for (const block of sound.queued) if (!block.playing) sound.play(block);
    });
    Module.sound = sound;
    return true;
  },

  PageSoundNow: function() {
    const sound = Module.sound;
    return Math.floor(sound.context.currentTime * sound.rate);
  },

  // A browser that has yet to let the sound start complains of every block started, so blocks
  // queued before then start as it lets it.
  PageSoundQueue: function(start, samples, count) {
    const sound = Module.sound;
    const buffer = sound.context.createBuffer(1, count, sound.rate);
    buffer.copyToChannel(HEAPF32.subarray(samples >> 2, (samples >> 2) + count), 0);
    const source = sound.context.createBufferSource();
    source.buffer = buffer;
    source.connect(sound.gain);
    const when = start / sound.rate;
    const block = {source: source, start: start, when: when, end: when + buffer.duration};
    while (sound.queued.length && sound.queued[0].end < sound.context.currentTime) {
      sound.queued.shift();
    }
    sound.queued.push(block);
    if (sound.context.state === 'running') sound.play(block);
  },

  PageSoundDrop: function(start) {
    const sound = Module.sound;
    const dropped = sound.queued.filter((block) => block.start >= start);
    for (const block of dropped) if (block.playing) block.source.stop();
    sound.queued.length -= dropped.length;
  },

  // Over 5 ms, as the game's own fades. A pause then suspends the context, which holds its time
  // and what is queued on it until the pause ends.
  PageSoundFade: function(volume, paused) {
    const FADE_SECONDS = 0.005;
    const sound = Module.sound;
    const context = sound.context;
    const level = sound.gain.gain;
    const now = context.currentTime;
    level.cancelScheduledValues(now);
    level.setValueAtTime(level.value, now);
    level.linearRampToValueAtTime(paused ? 0 : volume, now + FADE_SECONDS);
    clearTimeout(sound.suspending);
    if (paused) {
      sound.suspending = setTimeout(() => context.suspend(), 2000 * FADE_SECONDS);
    } else if (sound.held) {
      context.resume();
    }
    sound.held = paused;
  },
});
