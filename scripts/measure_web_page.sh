#!/usr/bin/env bash
# The web page's figures: its files' sizes raw and gzipped, the first frame in a freshly
# started headless Chromium (several runs and their median) and the time from a tap on the
# on-screen keyboard to the letter on the canvas.
#
# scripts/measure_web_page.sh NALLE [RUNS]
#   NALLE: the native nalle program (only its presence is checked; the page is built anew
#   into build-web-measure/ with scripts/build_web.sh)
set -euo pipefail
nalle=${1:?usage: measure_web_page.sh NALLE [RUNS]}
runs=${2:-15}
repo=$(cd "$(dirname "$0")/.." && pwd)
page="$repo/build-web-measure/page"
NALLE_WEB_BUILD_DIR="$repo/build-web-measure/emscripten" bash "$repo/scripts/build_web.sh" "$page" >/dev/null
node "$repo/tests/web/measure_page.mjs" --page "$page" --nalle "$nalle" --runs "$runs"
