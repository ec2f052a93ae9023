#!/usr/bin/env bash
# How soon the window opens and shows the title screen, from the program's start, under a
# private Xvfb; several runs and their median.
#
# scripts/measure_window_startup.sh BUILD_DIR [RUNS] [NALLE OPTIONS...]
#   e.g. scripts/measure_window_startup.sh build-release 9 --mute
set -u
build=${1:?usage: measure_window_startup.sh BUILD_DIR [RUNS] [NALLE OPTIONS...]}
runs=${2:-5}
shift $(($# < 2 ? $# : 2))
nalle="$build/nalle"
probe="$build/tests/window/window_startup_probe"
[ -x "$nalle" ] && [ -x "$probe" ] || { echo "build the nalle and window_startup_probe targets in $build first"; exit 1; }
repo=$(cd "$(dirname "$0")/.." && pwd)
. "$repo/tests/window/xvfb_session.sh"
start_xvfb

"$nalle" --headless --keys '' >/dev/null  # warm the file cache
for _ in $(seq "$runs"); do
    "$probe" "$nalle" "$@" 2>/dev/null || fail "no title screen"
done | tee "$work_dir/runs.txt"
sort -t' ' -k8 -n "$work_dir/runs.txt" | awk -v n="$runs" 'NR == int((n + 1) / 2) {
    printf "median of %d runs: window after %s ms, title screen after %s ms\n", n, $3, $8 }'
