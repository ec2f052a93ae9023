#!/usr/bin/env bash
# Sets everything up on a fresh Debian machine, builds the game and plays it in a window.
# Arguments go to the game (for example --fullscreen, --scale 4, --mute).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
build="$root/build/release"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DNALLE_BUILD_TESTS=OFF -DNALLE_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target nalle >/dev/null
exec "$build/nalle" "$@"
