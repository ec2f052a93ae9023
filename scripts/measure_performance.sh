#!/usr/bin/env bash
# The figures of docs/performance.md for one or more Release builds, side by side in one
# run: the scene and whole games in-process (Google Benchmark, the fastest of REPS
# repetitions: the machine may be busy, and the fastest run is the one least disturbed),
# whole headless games as processes (fastest of REPS), peak memory, the libraries loaded,
# and memory over long runs of lost games in one process.
#
# scripts/measure_performance.sh BUILD_DIR [BUILD_DIR...]     (REPS=15 by default)
# Instruction counts: scripts/measure_instructions.sh; the window: measure_window_startup.sh.
set -eu
reps=${REPS:-15}
[ $# -ge 1 ] || { echo "usage: measure_performance.sh BUILD_DIR [BUILD_DIR...]"; exit 1; }
work_dir=$(mktemp -d)
trap 'rm -rf "$work_dir"' EXIT

fastest_benchmarks() {  # benchmark binary: "name time unit" for the fastest repetition of each
    "$1" --benchmark_repetitions="$reps" --benchmark_format=csv 2>/dev/null |
        awk -F, 'NR > 1 && $1 !~ /_(mean|median|stddev|cv)"?$/ {
            n = $1; gsub(/"/, "", n); t = $3 + 0
            if (!(n in best) || t < best[n]) { best[n] = t; unit[n] = $5 } }
            END { for (n in best) { u = unit[n]; gsub(/"/, "", u); printf "  %-20s %10.4g %s\n", n, best[n], u } }' | sort
}

fastest_run() {  # command...: the fastest of reps runs in ms, timed from spawn to exit
    python3 - "$reps" "$@" <<'PY'
import os, subprocess, sys, time
reps, command = int(sys.argv[1]), sys.argv[2:]
best = None
for _ in range(reps):
    start = time.perf_counter()
    subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    took = time.perf_counter() - start
    best = took if best is None or took < best else best
print(f"{best * 1000:.2f} ms")
PY
}

peak_kb() {  # command...: peak resident memory in KB
    /usr/bin/time -f "%M" "$@" 2>&1 >/dev/null | tail -1
}

# Key scripts: the benchmark's whole won game, and lost games one after another.
driver="$1/bench/nalle_work_driver"
[ -x "$driver" ] || { echo "build the nalle_work_driver target in $1 first"; exit 1; }
won=$("$driver" script won)
lost_games() { for _ in $(seq "$1"); do printf '{ENTER}{ENTER}v12345671'; done; }
for n in 1 1000 10000; do lost_games "$n" >"$work_dir/lost-$n.keys"; done

for build in "$@"; do
    nalle="$build/nalle"
    echo "== $build"
    echo "in-process (fastest of $reps):"
    [ -x "$build/bench/pictures/nalle_pictures_bench" ] && fastest_benchmarks "$build/bench/pictures/nalle_pictures_bench"
    [ -x "$build/bench/game/bench_games" ] && fastest_benchmarks "$build/bench/game/bench_games"
    echo "processes (fastest of $reps, wall time including start-up):"
    echo "  nalle --version         $(fastest_run "$nalle" --version)"
    echo "  nalle --help            $(fastest_run "$nalle" --help)"
    echo "  won game, --pixels      $(fastest_run "$nalle" --headless --keys "$won" --pixels "$work_dir/p.pgm")"
    echo "  lost game, --pixels     $(fastest_run "$nalle" --headless --keys-file "$work_dir/lost-1.keys" --pixels "$work_dir/p.pgm")"
    echo "  won game, --screen      $(fastest_run "$nalle" --headless --keys "$won" --screen "$work_dir/p.png")"
    echo "  won game, all outputs   $(fastest_run "$nalle" --headless --keys "$won" --pixels "$work_dir/p.pgm" --screen "$work_dir/p.png" --text "$work_dir/p.txt" --events "$work_dir/p.log" --sound "$work_dir/p.wav")"
    echo "  won game peak memory    $(peak_kb "$nalle" --headless --keys "$won" --pixels "$work_dir/p.pgm") KB"
    echo "  SDL libraries loaded by nalle --version: $(LD_DEBUG=libs "$nalle" --version 2>&1 | grep -c 'calling init:.*SDL' || true)," \
         "libraries in all: $(LD_DEBUG=libs "$nalle" --version 2>&1 | grep -c 'calling init:' || true)"
    echo "long runs of lost games in one process (peak memory, no --events; the script itself is held):"
    for n in 1 1000 10000; do
        echo "  $n games: $(peak_kb "$nalle" --headless --keys-file "$work_dir/lost-$n.keys" --pixels "$work_dir/p.pgm") KB"
    done
    echo "10,000 lost games on one headless host, keys fed game by game (resident memory):"
    "$build/bench/nalle_work_driver" long 10000 | sed 's/^/  /'
done
