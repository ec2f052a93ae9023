#!/usr/bin/env bash
# nalle.exe is sharp at every display scaling: under Wine in a private 1280x1024 Xvfb, at 96,
# 120, 144 and 192 DPI (Wine's LogPixels, as Windows' 100, 125, 150 and 200 %), Windows
# reports its window per-monitor DPI aware at that DPI (asked of Windows by desktop_probe.exe,
# not of the program), the window opens at a whole multiple of 320x240 screen pixels that
# fits the desktop, and what it shows is the headless runner's title screen scaled sharp,
# pixel for pixel, in the window and after Alt+Enter in fullscreen. Both programs declare
# per-monitor awareness (with the older dpiAware beside it) and long paths in their manifest.
# (Wine 8 treats a program that declares nothing as per-monitor aware too; the manifest is
# what Windows reads.)
#   dpi_test.sh NALLE COMPARE_TOOL ZIP_DIR WINE_DIR
set -u
nalle=$1 compare_tool=$2 zip_dir=$3 wine_dir=$4
here=$(cd "$(dirname "$0")" && pwd)
prefix_name=dpi-prefix
. "$here/wine_session.sh"
wineserver -k 2>/dev/null && wineserver -w  # one left from an earlier run: its desktop is on a display now gone
. "$here/../window/xvfb_session.sh"
need_tools xwininfo
start_xvfb
cd "$work_dir"
build_desktop_probe "$work_dir"
"$nalle" --headless --keys '' --screen title.png || fail "the headless runner cannot draw the title"

for program in "$gui" "$cli"; do
    for setting in '<dpiAwareness [^>]*>PerMonitorV2, PerMonitor<' '<dpiAware [^>]*>true/pm<' \
                   '<longPathAware [^>]*>true<'; do
        grep -aqE "$setting" "$program" || fail "the manifest of $(basename "$program") has no $setting"
    done
done
echo "ok: both programs' manifests declare per-monitor DPI awareness and long paths"

# DPI, the window's command line, the size its window opens at: scale 3 by default; a scale
# too large for the desktop the largest that fits.
while read -r dpi options size; do
    [ "$options" = - ] && options=
    # The setting is read when a Wine server starts: the last one gone first (a value
    # written into one that is being stopped would be lost), then the setting saved.
    wineserver -k 2>/dev/null
    wineserver -w
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1 ||
        fail "cannot set LogPixels to $dpi"
    wineserver -w
    # shellcheck disable=SC2086
    wine "$gui" --mute $options >"$work_dir/game.out" 2>"$work_dir/game.err" &
    game_pid=$!
    window=$(find_game_window) || fail "at $dpi DPI no window appeared: $(cat "$work_dir/game.err")"
    facts=$(wine "$probe" window) || fail "at $dpi DPI desktop_probe found no window"
    read -r _ awareness _ window_dpi _ system_dpi _ client <<< "$facts"
    [ "$system_dpi" = "$dpi" ] || fail "Wine runs at $system_dpi DPI, not $dpi"
    [ "$awareness" = 2 ] && [ "$window_dpi" = "$dpi" ] ||
        fail "at $dpi DPI Windows reports: $facts (per-monitor aware is 2)"
    [ "$client" = "$size" ] || fail "at $dpi DPI ($options) the window's inside is $client, not $size"
    wait_for_size "$window" "$size" "at $dpi DPI ${options:-by default} the window is $size screen pixels"
    compare_options=(--sharp)
    wait_for_screen "$window" title.png "at $dpi DPI the title, scaled sharp"
    xdotool key --window "$window" alt+Return
    wait_for_size "$window" 1280x1024 "at $dpi DPI Alt+Enter fills the screen"
    wait_for_screen "$window" title.png "at $dpi DPI the title in fullscreen, scaled sharp"
    compare_options=()
    kill "$game_pid" 2>/dev/null
    wait "$game_pid" 2>/dev/null
    game_pid=
done <<'CASES'
96 - 960x720
120 - 960x720
144 --scale=4 1280x960
192 --scale=12 1280x960
CASES
