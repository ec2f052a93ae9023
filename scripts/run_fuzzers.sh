#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, AddressSanitizer and UBSan into
# build-fuzz and runs them all at once, each for SECONDS seconds.
#   scripts/run_fuzzers.sh SECONDS [TARGET...]
# Targets: draw_commands key_script game_keys screen_operations recording_replay kept_games
# summary_lines
# (default: all).
# Each run starts from the seed corpus in fuzz/corpus/TARGET and keeps what it finds new
# in build-fuzz/corpus/TARGET; a crashing, leaking or slow input is saved in
# fuzz/findings/TARGET/ and makes the script fail. Logs: build-fuzz/logs/TARGET.log.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
all_targets=(draw_commands key_script game_keys screen_operations recording_replay kept_games summary_lines)

fail() { echo "run_fuzzers: $*" >&2; exit 2; }

[ $# -ge 1 ] || fail "usage: run_fuzzers.sh SECONDS [TARGET...]"
seconds=$1; shift
[[ "$seconds" =~ ^[1-9][0-9]{0,6}$ ]] || fail "SECONDS must be a whole number of seconds, not '$seconds'"
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${all_targets[@]}")
for t in "${targets[@]}"; do
    [[ " ${all_targets[*]} " == *" $t "* ]] || fail "unknown target '$t' (targets: ${all_targets[*]})"
done

command -v clang++ >/dev/null || fail "clang++ is missing: run scripts/setup.sh"
[ -n "$(clang++ -print-file-name=libclang_rt.fuzzer-x86_64.a | grep /)" ] &&
    [ -e "$(clang++ -print-file-name=libclang_rt.fuzzer-x86_64.a)" ] ||
    fail "clang's libFuzzer is missing: run scripts/setup.sh"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DNALLE_SANITIZE=ON -DNALLE_FUZZ=ON -DNALLE_BUILD_TESTS=OFF -DNALLE_BUILD_BENCHMARKS=OFF \
    -DNALLE_BUILD_WINDOW=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/%/_fuzzer}"

mkdir -p "$build/logs"
pids=()
for t in "${targets[@]}"; do
    mkdir -p "$build/corpus/$t" "$root/fuzz/findings/$t"
    dict=()
    [ -e "$root/fuzz/dictionaries/$t.dict" ] && dict=(-dict="$root/fuzz/dictionaries/$t.dict")
    # Whole games and sessions of several are a few hundred bytes; libFuzzer would otherwise
    # start at the longest seed's length and grow it too slowly to reach them.
    length=()
    [ "$t" = game_keys ] && length=(-max_len=2048 -len_control=0)
    [ "$t" = recording_replay ] && length=(-max_len=4096 -len_control=0)
    [ "$t" = kept_games ] && length=(-max_len=4096 -len_control=0)
    "$build/fuzz/${t}_fuzzer" -max_total_time="$seconds" -timeout=10 -report_slow_units=1 \
        -rss_limit_mb=2048 -print_final_stats=1 "${dict[@]}" "${length[@]}" \
        -artifact_prefix="$root/fuzz/findings/$t/" \
        "$build/corpus/$t" "$root/fuzz/corpus/$t" >"$build/logs/$t.log" 2>&1 &
    pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
    t=${targets[$i]}
    if wait "${pids[$i]}"; then result=clean; else result="FOUND SOMETHING (see $build/logs/$t.log)"; status=1; fi
    last=$(grep -E '^#[0-9]+' "$build/logs/$t.log" | tail -1 | sed -E 's/^#([0-9]+)[[:space:]]+[A-Z]+[[:space:]]+/\1 runs, /')
    slow=$(grep -c 'Slowest unit' "$build/logs/$t.log" || true)
    echo "$t: $result; $last; slow-unit reports: $slow"
done
exit $status
