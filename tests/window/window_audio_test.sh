#!/usr/bin/env bash
# The sound path: SDL's disk audio driver writes what the speaker plays to a file, in real
# time. Past the title, the intro and the mode prompt, one wrong letter ("7" is in no
# place's name) must leave one 37 Hz square wave of one clock tick (about 55 ms) there.
#
# window_audio_test.sh NALLE TONE_CHECK CLOSE_TOOL COMPARE_TOOL
set -u
nalle=$1 tone_check=$2 close_tool=$3
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb_session.sh"
start_xvfb
cd "$work_dir"

sound="$work_dir/speaker.raw"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$sound" "$nalle" >"$work_dir/game.out" 2>"$work_dir/game.err" &
game_pid=$!
window=$(find_game_window) || fail "no window appeared: $(cat "$work_dir/game.err")"

# Compare against the headless screens to know when each key has been taken.
compare_tool=$4
"$nalle" --headless --keys '{ENTER}{ENTER}' --screen mode.png || fail "headless run failed"
xdotool key --window "$window" Return Return
wait_for_screen "$window" mode.png "the mode prompt" 60
xdotool key --window "$window" v 7
heard=
for _ in $(seq 150); do
    "$tone_check" "$sound" 37 55 >"$work_dir/tone.txt" && { heard=1; break; }
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its buzz"
    sleep 0.2
done
cat "$work_dir/tone.txt"
grep -q 'no sound' "$work_dir/game.err" && fail "the disk audio device did not open: $(cat "$work_dir/game.err")"
[ -n "$heard" ] || fail "no single 37 Hz buzz of 55 ms in the sound output"

"$close_tool" "$window"
wait_for_exit 10 || fail "the game did not end when its window was closed"
[ "$game_code" = 0 ] || fail "closing the window gave exit code $game_code"
echo "ok: one wrong letter, one 37 Hz buzz of one clock tick"
