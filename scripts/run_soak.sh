#!/usr/bin/env bash
# Plays GAMES whole games in one process with the seeded random soak player, in a
# Release build (build-soak/release), and prints what it saw: games won, lost and left,
# keys typed, live heap at the start and end of the run, call depth, peak memory, time.
#   scripts/run_soak.sh GAMES [SEED]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-soak/release"

fail() { echo "run_soak: $*" >&2; exit 2; }

[ $# -ge 1 ] && [ $# -le 2 ] || fail "usage: run_soak.sh GAMES [SEED]"
[[ "$1" =~ ^[1-9][0-9]{0,8}$ ]] || fail "GAMES must be a whole number above 0, not '$1'"
seed=${2:-1}
[[ "$seed" =~ ^[1-9][0-9]{0,17}$ ]] || fail "SEED must be a whole number above 0, not '$seed'"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DNALLE_SANITIZE=OFF \
    -DNALLE_BUILD_WINDOW=OFF -DNALLE_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target soak_test >/dev/null
NALLE_SOAK_GAMES=$1 NALLE_SOAK_SEED=$seed "$build/tests/soak/soak_test" --gtest_brief=1
