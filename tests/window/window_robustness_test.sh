#!/usr/bin/env bash
# The window ends cleanly however it is ended from outside:
# - SIGINT, SIGTERM and SIGHUP end it with exit code 128 + the signal;
# - resized from outside far past any screen (no window manager holds it to its maximum),
#   it keeps running and shrinks back to what it can draw;
# - its window destroyed from outside, it ends as if closed: exit code 0, nothing said;
# - a FIFO to record into or replay from with nothing at its other end: one line saying
#   it waits, and a signal then ends it with 128 + the signal;
# - a long recording replayed is held as its text: 2 MiB of keys leave its peak memory
#   under 100 MB (held as a list of keys they took some 200 MB);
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
xdotool windowclose "$window"
wait_for_exit 20 || fail "the window destroyed from outside did not end the program"
[ "$game_code" = 0 ] || fail "the window destroyed from outside ended with $game_code: $(head -10 game.err)"
[ ! -s game.err ] || fail "the window destroyed from outside said: $(head -10 game.err)"
echo "ok: the window destroyed from outside ends it with 0 and nothing said"

for option in --record --replay; do
    rm -f "$work_dir/fifo" && mkfifo "$work_dir/fifo"
    "$nalle" --mute "$option" "$work_dir/fifo" >"$work_dir/game.out" 2>"$work_dir/game.err" &
    game_pid=$!
    for _ in $(seq 300); do [ -s game.err ] && break; sleep 0.1; done  # a loaded machine starts slowly
    grep -q "^nalle: odotan, että jokin .* / waiting for something to" game.err || fail "$option FIFO said: $(head -5 game.err)"
    kill -s TERM "$game_pid"
    wait_for_exit 20 || fail "SIGTERM did not end $option FIFO"
    [ "$game_code" = 143 ] || fail "SIGTERM ended $option FIFO with $game_code: $(cat game.err)"
    [ "$(wc -l < game.err)" = 1 ] || fail "$option FIFO said more than its line: $(cat game.err)"
    echo "ok: $option FIFO says it waits, and SIGTERM ends it with 143"
done

{ echo '{RECORDING 1 nalle 1.0.0 12:00:00.00}'; head -c 2097152 /dev/zero | tr '\0' a; } >"$work_dir/long.rec"
# Freed memory the sanitizers hold back for checking would count as the window's own.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=0" \
    "$nalle" --mute --replay "$work_dir/long.rec" >"$work_dir/game.out" 2>"$work_dir/game.err" &
game_pid=$!
window=$(find_game_window) || fail "no window appeared for the long recording: $(head -5 game.err)"
peak=$(awk '/^VmHWM/ { print $2 }' "/proc/$game_pid/status")
[ -n "$peak" ] && [ "$peak" -lt 102400 ] || fail "replaying 2 MiB of keys took $peak KB"
echo "ok: replaying 2 MiB of keys takes $peak KB at its peak"
kill -s TERM "$game_pid"
wait_for_exit 20 || fail "SIGTERM did not end the long replay"
no_sanitizer_report "the long replay"

start_game
kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null
xvfb_pid=
wait_for_exit 20 || fail "the window did not end when the X server went away"
[ "$game_code" = 1 ] || fail "losing the display ended the window with $game_code, not 1: $(cat game.err)"
[ "$(cat game.err)" = "nalle: yhteys näyttöön katkesi / lost the connection to the display" ] ||
    fail "losing the display said: $(head -5 game.err)"
echo "ok: losing the display gives one line and exit code 1"
