#!/usr/bin/env bash
# Sets everything up on a fresh Debian machine, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test.
#   test.sh           everything
#   test.sh --quick   the unit and game tests alone (ctest labels unit and game), in seconds
#                     on a built tree; the set-up runs only when nothing is built yet
# JOBS=N runs N jobs at once (all the machine's cores by default).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/test"
quick=false
case "${1:-}" in
    --quick) quick=true ;;
    "") ;;
    *) echo "usage: test.sh [--quick]" >&2; exit 2 ;;
esac
if ! $quick || [ ! -e "$build/CMakeCache.txt" ]; then
    bash "$root/scripts/setup.sh"
fi
jobs=${JOBS:-$(nproc)}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DNALLE_SANITIZE=ON
cmake --build "$build" -j"$jobs"
if $quick; then
    ctest --test-dir "$build" --output-on-failure -j"$jobs" -L '^(unit|game)$'
else
    ctest --test-dir "$build" --output-on-failure -j"$jobs"
fi
