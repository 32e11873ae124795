// The page's side of the game (emcc --pre-js): the command line from the address, the data
// folder kept in the browser's store, the sound unlocked by the first touch, the log on the
// console, and `window.zedu` for whoever drives the page (web/web_test.mjs).
//
//   index.html                         the game
//   index.html?autoplay=3&seed=7       any option of the command line, as NAME=VALUE
//   index.html?script=TEXT             a scenario (one action a line), run headless
//   index.html?args=prefs%20list       a whole command line, words split at spaces
//
// In a page that ran headless, zedu.run(ARGS) and zedu.scenario(TEXT) run again.
// A headless run ends with window.zedu.status (the exit status), .output (its lines) and
// .screenshots (each picture it wrote, as a data URL by file name).
var zedu = (typeof window !== 'undefined' ? (window.zedu = window.zedu || {}) : {});
zedu.state = 'loading';
zedu.output = [];
zedu.errors = [];
zedu.screenshots = {};
zedu.persisted = 0;

Module.noInitialRun = true;
Module.canvas = document.getElementById('canvas');

function zeduLine(text, stream) {
  zedu.output.push(text);
  // The game's log lines say how grave they are; only its errors are errors here.
  // A run that fails says so on the error stream in a line of its own ("zedu: ...").
  if (/^error: /.test(text) || (stream === 'err' && /^zedu: /.test(text))) {
    zedu.errors.push(text);
    console.error(text);
  } else if (/^warning: /.test(text)) {
    console.warn(text);
  } else {
    console.log(text);
  }
}
Module.print = function (text) { zeduLine(text, 'out'); };
Module.printErr = function (text) { zeduLine(text, 'err'); };

// The command line from the address.
zedu.argsFromQuery = function (search) {
  var args = [];
  var params = new URLSearchParams(search);
  params.forEach(function (value, name) {
    if (name === 'args') {
      value.split(' ').filter(function (w) { return w.length > 0; }).forEach(function (w) { args.push(w); });
    } else if (name === 'script') {
      args.push('--script', '/tmp/scenario.txt');
    } else if (value === '') {
      args.push('--' + name);
    } else {
      args.push('--' + name, value);
    }
  });
  return args;
};

// The data folder (/data) lives in memory; the browser's store holds it between visits.
// Writes come in bursts (a save is a few entries, analytics a few lines): one copy goes to
// the store after the burst, and one more if something was written while it went.
var persistRunning = false, persistAgain = false;
zedu.persistBusy = function () { return persistRunning || persistAgain; };
Module.zeduPersist = function () {
  if (persistRunning) { persistAgain = true; return; }
  persistRunning = true;
  setTimeout(function () {
    FS.syncfs(false, function (err) {
      persistRunning = false;
      if (err) console.error('error: the data folder could not be saved in the browser: ' + err);
      else zedu.persisted++;
      if (persistAgain) { persistAgain = false; Module.zeduPersist(); }
    });
  }, 0);
};

// A page that goes away without being hidden first (some phones' browsers) still writes the
// data folder back; what was saved is in it already.
window.addEventListener('pagehide', function () { if (zedu.state === 'playing') Module.zeduPersist(); });

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  var script = new URLSearchParams(location.search).get('script');
  if (script !== null) FS.writeFile('/tmp/scenario.txt', script);
  addRunDependency('zedu-data');
  FS.syncfs(true, function (err) {
    // Without the browser's store (a private window may refuse it) the game still runs;
    // the store it opens is then fresh, and says so.
    if (err) console.warn('warning: the saved data could not be read from the browser: ' + err);
    removeRunDependency('zedu-data');
  });
});

// Sound may start only after the player has touched the page: the first touch, click or key
// resumes the audio the game opened.
function unlockAudio() {
  var sdl = Module.SDL2;
  if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') sdl.audioContext.resume();
  if (sdl && sdl.audioContext && sdl.audioContext.state === 'running') {
    ['touchend', 'mouseup', 'keydown'].forEach(function (t) { document.removeEventListener(t, unlockAudio, true); });
  }
}
['touchend', 'mouseup', 'keydown'].forEach(function (t) { document.addEventListener(t, unlockAudio, true); });

// Runs the game (or a headless run) with `args`; a headless run returns its exit status.
// One page runs one game: once it plays in the page, a headless run needs a page of its own.
zedu.run = function (args) {
  if (zedu.state === 'playing' || zedu.state === 'running') {
    throw new Error('the game is running in this page; a headless run needs a page of its own');
  }
  zedu.state = 'running';
  zedu.status = undefined;
  var before = zedu.output.length;
  var status;
  try {
    status = Module.callMain(args);
  } catch (e) {
    if (e === 'unwind') return undefined;  // the game's own loop now runs in the page
    zedu.errors.push(String(e));
    console.error('error: ' + e);
    status = 1;
  }
  if (status === undefined) return undefined;  // the game is running in the page
  // Every picture the run wrote, as data URLs.
  zedu.output.slice(before).forEach(function (line) {
    var m = /^zedu: screenshot (.+)$/.exec(line);
    if (!m) return;
    try {
      var bytes = FS.readFile(m[1]);
      var text = '';
      for (var i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      zedu.screenshots[m[1].split('/').pop()] = 'data:image/png;base64,' + btoa(text);
    } catch (err) {
      console.error('error: the screenshot ' + m[1] + ' cannot be read: ' + err);
    }
  });
  zedu.status = status;
  zedu.state = 'done';
  return status;
};

// A scenario (its text, one action a line) run headless, with more options if wanted:
// zedu.scenario('await Canvas/UIHome/Content/TapToStart\nscreenshot /tmp/home.png', ['--seed', '3']).
zedu.scenario = function (text, more) {
  FS.writeFile('/tmp/scenario.txt', String(text));
  return zedu.run(['--script', '/tmp/scenario.txt'].concat(more || []));
};

// What the game shows now (see zedu_page_query in src/platform/sdl/sdl_app.cpp).
zedu.query = function (path) {
  return JSON.parse(Module.ccall('zedu_page_query', 'string', ['string'], [path || '']));
};

Module.onRuntimeInitialized = function () {
  var args = zedu.argsFromQuery(location.search);
  zedu.args = args;
  setTimeout(function () {
    var status = zedu.run(args);
    if (status !== undefined) return;
    zedu.state = 'playing';
  }, 0);
};
