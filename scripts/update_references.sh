#!/usr/bin/env bash
# Remakes the reference runs under tests/references/runs after a deliberate change to what
# the game shows, and prints what changed. Review the changed screens before committing:
# sheets of every run's screens are written to BUILD_DIR/tests/references/sheets.
#   bash scripts/update_references.sh [BUILD_DIR]   (default build/test)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/test}
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DNALLE_SANITIZE=ON >/dev/null
fi
cmake --build "$build" --target nalle_references -j"$(nproc)" >/dev/null
tool="$build/tests/references/nalle_references"
runs="$root/tests/references/runs"
sheets="$build/tests/references/sheets"
rm -rf "$sheets"
for run in "$runs"/*/; do
    "$tool" write "$run"
    "$tool" sheets "$run" "$sheets"
done
cd "$root"
changed=$(git status --porcelain -- tests/references/runs)
if [ -z "$changed" ]; then
    echo "The reference runs are unchanged."
else
    echo "Changed reference files (review the sheets in $sheets):"
    echo "$changed"
    git --no-pager diff --stat -- tests/references/runs
fi
