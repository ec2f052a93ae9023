#!/bin/bash
# The committed icons are exactly what the drawing code makes of the bear now.
# After a change to the drawing: cmake --build BUILD --target update_icons
set -euo pipefail
generator=$1
committed=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$generator" "$out"
status=0
for made in "$out"/nalle-*.png; do
    name=$(basename "$made")
    if ! cmp -s "$made" "$committed/$name"; then
        echo "icons: $name differs from data/icons/$name (run the update_icons target)"
        status=1
    fi
done
for kept in "$committed"/nalle-*.png; do
    [[ -e "$out/$(basename "$kept")" ]] || { echo "icons: data/icons/$(basename "$kept") is no longer made"; status=1; }
done
exit $status
