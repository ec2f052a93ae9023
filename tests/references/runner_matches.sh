#!/usr/bin/env bash
# The nalle program itself, run as an outside check would run it, writes each reference run's
# events log exactly and ends on its last screen text.
#   runner_matches.sh NALLE RUNS_FOLDER WORK_FOLDER
set -euo pipefail
nalle=$1 runs=$2 work=$3
mkdir -p "$work"
status=0
for run in "$runs"/*/; do
    name=$(basename "$run")
    "$nalle" --headless --keys-file "$run/keys.txt" --clock "$(cat "$run/clock.txt")" \
        --events "$work/$name.log" --text "$work/$name.txt"
    if ! cmp -s "$work/$name.log" "$run/events.log"; then
        echo "$name: the runner's events log differs:"
        diff "$run/events.log" "$work/$name.log" | head -5
        status=1
    fi
    if ! tail -n 25 "$run/text.txt" | cmp -s - "$work/$name.txt"; then
        echo "$name: the runner's --text differs from the last step's text"
        status=1
    fi
done
exit $status
