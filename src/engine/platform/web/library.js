// The browser side of the platform layer, linked into the page with --js-library.
// The saved files: the user's data folder (/libsdl, SDL's pref path) is an IDBFS
// mount, read from IndexedDB before main starts (src/app/web/pre.js) and written
// back after every change. One copy runs at a time; a change made during one is
// copied by the next, so no write is lost and none runs twice at once.
mergeInto(LibraryManager.library, {
  // SDL's audio calls autoResumeAudioContext and dynCall from its own JavaScript;
  // emscripten's SDL port would ask for them, our own build of SDL asks here.
  pk_web_save_files__deps: ['$FS', '$autoResumeAudioContext', '$dynCall'],
  pk_web_save_files: function () {
    var s = Module.pkSave || (Module.pkSave = { running: false, again: false });
    if (s.running) { s.again = true; return; }
    s.running = true;
    FS.syncfs(false, function (err) {
      s.running = false;
      if (err) console.error('error: saving progress to the browser failed: ' + err);
      else if (Module.onSaved) Module.onSaved();
      if (s.again) { s.again = false; _pk_web_save_files(); }
    });
  },
  // With asyncify on, emscripten's own fsync waits for a copy to IndexedDB; called
  // from SQLite, which is not rewritten for waiting, that would stop the game. The
  // files are in memory, and pk_web_save_files copies them after each write.
  fd_sync__deps: ['$SYSCALLS'],
  fd_sync__sig: 'ii',
  fd_sync: function (fd) {
    var stream = SYSCALLS.getStreamFromFD(fd);
    if (stream.stream_ops && stream.stream_ops.fsync) return -stream.stream_ops.fsync(stream);
    return 0;
  },
  // Waits for the browser's next animation frame, giving it the page meanwhile.
  pk_web_next_frame__deps: ['$Asyncify'],
  pk_web_next_frame: function () {
    return Asyncify.handleSleep(function (wakeUp) {
      requestAnimationFrame(function () {
        if (Module.followPixelRatio) Module.followPixelRatio();
        wakeUp();
      });
    });
  },
  // The first frame is on the screen: the page hides its loading bar.
  pk_web_first_frame: function () {
    if (Module.onFirstFrame) Module.onFirstFrame();
  },
  // The game's run is over (not 0: it refused to start): the page says so in its place.
  pk_web_game_ended: function (status) {
    if (Module.onGameEnded) Module.onGameEnded(status);
  },
  // Only http(s) addresses reach here (engine/platform/OpenUrl.cpp checks them);
  // the new page gets no handle back to the game's.
  pk_web_open_url: function (address) {
    window.open(UTF8ToString(address), '_blank', 'noopener,noreferrer');
  },
});
