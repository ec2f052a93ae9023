#!/usr/bin/env bash
# Fullscreen under a window manager: --fullscreen fills the 1280x1024 screen with the
# 4:3 picture between black bars; Alt+Enter goes back to the --scale window and into
# fullscreen again, and never reaches the game as an ENTER (the title stays). With
# --no-window-manager the same on a bare X server, where the window sizes itself.
#
# window_fullscreen_test.sh NALLE COMPARE_TOOL [--no-window-manager]
set -u
nalle=$1 compare_tool=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb_session.sh"
need_tools xprop xwininfo
start_xvfb
[ "${3:-}" = --no-window-manager ] || start_window_manager
cd "$work_dir"

"$nalle" --headless --keys '' --screen title.png || fail "headless run failed"
"$nalle" --mute --fullscreen --scale 2 >"$work_dir/game.out" 2>"$work_dir/game.err" &
game_pid=$!
window=$(find_game_window) || fail "no window appeared: $(cat "$work_dir/game.err")"

wait_for_size "$window" 1280x1024 "--fullscreen fills the screen"
wait_for_screen "$window" title.png "the title, fullscreen between black bars"

xdotool key --window "$window" alt+Return
wait_for_size "$window" 640x480 "Alt+Enter gives back the window of --scale 2"
wait_for_screen "$window" title.png "the title in the window"

xdotool key --window "$window" alt+Return
wait_for_size "$window" 1280x1024 "Alt+Enter goes fullscreen again"
sleep 1.5  # an ENTER that reached the game would have ended the title by now
wait_for_screen "$window" title.png "the title, still: Alt+Enter is no game key" 1
