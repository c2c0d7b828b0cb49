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
});
