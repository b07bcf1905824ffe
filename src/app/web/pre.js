// The page around the game (linked with --pre-js): the loading bar, the saved
// files mounted before main runs, the sound started by the first touch, the
// canvas kept at the screen's own pixels, the files kept for playing offline,
// and a message in the game's place when it cannot start or has ended.
(function () {
  var fill = document.getElementById('fill');

  // Emscripten reports the data package's download as "... (done/total)".
  Module.setStatus = function (text) {
    var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
    if (m && fill) fill.style.width = Math.min(100, (100 * Number(m[1])) / Number(m[2])) + '%';
  };
  Module.monitorRunDependencies = function (left) {
    if (left === 0 && fill) fill.style.width = '100%';
  };

  // What the game wrote to stderr: its reason when it refuses to start
  // ("pizza-kitchen: ..."), shown below the message.
  var said = [];
  Module.printErr = function (text) {
    if (said.length < 6) said.push(text);
    if (/^pizza-kitchen: /.test(text)) console.error(text);
    else console.warn(text);
  };

  // Why it stopped, in words a parent understands, by what the game said.
  var reasons = [
    [/NetworkError|could not load|: \d{3}\b|Not Found|failed to fetch|fetching of the wasm/i,
     'The game could not be downloaded.', 'Please check the internet connection, then try again.'],
    [/cannot draw|cannot open a window|WebGL|no display/i,
     'This browser cannot show the game.', 'Please try another browser, or update this one.'],
    [/memory/i, 'The game needs more memory than this device gave it.',
     'Please close other apps or tabs, then try again.'],
  ];
  var over = false; // the first reason is the one shown (an abort also throws after it)
  function stopped(detail, started) {
    if (over) return;
    over = true;
    console.error('error: the game stopped: ' + detail);
    if (!Module.showStopped) return;
    for (var i = 0; i < reasons.length; ++i)
      if (reasons[i][0].test(detail)) return Module.showStopped(reasons[i][1], reasons[i][2], detail);
    if (started)
      return Module.showStopped('The game stopped.',
                                'Please try again. The coins and levels are kept.', detail);
    Module.showStopped('The game could not start.',
                       'Please try again. If it still does not start, this copy of the game needs an update.',
                       detail);
  }

  // Called by the game once its first frame is on the screen.
  Module.onFirstFrame = function () {
    Module.firstFrameMs = performance.now();
    var loading = document.getElementById('loading');
    if (loading) loading.remove();
    keepForOffline();
  };
  Module.onGameEnded = function (status) {
    if (status === 0) {
      // A grown-up closed the game through the parents' gate: a page cannot close itself.
      Module.showStopped('See you soon!', 'The kitchen is closed.', '', 'Play again');
      return;
    }
    stopped(said.join('\n') || 'the game ended with status ' + status, false);
  };
  Module.onAbort = function (what) {
    stopped(String(what), !!Module.firstFrameMs);
  };
  // The data package's download throws from its request's handler: the page's own error.
  window.addEventListener('error', function (e) {
    if (!Module.firstFrameMs && e.message) stopped(e.message, false);
  });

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

  // The page's files are kept by its service worker (sw.js, made by the build),
  // so it starts without a network after this visit; the browser is asked not to
  // clear the saved progress when space runs short. After the first frame: the
  // download of the game itself comes first.
  function keepForOffline() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.register('sw.js').then(function (registration) {
      // An app started from its icon seldom loads a page: each start looks for a new
      // build (offline it finds none, which is no fault).
      return registration.update().catch(function () {});
    }, function (e) {
      console.warn('warning: the game will not start offline here: ' + e);
    });
    if (navigator.storage && navigator.storage.persist)
      navigator.storage.persisted().then(function (kept) {
        if (!kept) return navigator.storage.persist();
      }).catch(function () {});
  }

  // The canvas has the screen's own pixels: SDL reads devicePixelRatio again on a
  // resize. A zoom resizes the page too; a move to a screen of another density may
  // change only the ratio, and not every browser says so: the game's loop asks
  // before each frame, and a changed ratio is made a resize.
  var ratio = window.devicePixelRatio;
  Module.followPixelRatio = function () {
    if (window.devicePixelRatio === ratio) return;
    ratio = window.devicePixelRatio;
    window.dispatchEvent(new Event('resize'));
  };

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
