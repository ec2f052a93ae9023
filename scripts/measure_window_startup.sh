#!/usr/bin/env bash
# How soon the window opens and shows the title screen, from the program's start, under a
# private Xvfb; several runs and their median, beside the same for a minimal SDL2 window
# (tests/window/minimal_sdl_window.cpp) started in turn with the game in the same runs.
#
# scripts/measure_window_startup.sh BUILD_DIR [RUNS] [NALLE OPTIONS...]
#   e.g. scripts/measure_window_startup.sh build-release 9 --mute
# With OTHER_BUILD=DIR in the environment, that build's nalle is started in the same runs
# too, in turn with the others, for a before-and-after figure.
set -u
build=${1:?usage: measure_window_startup.sh BUILD_DIR [RUNS] [NALLE OPTIONS...]}
runs=${2:-5}
shift $(($# < 2 ? $# : 2))
nalle="$build/nalle"
probe="$build/tests/window/window_startup_probe"
minimal="$build/tests/window/minimal_sdl_window"
[ -x "$nalle" ] && [ -x "$probe" ] && [ -x "$minimal" ] ||
    { echo "build the nalle, nalle-window, window_startup_probe and minimal_sdl_window targets in $build first"; exit 1; }
repo=$(cd "$(dirname "$0")/.." && pwd)
. "$repo/tests/window/xvfb_session.sh"
start_xvfb

"$nalle" --headless --keys '' >/dev/null  # warm the file cache
"$probe" "$minimal" >/dev/null 2>&1
other=${OTHER_BUILD:+$OTHER_BUILD/nalle}
for _ in $(seq "$runs"); do
    "$probe" "$nalle" "$@" 2>/dev/null >>"$work_dir/nalle.txt" || fail "no title screen"
    "$probe" "$minimal" 2>/dev/null >>"$work_dir/minimal.txt" || fail "the minimal window showed nothing"
    if [ -n "$other" ]; then
        "$probe" "$other" "$@" 2>/dev/null >>"$work_dir/other.txt" || fail "no title screen from $other"
    fi
done
median() {  # file: the median run's title time in ms
    sort -t' ' -k8 -n "$1" | awk -v n="$runs" 'NR == int((n + 1) / 2) { print $8 }'
}
game=$(median "$work_dir/nalle.txt")
base=$(median "$work_dir/minimal.txt")
if [ -n "$other" ]; then
    echo "median of $runs runs: $other shows its title screen after $(median "$work_dir/other.txt") ms"
fi
echo "median of $runs runs: nalle shows its title screen after $game ms, a minimal SDL2 window its first frame after $base ms ($(awk -v a="$game" -v b="$base" 'BEGIN { printf "%.2f", a / b }') times)"
