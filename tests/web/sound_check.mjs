// The page's square waves, as [frequency, seconds], against the headless runner's sounds:
// tones exactly, tunes note by note rising and falling as their music says.
import assert from 'node:assert/strict';

export function assertSameSounds(pageSounds, expected) {
  let at = 0;
  for (const sound of expected) {
    if (sound.tone) {
      const [frequency, seconds] = pageSounds[at++] ?? [];
      assert.equal(frequency, sound.tone[0], `sound ${at - 1} is not the runner's tone`);
      assert.ok(Math.abs(seconds - sound.tone[1]) < 1e-9, `tone ${at - 1} lasts ${seconds} s`);
      continue;
    }
    const notes = pageSounds.slice(at, at + sound.tune.length).map(([frequency]) => frequency);
    at += sound.tune.length;
    assert.equal(notes.length, sound.tune.length, 'the page played fewer notes than the tune has');
    for (let i = 1; i < notes.length; ++i) {
      assert.equal(Math.sign(notes[i] - notes[i - 1]), Math.sign(sound.tune[i] - sound.tune[i - 1]),
        `note ${i} of the tune goes the wrong way`);
    }
  }
  assert.equal(pageSounds.length, at, 'the page sounded more than the runner');
}
