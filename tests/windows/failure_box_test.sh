#!/usr/bin/env bash
# A nalle.exe that cannot start, started as the desktop starts it (a double-click or a
# shortcut: no console, no standard handles), shows its one line in a message box titled
# Nalle, word for word what the Linux program prints, and ends with the Linux program's exit
# code once the box is closed. Under Wine in a private Xvfb; desktop_probe.exe starts the
# program, reads the box from Windows and presses its button.
#   failure_box_test.sh NALLE ZIP_DIR WINE_DIR
set -u
nalle=$1 zip_dir=$2 wine_dir=$3
here=$(cd "$(dirname "$0")" && pwd)
prefix_name=failure-prefix
. "$here/wine_session.sh"
wineserver -k 2>/dev/null && wineserver -w  # one left from an earlier run: its desktop is on a display now gone
. "$here/../window/xvfb_session.sh"
start_xvfb
cd "$work_dir"
build_desktop_probe "$work_dir"
mkdir Kansiö
gui_windows=$(winepath -w "$gui" 2>/dev/null) || fail "winepath cannot name $gui"

# One command line a row, its arguments separated by '|'.
cases=(
    "--bogus"
    "--scale|99"
    "--replay|puuttuu.rec"
    "--replay|Kansiö"
    "--record|Kansiö"
)
for row in "${cases[@]}"; do
    IFS='|' read -r -a arguments <<< "$row"
    shown=${row//|/ }
    "$nalle" "${arguments[@]}" > linux.out 2> linux.err
    linux_code=$?
    [ "$linux_code" != 0 ] && [ "$(wc -l < linux.err)" = 1 ] || fail "$shown: on Linux exit $linux_code, $(cat linux.err)"
    wine "$probe" start "$gui_windows" "${arguments[@]}" > started.out 2> started.err &
    starter=$!
    box=$(wine "$probe" box 2> box.err) || { kill "$starter"; fail "$shown: no message box titled Nalle: $(cat box.err)"; }
    wait "$starter"
    [ "$box" = "$(cat linux.err)" ] || fail "$shown: the box says '$box', Linux '$(cat linux.err)'"
    [ "$(cat started.out)" = "exit $linux_code" ] ||
        fail "$shown: $(cat started.out started.err) after the box, on Linux exit $linux_code"
    echo "ok: $shown: a box titled Nalle says '$box', exit code $linux_code"
done
