#!/usr/bin/env bash
# On a display of 16 bits a pixel the window's surface holds no 32-bit words: the picture
# is converted as it is drawn. The title screen must still fill the window's 4:3 area in
# the right place, within what 5 or 6 bits a colour keep, and keep its black borders when
# the window is letterboxed.
#
# window_depth_test.sh NALLE COMPARE_TOOL
set -u
nalle=$1 compare_tool=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb_session.sh"
start_xvfb 16
cd "$work_dir"

"$nalle" --headless --keys '' --screen title.png || fail "headless run failed"
"$nalle" --mute >"$work_dir/game.out" 2>"$work_dir/game.err" &
game_pid=$!
window=$(find_game_window) || fail "no window appeared: $(cat "$work_dir/game.err")"

# 0xAA kept in 5 bits comes back as much as 8 off.
compare_options=(--tolerance 10)
wait_for_screen "$window" title.png "the title screen on a 16-bit display"
xdotool windowsize "$window" 1000 600
wait_for_size "$window" 1000x600 "the window resized"
wait_for_screen "$window" title.png "the title screen letterboxed in 1000x600 on a 16-bit display"
