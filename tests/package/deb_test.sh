#!/bin/bash
# The Debian package, built as scripts/build_deb.sh builds it: no home page where none is
# given; lintian finds no error and no warning; its metainfo finds the menu entry and icons it names; unpacked with
# dpkg-deb -x it runs its nalle --version and a short headless game; under Xvfb the menu
# entry's Exec line, run from the unpacked tree, opens the window with the bear as its
# icon and the window class the entry names.
#   deb_test.sh SOURCE_DIR
set -uo pipefail
source_dir=$1
. "$source_dir/tests/window/xvfb_session.sh"
need_tools dpkg-buildpackage dpkg-deb lintian appstreamcli xprop convert

out="$work_dir/out"
# As built with no address given: none is made up.
NALLE_DEB_JOBS=${NALLE_DEB_JOBS:-4} env -u NALLE_HOMEPAGE_URL -u NALLE_SCREENSHOT_URL \
    bash "$source_dir/scripts/build_deb.sh" "$out" >/dev/null || fail "scripts/build_deb.sh failed"
deb=$(ls "$out"/nalle_*.deb) || fail "no nalle_*.deb"
echo "ok: built $(basename "$deb"), $(stat -c %s "$deb") bytes"
homepage=$(dpkg-deb -f "$deb" Homepage)
[ -z "$homepage" ] || fail "the package names a home page no one gave: $homepage"
echo "ok: no Homepage field"

lintian --fail-on error,warning "$out"/nalle_*.changes >"$work_dir/lintian.txt" 2>&1
lintian_code=$?
report=$(grep -v '^running with root privileges' "$work_dir/lintian.txt")
[ "$lintian_code" -eq 0 ] || fail "lintian: $report"
echo "ok: lintian${report:+ ($report)}"

root="$work_dir/root"
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x"
# The metainfo with what it names in the tree: the menu entry, the icons.
tree_report=$(appstreamcli validate-tree --no-net "$root" 2>&1) || fail "appstreamcli validate-tree: $tree_report"
echo "ok: the package's metainfo, menu entry and icons agree"
nalle="$root/usr/games/nalle"
[ -x "$nalle" ] || fail "no /usr/games/nalle in the package"
version=$("$nalle" --version) || fail "nalle --version failed"
[ "$version" = "nalle $(dpkg-deb -f "$deb" Version)" ] || fail "nalle --version says '$version'"
"$nalle" --headless --clock 12:00:00.00 --keys '{ENTER}{ENTER}vanxz' --text "$work_dir/round.txt" ||
    fail "the headless game failed"
grep -q 'KABUL' "$work_dir/round.txt" && grep -q 'EI SOVI: XZ' "$work_dir/round.txt" ||
    fail "the headless game did not reach its round: $(cat "$work_dir/round.txt")"
echo "ok: the unpacked nalle runs ($version, a headless round)"

entry="$root/usr/share/applications/fi.nalle.Nalle.desktop"
[ -f "$entry" ] || fail "no menu entry"
# The entry's own Exec, before its actions' sections (tests/package/desktop_actions_test.sh).
exec_line=$(sed -n '/^\[Desktop Action /q; s/^Exec=//p' "$entry" | sed 's/ *%[fFuUick]//g')
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
icon_name=$(sed -n 's/^Icon=//p' "$entry")
icon="$root/usr/share/icons/hicolor/64x64/apps/$icon_name.png"
[ -f "$icon" ] || fail "no 64x64 icon named $icon_name"

start_xvfb
# The entry's command as a desktop would run it, with the unpacked games folder on PATH.
(cd "$work_dir" && PATH="$root/usr/games:$PATH" SDL_AUDIODRIVER=dummy exec $exec_line) &
game_pid=$!
window=$(find_game_window) || fail "the Exec line '$exec_line' opened no window"
props=$(xprop -id "$window" WM_CLASS) || fail "xprop"
[[ "$props" == *"\"$wm_class\"" ]] || fail "WM_CLASS is $props, the entry names $wm_class"
# _NET_WM_ICON: width, height and one ARGB word a pixel; the 64x64 icon's pixels, exactly.
shown=$(xprop -id "$window" -notype 32c _NET_WM_ICON | sed 's/^[^=]*= *//' | tr -d ' ' | tr ',' '\n')
[ -n "$shown" ] || fail "the window has no icon"
expected=$( (echo 64; echo 64; convert "$icon" -depth 8 rgba:- | od -An -v -tu1 -w4 |
            awk '{ printf "%.0f\n", ($4 * 16777216) + ($1 * 65536) + ($2 * 256) + $3 }') )
[ "$shown" = "$expected" ] || fail "the window's icon is not the 64x64 icon of the menu entry"
echo "ok: the menu entry's Exec line opens the window, class $wm_class, icon set"
