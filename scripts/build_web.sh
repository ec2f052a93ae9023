#!/usr/bin/env bash
# Builds the game's web page into OUTDIR (index.html, page.js, nalle.js, nalle.wasm), ready
# for any static file server. The emscripten build itself goes to $NALLE_WEB_BUILD_DIR
# (default: build-web in the repository).
set -euo pipefail

if [ $# -ne 1 ] || [ -z "$1" ]; then
    echo "usage: scripts/build_web.sh OUTDIR" >&2
    exit 2
fi
repo=$(cd "$(dirname "$0")/.." && pwd)
out=$1
build=${NALLE_WEB_BUILD_DIR:-$repo/build-web}

if ! command -v emcmake >/dev/null; then
    echo "build_web: emscripten (emcmake) not found; run scripts/setup.sh" >&2
    exit 1
fi
# Debian's emscripten runs its JavaScript tools on node with Debian's node modules (acorn).
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs

emcmake cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=MinSizeRel -DNALLE_SANITIZE=OFF >/dev/null
cmake --build "$build" --target nalle_web -j "$(nproc)"

mkdir -p "$out"
for file in index.html page.js recording.js nalle.js nalle.wasm; do
    cp "$build/hosts/web/page/$file" "$out/"
done
echo "build_web: page in $out"
