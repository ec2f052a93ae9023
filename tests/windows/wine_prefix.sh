#!/usr/bin/env bash
# Makes the Wine prefixes of the Windows tests, once: WINE_DIR/prefix, which the runner's tests
# share, and one for each test with a display of its own (a prefix has one Wine server, and
# that server's desktop lives on the X display of the program that started it), hard links
# of the first. Their user is Käyttäjä.
#   wine_prefix.sh WINE_DIR
set -u
wine_dir=$1
for tool in wine wineboot; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (scripts/packages/windows-tests.txt)"; exit 77; }
done
export WINEPREFIX="$wine_dir/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export USER=Käyttäjä LOGNAME=Käyttäjä HOME="$wine_dir/home/Käyttäjä"
own_prefixes=(window-prefix dpi-prefix failure-prefix install-prefix)
[ -f "$wine_dir/${own_prefixes[-1]}/system.reg" ] && [ -d "$WINEPREFIX/drive_c/users/Käyttäjä" ] && exit 0
rm -rf "$wine_dir"
mkdir -p "$HOME/Pictures"
wineboot -i > "$wine_dir/wineboot.log" 2>&1 || { cat "$wine_dir/wineboot.log"; exit 1; }
wineserver -w
# Without Wine's 32-bit half the prefix's update never completes and would start again with
# every program (and with several tests at once): it is kept as made.
echo disable > "$WINEPREFIX/.update-timestamp"
pictures=$(readlink -f "$WINEPREFIX/drive_c/users/Käyttäjä/Pictures")
[ "$pictures" = "$HOME/Pictures" ] || { echo "FAIL: the prefix's Pictures folder is $pictures"; exit 1; }
for own in "${own_prefixes[@]}"; do
    cp -al "$WINEPREFIX" "$wine_dir/$own" || exit 1
done
echo "ok: a Wine prefix for the user Käyttäjä in $WINEPREFIX"
