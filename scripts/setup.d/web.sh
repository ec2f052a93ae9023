#!/usr/bin/env bash
# The web page's end-to-end tests drive Chromium with playwright-core and Firefox with
# puppeteer-core, pinned in tests/web/package-lock.json. Debian's chromium and firefox-esr
# are used; neither downloads a browser.
# Debian's nodejs comes without npm: where npm is missing, Debian's npm package brings it.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)

sudo_if_needed() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

if ! command -v npm >/dev/null; then
    echo "setup.d/web: npm not found; installing Debian's npm"
    sudo_if_needed apt-get update -q
    sudo_if_needed env DEBIAN_FRONTEND=noninteractive apt-get install -y -q -o DPkg::Lock::Timeout=600 npm
fi
cd "$repo/tests/web"
npm ci --no-audit --no-fund --loglevel=error
