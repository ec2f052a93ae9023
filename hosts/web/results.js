// The results: the games kept in this browser (IndexedDB; nothing leaves the browser), the
// last game's rounds with their answers, the places to practise, and the kept games saved
// as a spreadsheet's CSV or as the runner's JSON Lines. "Tulokset" opens them at any time
// outside a game. The game hands over a game's summary only once the game is over, the
// panel goes when the next game starts and the button stays unavailable until that game
// ends, so no answer is on the page while its round is played.
//
// The panel opens in the largest room the picture and the on-screen keyboard leave free,
// over the page's title and buttons where need be: it never covers or shrinks the picture
// or a key, so the game goes on with the panel open.
'use strict';
(function () {
  const kPlacesShown = 10;
  const kDatabase = 'nalle';
  const kStore = 'games';
  const kMargin = 6;        // the page's own padding
  const kClearance = 4;     // between the panel and what it keeps clear of
  const kReadableWidth = 200;  // narrower rooms are taken only when no other is left

  // ---- The games kept: one record a game, its summary's lines as the game gave them
  // (records of older pages hold the summary read into one JSON object instead).
  let database = null;
  function openDatabase() {
    database ??= new Promise((resolve, reject) => {
      const request = indexedDB.open(kDatabase, 1);
      request.onupgradeneeded = () => request.result.createObjectStore(kStore, { autoIncrement: true });
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
    database.catch(() => { database = null; });
    return database;
  }

  // Runs work on the store in one transaction; resolves once it is committed.
  async function inStore(mode, work) {
    const transaction = (await openDatabase()).transaction(kStore, mode);
    return new Promise((resolve, reject) => {
      let result;
      transaction.oncomplete = () => resolve(result);
      transaction.onabort = () => reject(transaction.error ?? new Error('aborted'));
      work(transaction.objectStore(kStore), (value) => { result = value; });
    });
  }

  const recordSize = (record) => (record.lines ?? record.text ?? '').length;

  // Keeps a game, then lets the oldest go past the caps. A game that alone is larger than
  // the caps allow is not kept, and never costs an older game its place. All in one
  // transaction: a browser that refuses the new game removes nothing.
  async function keepGame(lines) {
    // The program hands the page its caps as it starts (kept_games.h): the oldest go past
    // this many games, or past this much of their text. (This file may load before a
    // program has started, to read the games for practice: no game is kept before one.)
    const { games: gamesKept, textLength: bytesKept } = window.nalleKeptGames;
    if (lines.length > bytesKept) return false;
    await inStore('readwrite', (games) => {
      games.add({ ended: Date.now(), lines });
      const keys = games.getAllKeys();
      const records = games.getAll();
      records.onsuccess = () => {
        let count = records.result.length;
        let bytes = records.result.reduce((sum, record) => sum + recordSize(record), 0);
        // Oldest first (the keys grow with each game added); the new game is the last.
        for (let i = 0; i < count - 1 && (count > gamesKept || bytes > bytesKept); i++) {
          games.delete(keys.result[i]);
          bytes -= recordSize(records.result[i]);
          count--;
        }
      };
    });
    return true;
  }

  // The kept games, oldest first, each { ended, game, lines }; a damaged record counts for
  // nothing.
  async function keptGames() {
    const records = await inStore('readonly', (games, give) => {
      const request = games.getAll();
      request.onsuccess = () => give(request.result);
    });
    const games = [];
    for (const record of records) {
      try {
        const lines = record.lines ?? linesOf(JSON.parse(record.text));
        games.push({ ended: record.ended, game: readSummary(lines), lines });
      } catch {
        // not a game
      }
    }
    return games;
  }

  async function clearGames() {
    await inStore('readwrite', (games) => games.clear());
  }

  // ---- A game's JSON Lines (hosts/headless/README.md, --summary): its rounds, then the game.
  function readSummary(lines) {
    const rounds = [];
    let game = null;
    for (const line of lines.split('\n')) {
      if (!line) continue;
      const object = JSON.parse(line);
      if (object.kind === 'round') rounds.push(object);
      else if (object.kind === 'game') game = object;
    }
    if (!game) throw new Error('no game line');
    return { ...game, rounds };  // the rounds themselves, not the game line's count of them
  }

  // The lines of a game kept as one object by an older page.
  function linesOf(game) {
    const { rounds, ...line } = game;
    return rounds.map((round) => JSON.stringify(round) + '\n').join('') +
      JSON.stringify({ ...line, rounds: rounds.length }) + '\n';
  }

  // ---- The places to practise over the kept games: the places not solved, and apart from
  // them the places written with errors, as the program's own tally gives them (the one of
  // every host, compiled in: nallePage.resultsTally). It is made whenever the kept games are
  // read, which is when a program runs (a game has just ended, or the page has started);
  // after the program has ended the last one stands.
  let tally = null;  // { notSolved, withErrors, failed }: each a list of places, most to practise first

  function makeTally() {
    if (kept.length === 0) {
      tally = { notSolved: [], withErrors: [] };
      return;
    }
    const made = window.nallePage?.resultsTally(kept.map(({ lines }) => lines).join(''));
    if (!made) return;
    if (made.error) {
      tally = { notSolved: [], withErrors: [], failed: made.error };
      return;
    }
    const byPlace = new Map(made.places.map((place) => [place.place, place]));
    const shown = (numbers) => numbers.slice(0, kPlacesShown).map((number) => byPlace.get(number));
    tally = { notSolved: shown(made.not_solved), withErrors: shown(made.solved_with_errors) };
  }

  // ---- Saving the kept games: the runner's JSON Lines, each game numbered in order as one
  // run numbers its games, and a CSV file a spreadsheet opens, one row a round.
  function numberedLines(games) {
    return games.map(({ lines }, i) =>
      lines.replace(/^(\{"kind":"(?:round|game)","game":)\d+/gm, `$1${i + 1}`)).join('');
  }

  const kModeNames = { V: 'valtiot', K: 'pääkaupungit' };
  const kOutcomeNames = { won: 'voitto', lost: 'häviö', left: 'kesken' };
  const twoDigits = (n) => String(n).padStart(2, '0');
  const localTime = (ms) => {
    const at = new Date(ms);
    return `${at.getFullYear()}-${twoDigits(at.getMonth() + 1)}-${twoDigits(at.getDate())} ` +
      `${twoDigits(at.getHours())}:${twoDigits(at.getMinutes())}`;
  };

  // Finnish spreadsheets read a semicolon between fields and a decimal comma. A text that
  // a spreadsheet would take for a formula gets an apostrophe before it.
  function csvField(value) {
    let text = String(value);
    if (/^[=+\-@\t\r]/.test(text)) text = "'" + text;
    return /[;"\r\n]|^\s|\s$/.test(text) ? `"${text.replaceAll('"', '""')}"` : text;
  }

  const kCsvHeadings = ['Peli', 'Pelattu', 'Tehtävä', 'Pelin tulos', 'Kierros', 'Paikka', 'Kysytty', 'Vastaus',
    'Valtio', 'Pääkaupunki', 'Ratkaistu', 'Väärät kirjaimet', 'Vääriä kirjaimia', 'Näppäimet', 'Aika (s)'];

  function csvText(games) {
    const rows = [kCsvHeadings];
    games.forEach(({ ended, game }, i) => {
      for (const round of game.rounds) {
        rows.push([i + 1, localTime(ended), kModeNames[game.mode] ?? game.mode,
          kOutcomeNames[game.outcome] ?? game.outcome, round.round, round.place, round.question, round.answer,
          round.country, round.capital, round.solved ? 'kyllä' : 'ei', round.wrong, round.misses, round.keys,
          (round.ms / 1000).toFixed(3).replace('.', ',')]);
      }
    });
    // With a byte-order mark a spreadsheet reads the file as UTF-8 (ä and ö intact).
    return '\uFEFF' + rows.map((row) => row.map(csvField).join(';') + '\r\n').join('');
  }

  function download(text, type, extension) {
    const now = new Date();
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([text], { type }));
    link.download = `nalle-tulokset-${now.getFullYear()}${twoDigits(now.getMonth() + 1)}${twoDigits(now.getDate())}-` +
      `${twoDigits(now.getHours())}${twoDigits(now.getMinutes())}${twoDigits(now.getSeconds())}.${extension}`;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  // ---- Finnish counts: the singular after 1, the partitive from 2 on (and for 0).
  const counted = (n, one, many) => `${n} ${n === 1 ? one : many}`;
  const games = (n) => counted(n, 'peli', 'peliä');
  const wrongLetters = (n) => counted(n, 'väärä kirjain', 'väärää kirjainta');
  const times = (n) => counted(n, 'kerta', 'kertaa');

  // ---- What is shown.
  let panel = null;
  let lastGame = null;      // { game, ended }: the game played last on this page, once over
  let keptState = 'unknown'; // how the last game fared in the browser's storage
  let kept = [];            // the kept games as last read
  let inGame = false;
  let clearAsked = false;

  function element(name, text, className) {
    const made = document.createElement(name);
    if (text !== undefined) made.textContent = text;
    if (className) made.className = className;
    return made;
  }

  function button(id, text, title, onClick) {
    const made = element('button', text);
    made.id = id;
    made.type = 'button';
    if (title) made.title = title;
    made.addEventListener('click', onClick);
    return made;
  }

  function table(caption, headings, rows) {
    const made = element('table');
    made.appendChild(element('caption', caption, 'visually-hidden'));
    const head = made.createTHead().insertRow();
    for (const heading of headings) head.appendChild(element('th', heading));
    const body = made.createTBody();
    for (const { cells, className } of rows) {
      const row = body.insertRow();
      if (className) row.className = className;
      for (const cell of cells) {
        const td = row.insertCell();
        if (typeof cell === 'string') {
          td.textContent = cell;
        } else {
          td.appendChild(element('span', cell.mark, 'mark'));
          td.append(' ' + cell.text);
        }
      }
    }
    return made;
  }

  const kWritten = { V: 'valtioita', K: 'pääkaupunkeja' };
  const kOutcomes = { won: 'voitit', lost: 'hävisit', left: 'jätit pelin kesken' };
  const shownTime = (ms) => {
    const at = new Date(ms);
    return `${at.getDate()}.${at.getMonth() + 1}.${at.getFullYear()} klo ${at.getHours()}.${twoDigits(at.getMinutes())}`;
  };

  function gamePart({ game, ended }) {
    const part = element('div');
    part.id = 'results-game';
    part.appendChild(element('h3', `Viimeisin peli, ${shownTime(ended)}`));
    part.appendChild(element('p', `Kirjoitit ${kWritten[game.mode] ?? game.mode}: ${kOutcomes[game.outcome] ??
      game.outcome}, ${game.words}/${game.rounds.length} sanaa oikein, ${wrongLetters(game.misses)}.`));
    part.appendChild(table('Pelin kierrokset', ['Kysytty', 'Vastaus (✓ osattu)', 'Väärät kirjaimet'],
      game.rounds.map((round) => ({
        className: round.solved ? 'solved' : 'missed',
        cells: [round.question, { mark: round.solved ? '✓' : '✗', text: round.answer }, round.wrong],
      }))));
    return part;
  }

  function practisePart() {
    const part = element('div');
    part.id = 'results-missed';
    part.appendChild(element('h3', 'Eniten virheitä tuottaneet paikat'));
    const { notSolved, withErrors, failed } = tally ?? { notSolved: [], withErrors: [] };
    if (kept.length === 0) {
      part.appendChild(element('p', 'Historia on tyhjä: yhtään peliä ei ole tallessa.'));
    } else if (!tally) {
      part.appendChild(element('p', 'Paikat lasketaan, kun peli on käynnissä: Pelaa uudelleen.'));
    } else if (failed) {
      part.appendChild(element('p', `Tallessa olevia pelejä ei voitu lukea (${failed}).`, 'warning'));
    } else if (notSolved.length === 0 && withErrors.length === 0) {
      part.appendChild(element('p', 'Ei yhtään: kaikki kysytyt paikat osattiin ilman virheitä.'));
    }
    if (notSolved.length > 0) {
      part.appendChild(element('h4', 'Jäivät ratkaisematta'));
      const made = table('Ratkaisematta jääneet paikat', ['Valtio', 'Pääkaupunki', 'Ratkaisematta / kysytty'],
        notSolved.map((place) => ({ cells: [place.country, place.capital, `${place.not_solved}/${place.asked}`] })));
      made.id = 'results-not-solved';
      part.appendChild(made);
    }
    if (withErrors.length > 0) {
      part.appendChild(element('h4', 'Kirjoitit oikein, mutta virhein'));
      const made = table('Virhein kirjoitetut paikat', ['Valtio', 'Pääkaupunki', 'Virhein / kysytty',
        'Väärät kirjaimet'], withErrors.map((place) => ({ cells: [place.country, place.capital,
        `${place.solved_with_errors}/${place.asked}`, wrongLetters(place.wrong_letters)] })));
      made.id = 'results-with-errors';
      part.appendChild(made);
    }
    return part;
  }

  function keptNote() {
    const note = element('p', '', 'note');
    note.id = 'results-kept';
    const said = {
      kept: '',
      refused: 'Selain ei antanut tallentaa tätä peliä (esimerkiksi yksityisessä ikkunassa). ',
      'too-large': 'Tämä peli on liian suuri tallennettavaksi; aiemmat pelit säilyvät. ',
      replay: 'Toistettua tallennetta ei lasketa pelattuihin peleihin. ',
      unknown: '',
    }[keptState];
    if (said) note.appendChild(element('span', said, 'warning'));
    note.append(keptState === 'unreadable' ? 'Tässä selaimessa ei ole tallessa pelejä, jotka voisi näyttää.'
      : `${games(kept.length)} tallessa tässä selaimessa; tiedot eivät lähde selaimesta.`);
    return note;
  }

  function actionsPart() {
    const part = element('div', undefined, 'actions');
    if (clearAsked) {
      part.appendChild(element('p', `Poistetaanko kaikki ${games(kept.length)} tästä selaimesta? ` +
        'Poistettuja ei saa takaisin.'));
      part.appendChild(button('results-confirm-clear', 'Poista kaikki', 'Poista kaikki tallessa olevat pelit',
        async () => {
          clearAsked = false;
          try {
            await clearGames();
            kept = [];
          } catch {
            // the browser keeps nothing to clear
          }
          results.kept = kept.length;
          makeTally();
          render();
        }));
      part.appendChild(button('results-cancel-clear', 'Peruuta', 'Älä poista mitään', () => {
        clearAsked = false;
        render();
      }));
      return part;
    }
    const none = kept.length === 0;
    const csv = button('results-csv', 'Lataa tulokset (CSV)', 'Tallenna tallessa olevat pelit taulukkona, ' +
      'yksi rivi kierrosta kohti (save as a spreadsheet)', () => download(csvText(kept), 'text/csv;charset=utf-8', 'csv'));
    const jsonLines = button('results-jsonl', 'Lataa tulokset (JSON Lines)', 'Tallenna tallessa olevat pelit ' +
      'samassa muodossa kuin nalle --summary (save as JSON Lines)',
    () => download(numberedLines(kept), 'application/jsonl;charset=utf-8', 'jsonl'));
    const clear = button('results-clear', 'Tyhjennä historia', 'Poista tallessa olevat pelit (clear the history)',
      () => {
        clearAsked = true;
        render();
        panel?.querySelector('#results-cancel-clear')?.focus();
      });
    for (const made of [csv, jsonLines, clear]) {
      made.disabled = none;
      part.appendChild(made);
    }
    return part;
  }

  function render() {
    if (!panel) return;
    const scroll = panel.scrollTop;
    panel.replaceChildren();
    const close = button('results-close', '✕', null, () => closePanel(true));
    close.setAttribute('aria-label', 'Sulje tulokset (close)');
    panel.appendChild(close);
    const title = element('h2', 'Tulokset (results)');
    title.id = 'results-title';
    panel.appendChild(title);
    const shown = lastGame ?? kept.at(-1);
    if (shown) panel.appendChild(gamePart(shown));
    panel.appendChild(practisePart());
    panel.appendChild(keptNote());
    panel.appendChild(actionsPart());
    panel.scrollTop = scroll;
    place();
  }

  // ---- Where the panel stands: the largest rectangle of the viewport clear of the picture
  // and the on-screen keyboard (found among the rectangles whose edges are theirs and the page's),
  // preferring one wide enough to read.
  function keptClear() {
    return ['screen', 'keyboard'].map((id) => document.getElementById(id))
      .filter((part) => part && part.getClientRects().length > 0)
      .map((part) => {
        const box = part.getBoundingClientRect();
        return { left: box.left - kClearance, top: box.top - kClearance, right: box.right + kClearance,
          bottom: box.bottom + kClearance };
      });
  }

  function freeRoom() {
    const width = document.documentElement.clientWidth;
    const height = document.documentElement.clientHeight;
    const parts = keptClear();
    const edges = (low, high, sides) => [...new Set([low, high, ...parts.flatMap(sides)
      .map((at) => Math.min(high, Math.max(low, at)))])].sort((a, b) => a - b);
    const xs = edges(kMargin, width - kMargin, (part) => [part.left, part.right]);
    const ys = edges(kMargin, height - kMargin, (part) => [part.top, part.bottom]);
    let best = null;
    let bestScore = -1;
    for (let a = 0; a < xs.length; a++) {
      for (let b = a + 1; b < xs.length; b++) {
        for (let c = 0; c < ys.length; c++) {
          for (let d = c + 1; d < ys.length; d++) {
            const room = { left: xs[a], right: xs[b], top: ys[c], bottom: ys[d] };
            if (parts.some((part) => part.left < room.right && room.left < part.right && part.top < room.bottom &&
              room.top < part.bottom)) continue;
            const area = (room.right - room.left) * (room.bottom - room.top);
            const score = area * (room.right - room.left >= kReadableWidth ? 1 : 0.25);
            if (score > bestScore) {
              best = room;
              bestScore = score;
            }
          }
        }
      }
    }
    return best;
  }

  let placing = false;
  function place() {
    if (!panel) return;
    const room = freeRoom();
    if (!room) return;
    Object.assign(panel.style, { left: `${room.left}px`, top: `${room.top}px`,
      width: `${room.right - room.left}px`, height: `${room.bottom - room.top}px` });
  }
  function placeSoon() {
    if (!panel || placing) return;
    placing = true;
    requestAnimationFrame(() => {
      placing = false;
      place();
    });
  }
  window.addEventListener('resize', placeSoon);
  window.visualViewport?.addEventListener('resize', placeSoon);
  if (window.ResizeObserver) {
    const watcher = new ResizeObserver(placeSoon);
    for (const id of ['app', 'stage', 'screen', 'keyboard', 'side']) {
      const part = document.getElementById(id);
      if (part) watcher.observe(part);
    }
  }

  // ---- The button, and the panel opened and closed.
  const resultsButton = document.getElementById('results-button');

  function showButton() {
    document.getElementById('app').classList.toggle('in-game', inGame);
    if (!resultsButton) return;
    resultsButton.disabled = inGame;
    resultsButton.title = inGame ? 'Tulokset näkyvät, kun peli on päättynyt (results after the game)'
      : 'Tulokset: pelatut pelit ja harjoiteltavat paikat (results)';
    resultsButton.setAttribute('aria-expanded', String(panel !== null));
  }

  function openPanel() {
    if (inGame) return;
    if (!panel) {
      panel = element('section');
      panel.id = 'results';
      panel.setAttribute('aria-labelledby', 'results-title');
      document.getElementById('app').appendChild(panel);
      document.getElementById('app').classList.add('results-open');
    }
    clearAsked = false;
    render();
    showButton();
  }

  function closePanel(byPlayer = false) {
    const hadFocus = panel?.contains(document.activeElement);
    panel?.remove();
    panel = null;
    document.getElementById('app').classList.remove('results-open');
    clearAsked = false;
    showButton();
    if (byPlayer && hadFocus && resultsButton && !resultsButton.disabled) resultsButton.focus({ preventScroll: true });
  }

  // Readings complete in the order begun (IndexedDB runs a store's transactions so), so the
  // last reading's games are the ones that stand.
  async function readKept() {
    try {
      kept = await keptGames();
    } catch {
      kept = [];
      if (keptState === 'unknown') keptState = 'unreadable';
    }
    results.kept = kept.length;
    makeTally();
  }

  resultsButton?.addEventListener('click', async () => {
    if (panel) {
      closePanel(true);
      return;
    }
    await readKept();
    openPanel();
    panel?.querySelector('#results-close')?.focus({ preventScroll: true });
  });
  showButton();

  const results = {
    kept: null,          // games kept in this browser as last counted (for tests)
    keptState: null,     // how the last game fared: kept, refused, too-large, replay
    lastLines: null,     // the last game's summary lines as the program gave them
    keptRead: false,     // once the kept games have first been read

    // The kept games' summary lines, oldest first, as last read: what practice is made of.
    keptLines() {
      return kept.map(({ lines }) => lines).join('');
    },

    // A game is over: it is kept (unless replayed from a recording, or refused), and the
    // panel shows it with the places to practise.
    async gameEnded(lines) {
      const replayed = window.nalleRecording?.replaying === true;
      inGame = false;
      let game;
      try {
        game = readSummary(lines);
      } catch {
        showButton();
        return;
      }
      lastGame = { game, ended: Date.now() };
      results.lastLines = lines;
      if (replayed) {
        keptState = 'replay';
      } else {
        try {
          keptState = await keepGame(lines) ? 'kept' : 'too-large';
        } catch {
          keptState = 'refused';
        }
      }
      await readKept();
      results.keptState = keptState;
      openPanel();
    },

    // A game's mode key is taken: the results go until it is over.
    gameStarted() {
      inGame = true;
      closePanel();
    },

    // A fresh program at the title (the page's start, "Pelaa uudelleen", a replay begun
    // or stopped): no game is on.
    programStarted() {
      inGame = false;
      showButton();
    },
  };
  window.nalleResults = results;
  // The kept games read, and their tally made, while the program that loaded this runs; a
  // program that practises waits for them (places.js).
  readKept().then(() => {
    results.keptRead = true;
    window.dispatchEvent(new Event('nalle-kept-read'));
  });
})();
