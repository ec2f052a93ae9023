#!/usr/bin/env bash
# nalle.exe under Wine in a private Xvfb with a Finnish keyboard, typed at with xdotool, shows
# what the headless runner shows for the same keys: the title, the mode prompt, a round, the
# round after "ä", the lost game's end prompt; Esc there ends it with exit code 0 (the clock
# standing still at 12:00:00.00 under libfaketime, as in the Linux end-to-end test), and
# its --record file replays the same game in both runners. Started
# by nalle-cli.exe, with sound: F12 saves the shot into the Pictures folder of the user
# Käyttäjä, Alt+Enter switches fullscreen, Ctrl+C in the console closes it with code 130.
# The game played is kept in the user's local application data folder, where
# nalle-cli.exe --tulokset finds it.
#   window_test.sh NALLE COMPARE_TOOL ZIP_DIR WINE_DIR
set -u
nalle=$1 compare_tool=$2 zip_dir=$3 wine_dir=$4
here=$(cd "$(dirname "$0")" && pwd)
prefix_name=window-prefix
. "$here/wine_session.sh"
wineserver -k 2>/dev/null  # one left from an earlier run has its desktop on a display now gone
. "$here/../window/xvfb_session.sh"
need_tools xwininfo
start_xvfb
cd "$work_dir"
kept_dir="$WINEPREFIX/drive_c/users/Käyttäjä/AppData/Local/nalle"  # C:\users\Käyttäjä\AppData\Local\nalle
rm -rf "$kept_dir"  # the prefix outlives a run

headless_reference_screens "$nalle"

# First through nalle-cli.exe, on the real clock (Wine reads the display's size then).
wine "$cli" >"$work_dir/cli.out" 2>"$work_dir/cli.err" &
game_pid=$!
window=$(find_game_window) || fail "nalle-cli.exe opened no window: $(cat "$work_dir/cli.err")"
wait_for_screen "$window" title.png "the title screen, nalle.exe started by nalle-cli.exe"

rm -f "$pictures"/nalle-*.png
xdotool key --window "$window" F12
for _ in $(seq 100); do
    shot=$(ls "$pictures"/nalle-*.png 2>/dev/null | head -1)
    [ -n "$shot" ] && break
    sleep 0.05
done
[ -n "$shot" ] || fail "F12 saved no nalle-*.png in $pictures: $(cat "$work_dir/cli.err")"
"$compare_tool" "$shot" title.png || fail "the F12 shot is not the title screen"
shot_name=$(basename "$shot")
grep -qF 'nalle: kuva tallennettu / saved C:\users\Käyttäjä\Pictures\'"$shot_name" "$work_dir/cli.err" ||
    fail "stderr does not name the shot: $(cat "$work_dir/cli.err")"
echo 'ok: F12 saved C:\users\Käyttäjä\Pictures\'"$shot_name"

xdotool key --window "$window" alt+Return
wait_for_size "$window" 1280x1024 "Alt+Enter fills the screen"
wait_for_screen "$window" title.png "the title, fullscreen"
xdotool key --window "$window" alt+Return
wait_for_size "$window" 960x720 "Alt+Enter gives back the window"
sleep 1.5  # an ENTER that reached the game would have ended the title by now
wait_for_screen "$window" title.png "the title, still: Alt+Enter is no game key" 1

kill -INT "$game_pid"
wait_for_exit 20 || fail "Ctrl+C did not end nalle-cli.exe"
[ "$game_code" = 130 ] || fail "Ctrl+C gave exit code $game_code: $(cat "$work_dir/cli.err")"
for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^nalle$' >/dev/null 2>&1 || break
    sleep 0.05
done
xdotool search --onlyvisible --name '^nalle$' >/dev/null 2>&1 && fail "the window stayed open after Ctrl+C"
echo "ok: Ctrl+C in nalle-cli.exe's console closes the window, exit code 130"

# Then nalle.exe alone, as a double-click starts it, with its clock standing still,
# recording the game into a folder with a non-ASCII name.
mkdir "Pelit ö"
faketime_library=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -1)
[ -n "$faketime_library" ] || fail "libfaketime is missing (scripts/setup.sh installs faketime)"
TZ=UTC LD_PRELOAD="$faketime_library" FAKETIME="2024-01-01 12:00:00" FAKETIME_DONT_FAKE_MONOTONIC=1 \
    wine "$gui" --record "Pelit ö/peli.rec" >"$work_dir/game.out" 2>"$work_dir/game.err" &
game_pid=$!
window=$(find_game_window) || fail "no window appeared: $(cat "$work_dir/game.err")"
wait_for_screen "$window" title.png "the title screen"
xdotool key --window "$window" Return
sleep 0.3
xdotool key --window "$window" Return
wait_for_screen "$window" mode.png "the mode prompt"
xdotool key --window "$window" v
wait_for_screen "$window" round.png "the first round"
xdotool key --window "$window" adiaeresis
wait_for_screen "$window" guess.png "the round after ä"
xdotool type --window "$window" --delay 50 1234567
wait_for_screen "$window" lost.png "the lost game's end prompt" 60
xdotool key --window "$window" Escape
wait_for_exit 20 || fail "Esc at the end prompt did not end the game"
[ "$game_code" = 0 ] || fail "Esc at the end prompt gave exit code $game_code: $(cat "$work_dir/game.err")"
echo "ok: Esc at the end prompt ends nalle.exe with exit code 0"

# The recording plays the same game back, in the Windows runner as in the Linux one.
"$nalle" --headless --keys-file "Pelit ö/peli.rec" --events linux.log --screen linux.png ||
    fail "the Linux runner cannot replay the recording"
wine "$cli" --headless --keys-file "Pelit ö/peli.rec" --events windows.log --screen windows.png ||
    fail "nalle-cli.exe cannot replay the recording"
cmp -s linux.log windows.log && cmp -s linux.png windows.png || fail "the replays differ between Linux and Windows"
cmp -s linux.png lost.png || fail "the replayed recording does not end on the lost game's end prompt"
echo "ok: the recording replays the same game on Linux and Windows"

# The game is kept, numbered 1 and named by its start, and nalle-cli.exe lists it from there.
kept=$(cd "$kept_dir" 2>/dev/null && ls)
[[ "$kept" =~ ^nalle-000001-20240101-120000\.rec$ ]] || fail "not one kept game in $kept_dir: $kept"
wine "$cli" --tulokset >results.out 2>results.err || fail "nalle-cli.exe --tulokset failed: $(cat results.err)"
for line in "Viimeiset pelit, uusin ensin (1 peli tallessa)" "01.01.2024 12:00  valtioita      häviö   0/1     7" \
    'Pelit tallennetaan kansioon C:\users\Käyttäjä\AppData\Local\nalle'; do
    grep -qxF "$line" results.out || fail "no line '$line' in: $(cat results.out results.err)"
done
echo 'ok: the game is kept in C:\users\Käyttäjä\AppData\Local\nalle, and --tulokset lists it'
