#!/usr/bin/env bash
# The window ends cleanly however it is ended from outside:
# - SIGINT, SIGTERM and SIGHUP end it with exit code 128 + the signal;
# - resized from outside far past any screen (no window manager holds it to its maximum),
#   it keeps running and shrinks back to what it can draw;
# - when the X server goes away it says so in one "nalle:" line and exits with 1.
#
# window_robustness_test.sh NALLE
set -u
nalle=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb_session.sh"
start_xvfb
cd "$work_dir"

start_game() {
    "$nalle" --mute >"$work_dir/game.out" 2>"$work_dir/game.err" &
    game_pid=$!
    window=$(find_game_window) || fail "no window appeared: $(cat "$work_dir/game.err")"
}

no_sanitizer_report() {  # what
    if grep -qE 'AddressSanitizer|runtime error|LeakSanitizer' "$work_dir/game.err"; then
        fail "$1: $(head -20 "$work_dir/game.err")"
    fi
}

for signal in INT TERM HUP; do
    start_game
    kill -s "$signal" "$game_pid"
    wait_for_exit 20 || fail "SIG$signal did not end the window"
    expected=$((128 + $(kill -l "$signal")))
    [ "$game_code" = "$expected" ] || fail "SIG$signal ended the window with $game_code, not $expected: $(cat game.err)"
    no_sanitizer_report "SIG$signal"
    echo "ok: SIG$signal ends the window with $expected"
done

start_game
xdotool windowsize "$window" 30000 30000
sleep 2
kill -0 "$game_pid" 2>/dev/null || { wait "$game_pid"; fail "a 30000x30000 resize ended the window ($?): $(head -20 game.err)"; }
size=$(window_size "$window")
width=${size%x*} height=${size#*x}
[ "$width" -le 16384 ] && [ "$height" -le 16384 ] || fail "the window stayed $size"
echo "ok: resized to 30000x30000 from outside, the window runs on at $size"
kill -s TERM "$game_pid"
wait_for_exit 20 || fail "SIGTERM did not end the resized window"
no_sanitizer_report "the resize"

start_game
kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null
xvfb_pid=
wait_for_exit 20 || fail "the window did not end when the X server went away"
[ "$game_code" = 1 ] || fail "losing the display ended the window with $game_code, not 1: $(cat game.err)"
[ "$(cat game.err)" = "nalle: lost the connection to the display" ] ||
    fail "losing the display said: $(head -5 game.err)"
echo "ok: losing the display gives one line and exit code 1"
