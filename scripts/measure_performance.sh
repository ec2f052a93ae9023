#!/usr/bin/env bash
# The figures of docs/performance.md for one or more Release builds, side by side in one
# run: the scene and whole games in-process (Google Benchmark, the fastest of REPS
# repetitions, taken by the builds in turn: the machine may be busy, and the fastest run is
# the one least disturbed), whole headless games as processes (the same), peak
# memory, the libraries loaded, and memory over long runs of lost games in one process.
#
# scripts/measure_performance.sh BUILD_DIR [BUILD_DIR...]     (REPS=15 by default)
# Instruction counts: scripts/measure_instructions.sh; the window: measure_window_startup.sh.
set -eu
reps=${REPS:-15}
[ $# -ge 1 ] || { echo "usage: measure_performance.sh BUILD_DIR [BUILD_DIR...]"; exit 1; }
work_dir=$(mktemp -d)
trap 'rm -rf "$work_dir"' EXIT

fastest_benchmarks() {  # build: "name time unit" of its fastest repetition of each benchmark
    awk -F, -v b="$1" '$1 == b {
            n = $2; gsub(/"/, "", n); t = $4 + 0
            if (!(n in best) || t < best[n]) { best[n] = t; unit[n] = $6 } }
            END { for (n in best) { u = unit[n]; gsub(/"/, "", u); printf "  %-20s %10.4g %s\n", n, best[n], u } }' \
        "$work_dir/benchmarks.csv" | sort
}

time_processes() {  # label nalle-arguments...: each build's fastest of reps runs, in turn
    python3 - "$reps" "$1" "$work_dir/processes.txt" "${builds[@]}" -- "${@:2}" <<'PY'
import subprocess, sys, time
reps, label, out = int(sys.argv[1]), sys.argv[2], sys.argv[3]
rest = sys.argv[4:]
builds, args = rest[:rest.index("--")], rest[rest.index("--") + 1:]
best = {}
for _ in range(reps):
    for build in builds:
        start = time.perf_counter()
        subprocess.run([build + "/nalle"] + args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        took = time.perf_counter() - start
        best[build] = min(best.get(build, took), took)
with open(out, "a") as f:
    for build in builds:
        f.write(f"{build}\t{label}\t{best[build] * 1000:.2f} ms\n")
PY
}

fastest_process() {  # build label: its time from time_processes
    awk -F'\t' -v b="$1" -v l="$2" '$1 == b && $2 == l { print $3 }' "$work_dir/processes.txt"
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

# The in-process benchmarks: the builds take turns, one repetition of each a round, so a
# busy spell on the machine falls on every build alike.
for _ in $(seq "$reps"); do
    for build in "$@"; do
        for bench in bench/pictures/nalle_pictures_bench bench/game/bench_games; do
            [ -x "$build/$bench" ] || continue
            "$build/$bench" --benchmark_format=csv 2>/dev/null | sed 1d | sed "s|^|$build,|" >>"$work_dir/benchmarks.csv"
        done
    done
done

# Whole games as processes, timed from spawn to exit, the builds in turn as well.
builds=("$@")
time_processes version --version
time_processes help --help
time_processes won-pixels --headless --keys "$won" --pixels "$work_dir/p.pgm"
time_processes lost-pixels --headless --keys-file "$work_dir/lost-1.keys" --pixels "$work_dir/p.pgm"
time_processes won-screen --headless --keys "$won" --screen "$work_dir/p.png"
time_processes won-all --headless --keys "$won" --pixels "$work_dir/p.pgm" --screen "$work_dir/p.png" \
    --text "$work_dir/p.txt" --events "$work_dir/p.log" --sound "$work_dir/p.wav"

for build in "$@"; do
    nalle="$build/nalle"
    echo "== $build"
    echo "in-process (fastest of $reps, the builds in turn):"
    fastest_benchmarks "$build"
    echo "processes (fastest of $reps, the builds in turn, wall time including start-up):"
    echo "  nalle --version         $(fastest_process "$build" version)"
    echo "  nalle --help            $(fastest_process "$build" help)"
    echo "  won game, --pixels      $(fastest_process "$build" won-pixels)"
    echo "  lost game, --pixels     $(fastest_process "$build" lost-pixels)"
    echo "  won game, --screen      $(fastest_process "$build" won-screen)"
    echo "  won game, all outputs   $(fastest_process "$build" won-all)"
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
