#!/usr/bin/env bash
# The installer, nalle-VERSION-setup.exe, under Wine in a private Xvfb, as a user without
# administrator rights: /S installs without a word into %LOCALAPPDATA%\Programs\Nalle the
# zip's own files (and the uninstaller), a Start-menu entry and an entry in the list of
# installed apps; the Start-menu entry starts the game at its title screen; the uninstaller,
# /S too, leaves no program file, folder, entry or shortcut behind and the kept games
# where they were.
#   installer_test.sh NALLE COMPARE_TOOL ZIP_DIR WINE_DIR
set -u
nalle=$1 compare_tool=$2 zip_dir=$3 wine_dir=$4
here=$(cd "$(dirname "$0")" && pwd)
prefix_name=install-prefix
. "$here/wine_session.sh"
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES,winemenubuilder.exe="  # no Linux menu entries
wineserver -k 2>/dev/null && wineserver -w  # one left from an earlier run: its desktop is on a display now gone
. "$here/../window/xvfb_session.sh"
need_tools xwininfo
start_xvfb
cd "$work_dir"
"$nalle" --headless --keys '' --screen title.png || fail "the headless runner cannot draw the title"

setup=$(ls "$zip_dir"/nalle-*-setup.exe 2>/dev/null | head -1)
[ -n "$setup" ] || fail "no installer in $zip_dir (the test windows.zip makes it)"
profile="$WINEPREFIX/drive_c/users/Käyttäjä"
program_dir="$profile/AppData/Local/Programs/Nalle"
shortcut="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Nalle.lnk"
kept_dir="$profile/AppData/Local/nalle"
entry='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\fi.nalle.Nalle'
folder=$(dirname "$cli")
rm -rf "$program_dir" "$kept_dir" "$shortcut"  # the prefix outlives a run
wine reg delete "$entry" /f >/dev/null 2>&1

wine "$setup" /S > setup.out 2>&1 || fail "the installer with /S failed: $(cat setup.out)"
wineserver -w
installed=$(cd "$program_dir" 2>/dev/null && find . -type f | LC_ALL=C sort)
from_zip=$(cd "$folder" && { find . -type f; echo ./uninstall.exe; } | LC_ALL=C sort)
[ "$installed" = "$from_zip" ] || fail "installed: $installed; the zip holds: $from_zip and the uninstaller"
for file in $(cd "$folder" && find . -type f); do
    cmp -s "$folder/$file" "$program_dir/$file" || fail "the installed $file is not the zip's"
done
echo "ok: /S installs the zip's files and uninstall.exe into C:\\users\\Käyttäjä\\AppData\\Local\\Programs\\Nalle"
[ -f "$shortcut" ] || fail "no Start-menu entry $shortcut"
wine reg query "$entry" > entry.txt 2>&1 || fail "no entry among the installed apps ($entry): $(cat entry.txt)"
for value in 'DisplayName +REG_SZ +Nalle$' 'DisplayVersion +REG_SZ +[0-9.]+$' 'UninstallString +REG_SZ +".*\\Programs\\Nalle\\uninstall.exe"$' \
             'QuietUninstallString +REG_SZ +".*\\uninstall.exe" /S$' 'DisplayIcon +REG_SZ +.*\\nalle.exe,0$'; do
    tr -d '\r' < entry.txt | LC_ALL=C grep -qE "^ +$value" || fail "the installed apps' entry has no $value: $(cat entry.txt)"
done
echo "ok: a Start-menu entry Nalle and an entry among the installed apps with its uninstaller"

# The Start-menu entry, opened as the desktop opens it.
wine start /unix "$shortcut" > start.out 2>&1 || fail "start cannot open the Start-menu entry: $(cat start.out)"
# start.exe returns at once and the game is no child of this shell: the waits below watch a
# stand-in, and the window's own coming.
sleep 600 &
game_pid=$!
window=$(find_game_window) || fail "the Start-menu entry opened no window: $(cat start.out)"
wait_for_screen "$window" title.png "the Start-menu entry starts the title screen"
wineserver -k
kill "$game_pid"
wait "$game_pid" 2>/dev/null
game_pid=

# A kept game, as a play leaves one, and the uninstaller from the installed apps' entry.
mkdir -p "$kept_dir"
printf 'nalle 1.0.0\n' > "$kept_dir/nalle-20240101-120000-1.rec"
wine "$program_dir/uninstall.exe" /S > uninstall.out 2>&1 || fail "the uninstaller with /S failed: $(cat uninstall.out)"
wineserver -w  # it runs from a copy of itself in the temporary folder
[ ! -e "$program_dir" ] || fail "left behind: $(cd "$program_dir" && find .)"
[ ! -e "$shortcut" ] || fail "the Start-menu entry is left behind"
wine reg query "$entry" >/dev/null 2>&1 && fail "the installed apps' entry is left behind"
[ -f "$kept_dir/nalle-20240101-120000-1.rec" ] || fail "the uninstaller removed the kept games"
echo "ok: /S uninstalls every program file, the folder and both entries, and keeps the kept games"
