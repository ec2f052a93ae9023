#!/usr/bin/env bash
# Builds the game's web page into OUTDIR (index.html with page.js and recording.js inside
# it, results.js, nalle.js, nalle.wasm and its packed copy nalle.wasm.gz, the service worker
# sw.js, the web app manifest and the bear's icons), ready for any static file server. The
# emscripten build itself goes to $NALLE_WEB_BUILD_DIR (default: build-web in the repository).
set -euo pipefail

# --probes builds the page the tests and the measuring scripts watch: with the probe that
# notes its pictures, keys, waits, sounds and announcements (hosts/web/page/probes.js),
# which the page a player loads has none of.
probes=no
if [ "${1:-}" = "--probes" ]; then
    probes=yes
    shift
fi
if [ $# -ne 1 ] || [ -z "$1" ]; then
    echo "usage: scripts/build_web.sh [--probes] OUTDIR" >&2
    exit 2
fi
repo=$(cd "$(dirname "$0")/.." && pwd)
out=$1
build=${NALLE_WEB_BUILD_DIR:-$repo/build-web}

if ! command -v terser >/dev/null; then
    echo "build_web: terser not found; run scripts/setup.sh --web" >&2
    exit 1
fi
if ! command -v zopfli >/dev/null; then
    echo "build_web: zopfli not found; run scripts/setup.sh --web" >&2
    exit 1
fi
if ! command -v emcmake >/dev/null; then
    echo "build_web: emscripten (emcmake) not found; run scripts/setup.sh --web" >&2
    exit 1
fi
# Debian's emscripten runs its JavaScript tools on node with Debian's node modules (acorn).
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs

emcmake cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=MinSizeRel -DNALLE_SANITIZE=OFF >/dev/null
cmake --build "$build" --target nalle_web -j "${NALLE_JOBS:-6}"

mkdir -p "$out"
for file in index.html nalle.wasm manifest.webmanifest; do
    cp "$build/hosts/web/page/$file" "$out/"
done
# The page's scripts and the program's JavaScript go out without their comments and with
# short local names: about half of what a player's browser loads otherwise.
minify() { terser "$1" --compress --mangle --comments false -o "$2"; }
for file in results.js nalle.js; do
    minify "$build/hosts/web/page/$file" "$out/$file"
done
# The page's own scripts go inside index.html: two requests fewer before the first picture.
scripts="$build/hosts/web/page/inline"
mkdir -p "$scripts"
minify "$build/hosts/web/page/recording.js" "$scripts/recording.js"
if [ "$probes" = yes ]; then
    minify "$build/hosts/web/page/page-probes.js" "$scripts/page.js"
else
    minify "$build/hosts/web/page/page.js" "$scripts/page.js"
fi
node "$repo/scripts/web/inline_scripts.mjs" "$out/index.html" "$scripts/recording.js" "$scripts/page.js"
# Its Content-Security-Policy names the hashes of what is inline in it now.
node "$repo/scripts/web/content_policy.mjs" "$out/index.html"
# The program packed as well: a browser that can unpack it (index.html) loads half the
# bytes even from a server that sends files as they are. zopfli writes the same gzip format
# some 5 % smaller than gzip -9 (2.8 KB less to load), and the same bytes at every build.
zopfli -c "$out/nalle.wasm" > "$out/nalle.wasm.gz"
# The favicon and the sizes the manifest names (installing asks for 192 and 512).
for size in 32 192 512; do
    cp "$repo/data/icons/nalle-$size.png" "$out/"
done
# The service worker's cache is named by the build, so a new build replaces the old files.
build_id=$(cd "$out" && cat index.html results.js nalle.js nalle.wasm nalle.wasm.gz manifest.webmanifest nalle-*.png \
    "$build/hosts/web/page/sw.js" | sha256sum | cut -c1-16)
sed "s/@BUILD@/$build_id/" "$build/hosts/web/page/sw.js" > "$out/sw.js.full"
minify "$out/sw.js.full" "$out/sw.js"
rm "$out/sw.js.full"
echo "build_web: page in $out"
