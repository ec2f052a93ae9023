// The program compiled once (index.html starts that; should it fail, say from a server
// that does not send it as application/wasm, it is compiled from its bytes); each game
// instantiates it anew.
let compiled = null;
function compiledProgram() {
  if (!compiled) {
    const streamed = window.nalleProgram || Promise.reject(new Error('not streamed'));
    window.nalleProgram = null;
    compiled = streamed.catch(() => fetch('nalle.wasm').then((response) => {
      if (!response.ok) throw new Error(`nalle.wasm: HTTP ${response.status}`);
      return response.arrayBuffer();
    }).then((bytes) => WebAssembly.compile(bytes)));
    compiled.catch(() => { compiled = null; });
  }
  return compiled;
}

// The results panel is needed only when a game is over: its script loads once the first
// picture is up, so its bytes never hold the first picture back.
function loadResults() {
  if (document.querySelector('script[src="results.js"]')) return;
  const script = document.createElement('script');
  script.src = 'results.js';
  document.body.appendChild(script);
}

function startGame() {
  const waiting = placesReady();
  if (waiting) {
    waiting.then(() => startGame());
    return;
  }
  const instance = ++generation;
  game = null;
  keyWaker = null;
  soundsEnd = 0;
  nallePage.stopped = false;
  nallePage.message = '';
  probe?.gameStarted();
  window.nalleRecording?.beginGame();
  window.nalleResults?.programStarted();
  gameFacts.programChanged();
  showScreenText('');
  show(pictureOnCanvas ? '' : kLoadingLine);
  if (keyboard.hidden === keyboardShown()) showKeyboard();  // a replay begun or ended
  const module = {
    arguments: gameArguments(),
    nallePage: bridgeFor(instance),
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
    instantiateWasm(imports, receive) {
      compiledProgram().then((program) => WebAssembly.instantiate(program, imports)
        .then((made) => receive(made, program)))
        .catch((error) => instance === generation && nallePage.stop(`nalle: ${error}`));
      return {};
    },
    onRuntimeInitialized() {
      if (instance !== generation) return;
      game = module;
      module._nalle_display_size(canvas.width, canvas.height);
    },
    onAbort: (what) => instance === generation && nallePage.stop(String(what)),
  };
  window.nalleGame(module);
}
