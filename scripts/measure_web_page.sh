#!/usr/bin/env bash
# The web page's figures: its files' sizes raw and gzipped, the first frame in a freshly
# started headless Chromium (several runs and their median), the time from a tap on the
# on-screen keyboard to the letter on the canvas; with a COMMIT, the first frame of this
# build and of that commit's page taken in turn, run by run; the first frame of a phone-like
# run (CPU 4x slower, 1.6 Mbit/s, 150 ms round trips); and Lighthouse's mobile audit
# (tests/web's pinned npm package) against Debian's Chromium.
#
# scripts/measure_web_page.sh NALLE [RUNS [COMMIT]]
#   NALLE: the native nalle program (only its presence is checked; the page is built anew
#   into build-web-measure/ with scripts/build_web.sh, COMMIT's page into
#   build-web-measure/COMMIT/ from `git archive`)
set -euo pipefail
nalle=${1:?usage: measure_web_page.sh NALLE [RUNS [COMMIT]]}
runs=${2:-15}
commit=${3:-}
repo=$(cd "$(dirname "$0")/.." && pwd)
page="$repo/build-web-measure/page"
NALLE_WEB_BUILD_DIR="$repo/build-web-measure/emscripten" bash "$repo/scripts/build_web.sh" "$page" >/dev/null
# The taps are timed in the tests' build, whose probe notes their times.
NALLE_WEB_BUILD_DIR="$repo/build-web-measure/emscripten" bash "$repo/scripts/build_web.sh" --probes "$page-probes" >/dev/null
node "$repo/scripts/web/measure_page.mjs" --page "$page" --probed "$page-probes" --nalle "$nalle" --runs "$runs"
against=()
if [ -n "$commit" ]; then
    old="$repo/build-web-measure/$commit"
    rm -rf "$old/source"
    mkdir -p "$old/source"
    git -C "$repo" archive "$commit" | tar -x -C "$old/source"
    NALLE_WEB_BUILD_DIR="$old/emscripten" bash "$old/source/scripts/build_web.sh" "$old/page" >/dev/null
    against=(--against "$old/page")
fi
node "$repo/scripts/web/measure_first_frame.mjs" --page "$page" --nalle "$nalle" --runs "$runs" "${against[@]}"
node "$repo/scripts/web/lighthouse_page.mjs" --page "$page" --nalle "$nalle" --runs 5
