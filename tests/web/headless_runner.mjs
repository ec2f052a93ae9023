// The native headless runner (nalle --headless) as the reference for the page: its picture,
// its screen text and the sounds of its event log for a key script and a fixed clock.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

const kClockTicksPerSecond = 18.2;

// The pitches of a tune's notes in semitones, for the octave and note commands the game uses.
function tunePitches(music) {
  const semitones = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 };
  const pitches = [];
  let octave = 4;
  for (let i = 0; i < music.length; ++i) {
    if (music[i] === 'O') octave = Number(music[++i]);
    else pitches.push(octave * 12 + semitones[music[i]]);
  }
  return pitches;
}

// A tone as { tone: [frequency, seconds] }, a tune as { tune: pitches }.
function soundsOf(events) {
  return events.split('\n').map((line) => line.split(' ')).flatMap((words) => {
    if (words[1] === 'tone') return [{ tone: [Number(words[2]), Number(words[3]) / kClockTicksPerSecond] }];
    if (words[1] === 'tune') return [{ tune: tunePitches(words[2]) }];
    return [];
  });
}

// Runs the game to the end of the key script; the files are kept in folder as name-headless.*.
// Returns { png, text, sounds }.
export function headlessRun({ nalle, keys, clock, folder, name }) {
  const file = (kind) => path.join(folder, `${name}-headless.${kind}`);
  execFileSync(nalle, ['--headless', '--keys', keys, '--clock', clock, '--screen', file('png'),
    '--text', file('txt'), '--events', file('log')]);
  return {
    png: fs.readFileSync(file('png')),
    text: fs.readFileSync(file('txt'), 'utf8'),
    sounds: soundsOf(fs.readFileSync(file('log'), 'utf8')),
  };
}
