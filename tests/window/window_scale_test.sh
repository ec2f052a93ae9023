#!/usr/bin/env bash
# --scale never puts the window off the desktop: on the 1280x1024 screen --scale 12 is
# lowered to 4 (1280x960) with one line on stderr, and the window stands wholly on the
# screen; --scale 4 fits and says nothing.
#
# window_scale_test.sh NALLE
set -u
nalle=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb_session.sh"
need_tools xwininfo
start_xvfb

on_screen() {  # window; fails unless it lies within 1280x1024
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 }
        END { exit !(x >= 0 && y >= 0 && x + w <= 1280 && y + h <= 1024) }'
}

for case in "12 1280x960 1" "4 1280x960 0" "2 640x480 0"; do
    read -r scale size lines <<<"$case"
    "$nalle" --mute --scale "$scale" 2>"$work_dir/err" &
    game_pid=$!
    window=$(find_game_window) || fail "--scale $scale opened no window: $(cat "$work_dir/err")"
    wait_for_size "$window" "$size" "--scale $scale"
    on_screen "$window" || fail "--scale $scale: the window is off the screen: $(xwininfo -id "$window")"
    [ "$(wc -l <"$work_dir/err")" = "$lines" ] || fail "--scale $scale: stderr was: $(cat "$work_dir/err")"
    [ "$lines" = 0 ] || grep -q -- '--scale 4' "$work_dir/err" || fail "--scale $scale: $(cat "$work_dir/err")"
    echo "ok: --scale $scale: $size on the screen$( [ "$lines" = 0 ] || echo ", $(cat "$work_dir/err")")"
    kill "$game_pid"; wait "$game_pid" 2>/dev/null; game_pid=
done
