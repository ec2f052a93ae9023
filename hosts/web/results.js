// The results panel: after a game is over, that game's rounds with their answers, the solved
// ones marked, and the places most often missed in the games kept in this browser
// (IndexedDB; nothing leaves the browser). The game hands over a game's summary only once
// the game is over, and the panel goes when the next game starts, so no answer is on the
// page while its round is played.
'use strict';
(function () {
  const kGamesKept = window.nalleKeptGames.games;       // the oldest go past this many games
  const kBytesKept = window.nalleKeptGames.textLength;  // or past this much of their text (kept_games.h)
  const kPlacesShown = 10;
  const kDatabase = 'nalle';
  const kStore = 'games';

  const style = document.createElement('style');
  style.textContent = `
    #results { flex: 1 1 100%; min-height: 0; max-height: 30vh; overflow: auto; padding: 8px 10px;
               font-size: 13px; background: #1c1c2a; border: 1px solid #556; border-radius: 8px;
               user-select: text; -webkit-user-select: text; }
    #app.wide #results { max-height: none; flex: 0 1 auto; }
    #app.wide.roomy #results { flex: none; }
    #results h2 { font-size: 15px; margin: 0 0 4px; color: #fc5; }
    #results h3 { font-size: 13px; margin: 8px 0 4px; color: #fc5; }
    #results p { margin: 0 0 6px; }
    #results table { border-collapse: collapse; width: 100%; }
    #results th, #results td { text-align: left; padding: 1px 6px 1px 0; vertical-align: top; }
    #app.wide #results table { font-size: 12px; }
    #results th { font-weight: normal; color: #aaa; }
    #results tr.solved .mark { color: #7d7; }
    #results tr.missed .mark { color: #f77; }
    #results .note { font-size: 12px; color: #aaa; margin-top: 8px; }
    #results-close { float: right; }
    #results-clear { margin-top: 6px; height: 32px; }
  `;
  document.head.appendChild(style);

  // ---- The games kept: one record a game, its summary as the game gave it.
  let database = null;
  function openDatabase() {
    database ??= new Promise((resolve, reject) => {
      const request = indexedDB.open(kDatabase, 1);
      request.onupgradeneeded = () => request.result.createObjectStore(kStore, { autoIncrement: true });
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
    return database;
  }
  function done(request) {
    return new Promise((resolve, reject) => {
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
  }
  async function store(mode) {
    return (await openDatabase()).transaction(kStore, mode).objectStore(kStore);
  }

  async function keepGame(game) {
    const games = await store('readwrite');
    await done(games.add({ ended: Date.now(), text: JSON.stringify(game) }));
    // Oldest first: the keys grow with each game added.
    const keys = await done(games.getAllKeys());
    const records = await done(games.getAll());
    let count = records.length;
    let bytes = records.reduce((sum, record) => sum + record.text.length, 0);
    for (let i = 0; i < keys.length && (count > kGamesKept || bytes > kBytesKept); i++) {
      await done(games.delete(keys[i]));
      count--;
      bytes -= records[i].text.length;
    }
  }

  async function keptGames() {
    const records = await done((await store('readonly')).getAll());
    const games = [];
    for (const record of records) {
      try {
        games.push(JSON.parse(record.text));
      } catch {
        // a damaged record counts for nothing
      }
    }
    return games;
  }

  async function clearGames() {
    await done((await store('readwrite')).clear());
  }

  // ---- A game's JSON Lines: its rounds, then the game.
  function readSummary(lines) {
    const rounds = [];
    let game = {};
    for (const line of lines.split('\n')) {
      if (!line) continue;
      const object = JSON.parse(line);
      if (object.kind === 'round') rounds.push(object);
      else if (object.kind === 'game') game = object;
    }
    return { ...game, rounds };  // the rounds themselves, not the game line's count of them
  }

  // The places of the kept games not solved or with a wrong letter, most often first.
  function mostMissed(games) {
    const places = new Map();
    games.forEach((game, order) => {
      for (const round of game.rounds ?? []) {
        if (!round.place) continue;
        const tally = places.get(round.place) ??
          { country: round.country, capital: round.capital, asked: 0, missed: 0, misses: 0, last: 0 };
        tally.asked++;
        if (!round.solved || round.misses > 0) tally.missed++;
        tally.misses += round.misses;
        tally.last = order;
        places.set(round.place, tally);
      }
    });
    return [...places.values()].filter((tally) => tally.missed > 0)
      .sort((a, b) => b.missed - a.missed || b.misses - a.misses || b.last - a.last)
      .slice(0, kPlacesShown);
  }

  // ---- The panel.
  let panel = null;

  function element(name, text, className) {
    const made = document.createElement(name);
    if (text !== undefined) made.textContent = text;
    if (className) made.className = className;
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

  const kModes = { V: 'valtiot (countries)', K: 'pääkaupungit (capitals)' };
  const kOutcomes = { won: 'voitto (won)', lost: 'häviö (lost)', left: 'kesken (left)' };

  function gamePart(game) {
    const part = element('div');
    part.appendChild(element('p', `Kirjoitettiin ${kModes[game.mode] ?? game.mode}: ${kOutcomes[game.outcome] ??
      game.outcome}, ${game.words}/${game.rounds.length} sanaa, ${game.misses} väärää kirjainta.`));
    part.appendChild(table('Pelin kierrokset (the rounds)', ['Kysytty', 'Vastaus (✓ osattu)', 'Väärät'],
      game.rounds.map((round) => ({
        className: round.solved ? 'solved' : 'missed',
        cells: [round.question, { mark: round.solved ? '✓' : '✗', text: round.answer }, round.wrong],
      }))));
    return part;
  }

  function missedPart(games) {
    const part = element('div');
    part.id = 'results-missed';
    part.appendChild(element('h3', 'Useimmin väärin menneet paikat (most often missed)'));
    const missed = mostMissed(games);
    if (missed.length === 0) {
      part.appendChild(element('p', games.length === 0 ? 'Historia on tyhjä. (No games kept.)'
        : 'Ei yhtään: kaikki kysytyt paikat osattiin. (None missed.)'));
    } else {
      part.appendChild(table('Useimmin väärin menneet paikat', ['Valtio', 'Pääkaupunki', 'Väärin/kysytty'],
        missed.map((tally) => ({ cells: [tally.country, tally.capital, `${tally.missed}/${tally.asked}`] }))));
    }
    part.appendChild(element('p', `${games.length} peliä tallessa tässä selaimessa; tieto ei lähde ` +
      'selaimesta. (Kept in this browser only.)', 'note'));
    return part;
  }

  function showMissed(games) {
    if (!panel) return;
    const old = panel.querySelector('#results-missed');
    const fresh = missedPart(games);
    if (old) old.replaceWith(fresh);
    else panel.insertBefore(fresh, panel.querySelector('#results-clear'));
  }

  function removePanel() {
    panel?.remove();
    panel = null;
  }

  function showPanel(game) {
    removePanel();
    panel = element('section');
    panel.id = 'results';
    panel.setAttribute('aria-labelledby', 'results-title');
    const close = element('button', '✕');
    close.id = 'results-close';
    close.type = 'button';
    close.setAttribute('aria-label', 'Sulje tulokset (close)');
    close.addEventListener('click', removePanel);
    panel.appendChild(close);
    const title = element('h2', 'Pelin tulokset (results)');
    title.id = 'results-title';
    panel.appendChild(title);
    panel.appendChild(gamePart(game));
    const clear = element('button', 'Tyhjennä historia');
    clear.id = 'results-clear';
    clear.type = 'button';
    clear.title = 'Tyhjennä historia (clear the history)';
    clear.addEventListener('click', async () => {
      try {
        await clearGames();
      } catch {
        // nothing was kept
      }
      showMissed([]);
      results.kept = 0;
    });
    panel.appendChild(clear);
    // Beside the picture where the page's side bar stands beside it, above it where the bar
    // stands above: in the side bar, after its buttons and before the how-to, never over the
    // picture or the keyboard.
    const side = document.getElementById('side') ?? document.body;
    const help = document.getElementById('help');
    side.insertBefore(panel, help && help.parentNode === side ? help : null);
  }

  const results = {
    kept: null,  // games kept in this browser as last counted (for tests)

    async gameEnded(lines) {
      const game = readSummary(lines);
      showPanel(game);
      let games = [game];
      try {
        await keepGame(game);
        games = await keptGames();
      } catch {
        // a browser that keeps nothing (private mode, say) shows this game alone
      }
      results.kept = games.length;
      showMissed(games);
    },

    gameStarted() {
      removePanel();
    },
  };
  window.nalleResults = results;
})();
