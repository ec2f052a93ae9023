#!/usr/bin/env bash
# The window's shot keys and its title, under a window manager: F12 saves the picture as the
# player saw it (640x480, 4:3) into the pictures folder of the player's user-dirs.dirs, and
# the title says where for a moment and then reads "Nalle" again; a shot that cannot be saved
# is told in the title as well as on stderr. Without a pictures folder the shot goes into the
# current folder; during --replay the title says a recording plays. (The window manager takes
# PrintScreen for itself, as most desktops do.)
#
# window_screenshot_test.sh NALLE COMPARE_TOOL RECORDING
set -u
nalle=$1 compare_tool=$2 recording=$3
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb_session.sh"
skip_without_tools Xvfb setxkbmap xdotool import xprop identify openbox
start_xvfb
start_window_manager
cd "$work_dir"
"$nalle" --headless --keys '' --screen title.png || fail "headless run failed"

home="$work_dir/home"
mkdir -p "$home/.config" play
# As xdg-user-dirs-update writes it; the folder itself is not there yet.
printf '%s\n' '# the user dirs' 'XDG_DESKTOP_DIR="$HOME/Työpöytä"' 'XDG_PICTURES_DIR="$HOME/Kuvat"' \
    >"$home/.config/user-dirs.dirs"

# The title as the window manager reads it, in UTF-8.
title() { LC_ALL=C.UTF-8 xprop -id "$window" _NET_WM_NAME | sed 's/^[^=]*= *"//; s/"$//'; }
wait_for_title() {  # expected title, what
    for _ in $(seq 200); do
        [ "$(title)" = "$1" ] && { echo "ok: $2: $1"; return 0; }
        sleep 0.05
    done
    fail "$2: the title says '$(title)', not '$1'"
}
wait_for_file() {  # pattern
    for _ in $(seq 100); do
        compgen -G "$1" >/dev/null && return 0
        sleep 0.05
    done
    return 1
}

(cd play && exec env -u XDG_CONFIG_HOME HOME="$home" "$nalle" --mute) 2>"$work_dir/game.err" &
game_pid=$!
window=$(find_game_window) || fail "no window appeared: $(cat "$work_dir/game.err")"
wait_for_screen "$window" title.png "the title screen"
wait_for_title "Nalle" "the title while playing"

xdotool key --window "$window" F12
wait_for_file "$home/Kuvat/nalle-*.png" || fail "F12 saved nothing into the pictures folder: $(cat "$work_dir/game.err")"
shot=$(compgen -G "$home/Kuvat/nalle-*.png" | head -1)
[ "$(identify -format %wx%h "$shot")" = 640x480 ] || fail "the shot is $(identify -format %wx%h "$shot"), not 640x480"
"$compare_tool" "$shot" title.png || fail "the F12 shot is not the title screen"
[ -z "$(ls -A play)" ] || fail "the shot went into the current folder too: $(ls -A play)"
echo "ok: F12 saved a 640x480 shot of the title into the pictures folder"
wait_for_title "Nalle – kuva tallennettu: ~/Kuvat/$(basename "$shot")" "the title after the shot"
wait_for_title "Nalle" "the title a moment later"

# A file where the pictures folder should be: no shot can be saved there, not even by root.
rm -r "$home/Kuvat"
echo "not a folder" >"$home/Kuvat"
xdotool key --window "$window" F12
for _ in $(seq 100); do
    [[ "$(title)" == *"screenshot not saved"* ]] && break
    sleep 0.05
done
[[ "$(title)" == "Nalle – Kuvaa ei voitu tallentaa / screenshot not saved: "*Kuvat* ]] || fail "the title says $(title)"
grep -q 'nalle: .*Kuvat' "$work_dir/game.err" || fail "stderr does not tell the failed shot: $(cat "$work_dir/game.err")"
echo "ok: a failed shot shows in the title: $(title)"
kill "$game_pid" && wait "$game_pid" 2>/dev/null
game_pid=

# No user-dirs.dirs in XDG_CONFIG_HOME: the current folder. A replay says so in its title,
# before and after a shot's note.
mkdir config
(cd play && exec env HOME="$home" XDG_CONFIG_HOME="$work_dir/config" "$nalle" --replay "$recording") \
    2>"$work_dir/replay.err" &
game_pid=$!
window=$(find_game_window) || fail "no window appeared for the replay: $(cat "$work_dir/replay.err")"
wait_for_title "Nalle – toisto" "the title during a replay"
xdotool key --window "$window" F12
wait_for_file "play/nalle-*.png" || fail "F12 saved nothing into the current folder: $(cat "$work_dir/replay.err")"
shot=$(compgen -G "play/nalle-*.png" | head -1)
wait_for_title "Nalle – toisto – kuva tallennettu: $work_dir/$shot" "the replay's title after the shot"
wait_for_title "Nalle – toisto" "the replay's title a moment later"
# The game is gone before the key's release can be sent: xdotool's complaint says nothing.
xdotool key --window "$window" Escape 2>/dev/null
wait_for_exit 10 || fail "Esc did not stop the replay"
[ "$game_code" = 0 ] || fail "the replay ended with exit code $game_code: $(cat "$work_dir/replay.err")"

# A pictures folder whose name holds an escape sequence: the line on stderr shows it
# escaped, sending nothing to the terminal.
odd_home="$work_dir/odd-home"
mkdir -p "$odd_home/.config"
printf 'XDG_PICTURES_DIR="$HOME/Kuvat\033[2J"\n' >"$odd_home/.config/user-dirs.dirs"
(cd play && exec env -u XDG_CONFIG_HOME HOME="$odd_home" "$nalle" --mute) 2>"$work_dir/odd.err" &
game_pid=$!
window=$(find_game_window) || fail "no window appeared: $(cat "$work_dir/odd.err")"
xdotool key --window "$window" F12
wait_for_file "$odd_home/Kuvat"$'\033'"[2J/nalle-*.png" || fail "F12 saved nothing into the odd folder: $(cat -v "$work_dir/odd.err")"
grep -q $'\033' "$work_dir/odd.err" && fail "stderr got the raw escape: $(cat -v "$work_dir/odd.err")"
grep -qF 'Kuvat\x1b[2J/nalle-' "$work_dir/odd.err" || fail "stderr does not show the folder escaped: $(cat -v "$work_dir/odd.err")"
echo "ok: the saved shot's folder is shown escaped"
kill "$game_pid" && wait "$game_pid" 2>/dev/null
game_pid=
