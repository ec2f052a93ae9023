#!/bin/bash
# The manual page formats without a warning, as lintian and man check it.
set -euo pipefail
page=$1
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
if [[ -n "$warnings" ]]; then
    echo "$warnings"
    exit 1
fi
# It names every option the program knows.
for option in --fullscreen --scale --mute --record --replay --help --version --headless --keys --keys-file --clock \
              --pixels --screen --text --events --sound --paikat --places --history; do
    grep -q -- "${option//-/\\\\-}" "$page" || { echo "manual page: $option is not described"; exit 1; }
done
