// The page around the game (linked with --pre-js): the loading bar, the saved
// files mounted before main runs, and the sound started by the first touch.
(function () {
  var fill = document.getElementById('fill');
  var loading = document.getElementById('loading');

  // Emscripten reports the data package's download as "... (done/total)".
  Module.setStatus = function (text) {
    var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
    if (m && fill) fill.style.width = (100 * Number(m[1]) / Number(m[2])) + '%';
  };
  Module.monitorRunDependencies = function (left) {
    if (left === 0 && fill) fill.style.width = '100%';
  };
  // Called by the game once its first frame is on the screen.
  Module.onFirstFrame = function () {
    Module.firstFrameMs = performance.now();
    if (loading) loading.remove();
  };
  Module.onAbort = function (what) {
    if (!loading) return;
    loading.classList.add('failed');
    document.getElementById('what').textContent = 'The game could not start. Please reload the page.';
    console.error('error: the game stopped: ' + what);
  };

  // SDL's data folder (its pref path) holds the progress store: kept in the
  // page's IndexedDB, read back before main opens the store.
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir('/libsdl');
    FS.mount(IDBFS, {}, '/libsdl');
    addRunDependency('pk-saved-files');
    FS.syncfs(true, function (err) {
      if (err) console.warn('warning: the saved progress could not be read: ' + err);
      removeRunDependency('pk-saved-files');
    });
  });

  // Browsers start sound only from a gesture: a touch's end, a click, a key.
  // (A touch's start does not count, so SDL's own attempt then is not enough.)
  function resumeAudio() {
    var sdl = Module.SDL2;
    var ctx = sdl && sdl.audioContext;
    if (ctx && ctx.state === 'suspended') ctx.resume();
  }
  ['touchend', 'pointerup', 'mouseup', 'keydown'].forEach(function (type) {
    window.addEventListener(type, resumeAudio, { capture: true, passive: true });
  });

  // A hidden tab: the browser stops the game's frames (so its time holds), and the
  // sound, which the browser would go on playing, stops with them.
  var heard = false;
  document.addEventListener('visibilitychange', function () {
    var ctx = Module.SDL2 && Module.SDL2.audioContext;
    if (!ctx) return;
    if (document.hidden) {
      heard = ctx.state === 'running';
      if (heard) ctx.suspend();
    } else if (heard) {
      ctx.resume();
    }
  });
})();
