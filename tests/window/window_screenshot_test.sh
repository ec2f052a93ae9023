#!/usr/bin/env bash
# The window's shot keys: F12 saves the picture as the player saw it (640x480, 4:3) like
# PrintScreen does; a shot that cannot be saved is told in the window's title as well as
# on stderr.
#
# window_screenshot_test.sh NALLE COMPARE_TOOL
set -u
nalle=$1 compare_tool=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb_session.sh"
need_tools xprop identify
start_xvfb
cd "$work_dir"
"$nalle" --headless --keys '' --screen title.png || fail "headless run failed"

mkdir shots
(cd shots && exec "$nalle" --mute) 2>"$work_dir/game.err" &
game_pid=$!
window=$(find_game_window) || fail "no window appeared: $(cat "$work_dir/game.err")"
wait_for_screen "$window" title.png "the title screen"

wait_for_file() {  # pattern in shots
    for _ in $(seq 100); do
        ls shots/$1 >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    return 1
}
xdotool key --window "$window" F12
wait_for_file 'nalle-*.png' || fail "F12 saved no nalle-*.png"
shot=$(ls shots/nalle-*.png | head -1)
[ "$(identify -format %wx%h "$shot")" = 640x480 ] || fail "the shot is $(identify -format %wx%h "$shot"), not 640x480"
"$compare_tool" "$shot" title.png || fail "the F12 shot is not the title screen"
echo "ok: F12 saved a 640x480 shot of the title"
# The title says where for a moment, then reads as before.
title() { LC_ALL=C.UTF-8 xprop -id "$window" _NET_WM_NAME | sed 's/^[^=]*= *"//; s/"$//'; }
for want in "Nalle – Kuva tallennettu: $work_dir/$shot" "Nalle"; do
    for _ in $(seq 200); do
        [ "$(title)" = "$want" ] && break
        sleep 0.05
    done
    [ "$(title)" = "$want" ] || fail "the title says '$(title)', not '$want'"
    echo "ok: the title: $want"
done


# A folder gone from under the game: no shot can be made there, not even by root.
mv "$shot" .
rmdir shots
xdotool key --window "$window" Print
for _ in $(seq 100); do
    [[ "$(title)" == *"screenshot not saved"* ]] && break
    sleep 0.05
done
[[ "$(title)" == "Nalle – Kuvaa ei voitu tallentaa / screenshot not saved: "* ]] || fail "the title says $(title)"
grep -q 'nalle: .*nalle-' "$work_dir/game.err" || fail "stderr does not tell the failed shot: $(cat "$work_dir/game.err")"
echo "ok: a failed shot shows in the title: $(title)"
