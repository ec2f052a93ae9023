#!/usr/bin/env bash
# The window keeps every game played as a recording in $XDG_STATE_HOME/nalle, and nothing
# with --no-history or for a play that never reached a game, however it ended (killed,
# closed from outside); a damaged kept file neither stops the game nor --tulokset, which
# names it in one line and shows the game just played. The folder is made private when
# the window makes it, and left as it was when it was there.
#
# window_history_test.sh NALLE
set -u
nalle=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb_session.sh"
start_xvfb
cd "$work_dir"

kept="$XDG_STATE_HOME/nalle"
mkdir -p "$kept"
chmod 755 "$kept"
damaged="$kept/nalle-20000101-000000-1.rec"
printf '{RECORDING 1 nalle 1.0.0 12:00:00.00}\n{ENTER}{CLOCK 99:99}\n' >"$damaged"

recordings() { ls "$kept" | grep -c '^nalle-.*\.rec$'; }

# The start, mode V, seven digits (no answer has one) to the loss, ESC at the end prompt:
# the keys wait in the keyboard queue while the game is busy.
play_a_lost_game() {  # options...
    "$nalle" --mute "$@" >"$work_dir/game.out" 2>"$work_dir/game.err" &
    game_pid=$!
    local window
    window=$(find_game_window) || fail "no window appeared: $(cat "$work_dir/game.err")"
    for key in Return Return v 1 2 3 4 5 6 7 Escape; do
        xdotool key --window "$window" "$key"
        sleep 0.1
    done
    wait_for_exit 60 || fail "the game did not end at ESC after the loss ($*)"
    [ "$game_code" = 0 ] || fail "exit code $game_code ($*): $(cat "$work_dir/game.err")"
}

play_a_lost_game
[ "$(recordings)" = 2 ] || fail "the game was not kept beside the damaged file: $(ls "$kept")"
[ "$(stat -c %a "$kept")" = 755 ] || fail "the folder that was there got another mode: $(stat -c %a "$kept")"
grep -q . "$work_dir/game.err" && fail "the window said something: $(cat "$work_dir/game.err")"
echo "ok: the game was kept, the damaged file did not stop it"

"$nalle" --tulokset >"$work_dir/results.out" 2>"$work_dir/results.err" || fail "--tulokset: exit code $?"
[ "$(grep -c . "$work_dir/results.err")" = 1 ] && grep -q "$damaged" "$work_dir/results.err" ||
    fail "--tulokset did not name the damaged file in one line: $(cat "$work_dir/results.err")"
grep -Eq '^[0-9.]+ [0-9:]+  valtioita +häviö +0/1 +7$' "$work_dir/results.out" ||
    fail "--tulokset does not show the lost game: $(cat "$work_dir/results.out")"
echo "ok: --tulokset shows the game and names the damaged file"

play_a_lost_game --no-history
[ "$(recordings)" = 2 ] || fail "--no-history kept something: $(ls "$kept")"
echo "ok: --no-history keeps nothing"

"$nalle" --mute >"$work_dir/game.out" 2>"$work_dir/game.err" &
game_pid=$!
find_game_window >/dev/null || fail "no window appeared: $(cat "$work_dir/game.err")"
kill -TERM "$game_pid"
wait_for_exit 20 || fail "SIGTERM did not end the window"
[ "$(recordings)" = 2 ] || fail "a play without a round was kept: $(ls "$kept")"

# Killed outright, and closed from outside, at the title: still no file, not even the
# recording's first line.
"$nalle" --mute >"$work_dir/game.out" 2>"$work_dir/game.err" &
game_pid=$!
find_game_window >/dev/null || fail "no window appeared: $(cat "$work_dir/game.err")"
kill -KILL "$game_pid"
wait_for_exit 20 || fail "SIGKILL did not end the window"
"$nalle" --mute >"$work_dir/game.out" 2>"$work_dir/game.err" &
game_pid=$!
window=$(find_game_window) || fail "no window appeared: $(cat "$work_dir/game.err")"
xdotool windowclose "$window"
wait_for_exit 20 || fail "the window closed from outside did not end"
[ "$(recordings)" = 2 ] || fail "a play killed or closed at the title was kept: $(ls "$kept")"
echo "ok: a play without a round keeps nothing, however it ends"

# A folder the window makes is the user's alone.
export XDG_STATE_HOME="$work_dir/fresh-state"
play_a_lost_game
[ "$(stat -c %a "$XDG_STATE_HOME")" = 700 ] && [ "$(stat -c %a "$XDG_STATE_HOME/nalle")" = 700 ] ||
    fail "the folders made are not private: $(stat -c %a "$XDG_STATE_HOME" "$XDG_STATE_HOME/nalle")"
ls "$XDG_STATE_HOME/nalle" | grep -Eq '^nalle-000001-[0-9]{8}-[0-9]{6}\.rec$' ||
    fail "the first game is not kept as number 1: $(ls "$XDG_STATE_HOME/nalle")"
echo "ok: the folders made are private, the first game is number 1"
