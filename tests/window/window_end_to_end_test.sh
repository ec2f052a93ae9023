#!/usr/bin/env bash
# Plays the start of a game in a real window under Xvfb, typing with xdotool, and checks
# that the window shows exactly what the headless runner shows for the same keys: the
# title (and its PrintScreen shot), the mode prompt after ENTER at the title and ENTER
# typed during the intro, the first round after a lower-case "v" (also letterboxed after a
# resize), the round after an "ä" as first guess, and the end prompt after digits have
# lost the game. ESC there must end the program with exit code 0.
#
# The round's place is picked from the clock, so the game runs under libfaketime with the
# time of day standing still at 12:00:00.00, and the headless runner gets a start time
# that reaches 12:00:00.00 when its virtual clock comes to the same point.
#
# window_end_to_end_test.sh NALLE COMPARE_TOOL
set -u
nalle=$1 compare_tool=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb_session.sh"
start_xvfb
cd "$work_dir"

headless_reference_screens "$nalle"

# libfaketime is preloaded straight into the game (its wrapper program would stand
# between the test and the game's pid and exit code). The sanitizers' own checks
# misbehave under it: it comes before their runtime, and LeakSanitizer's exit check cannot
# stop the threads (the audio test runs the window without it, leak check included).
faketime_library=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -1)
[ -n "$faketime_library" ] || fail "libfaketime is missing (scripts/setup.sh installs faketime)"
TZ=UTC LD_PRELOAD="$faketime_library" FAKETIME="2024-01-01 12:00:00" FAKETIME_DONT_FAKE_MONOTONIC=1 \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0:detect_leaks=0" \
    "$nalle" --mute >"$work_dir/game.out" 2>"$work_dir/game.err" &
game_pid=$!
window=$(find_game_window) || fail "no window appeared: $(cat "$work_dir/game.err")"

wait_for_screen "$window" title.png "the title screen"

xdotool key --window "$window" Print
for _ in $(seq 100); do
    shot=$(ls nalle-*.png 2>/dev/null | head -1)
    [ -n "$shot" ] && break
    sleep 0.05
done
[ -n "$shot" ] || fail "PrintScreen saved no nalle-*.png"
[ "$shot" = nalle-20240101-120000.png ] || fail "the screenshot of 2024-01-01 12:00:00 is named $shot"
# The shot is the 4:3 picture the player saw, 640x480, read back like a window capture.
"$compare_tool" "$shot" title.png || fail "the PrintScreen shot is not the title screen"
echo "ok: PrintScreen saved $shot"

# The second ENTER comes while the bear still climbs: it waits in the keyboard queue and
# ends the instruction screen after its first pass.
xdotool key --window "$window" Return
sleep 0.3
xdotool key --window "$window" Return
wait_for_screen "$window" mode.png "the mode prompt"

xdotool key --window "$window" v
wait_for_screen "$window" round.png "the first round"

xdotool windowsize "$window" 1000 600
wait_for_screen "$window" round.png "the first round, letterboxed in 1000x600"

xdotool key --window "$window" adiaeresis
wait_for_screen "$window" guess.png "the round after ä"

# Digits are in no name: seven wrong letters at most lose the game (fewer if ä was wrong;
# the digits left over are keys the end prompt ignores).
xdotool type --window "$window" --delay 50 1234567
wait_for_screen "$window" lost.png "the lost game's end prompt" 60

xdotool key --window "$window" Escape
wait_for_exit 10 || fail "ESC at the end prompt did not end the game"
[ "$game_code" = 0 ] || fail "ESC at the end prompt gave exit code $game_code: $(cat "$work_dir/game.err")"
echo "ok: ESC at the end prompt ends the game with exit code 0"
