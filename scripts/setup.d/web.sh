#!/usr/bin/env bash
# The web page's end-to-end test drives Chromium with playwright-core, pinned in
# tests/web/package-lock.json. Debian's chromium is used; Playwright downloads no browser.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)

if ! command -v npm >/dev/null; then
    echo "setup.d/web: npm not found; install Node.js with npm" >&2
    exit 1
fi
cd "$repo/tests/web"
npm ci --no-audit --no-fund --loglevel=error
