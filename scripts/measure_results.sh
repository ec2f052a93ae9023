#!/usr/bin/env bash
# How long `nalle --tulokset` takes over a history folder: a typical one (200 plays of two
# games each, under 1 KB a recording) and one at the window's cap (8 MiB in 200 recordings
# of 80 games each, 40 KB a recording), first with no cache (every recording played again) and then from
# the cache that run left. Median of five runs each, in seconds.
#
# scripts/measure_results.sh BUILD_DIR
set -euo pipefail
nalle=${1:?usage: measure_results.sh BUILD_DIR}/nalle
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

make_history() {  # folder, recordings, letters per recording
    mkdir -p "$1"
    python3 - "$1" "$2" "$3" <<'PY'
import random, sys
folder, count, letters = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
r = random.Random(27)
alphabet = "ABCDEFGHIJKLMNOPRSTUVYÄÖ"
for i in range(count):
    lines = ["{RECORDING 1 nalle 1.0.0 %02d:%02d:%02d.%02d}" % (r.randint(0, 23), r.randint(0, 59), r.randint(0, 59), r.randint(0, 99))]
    t = 1.0
    written = 0
    while written < letters:
        # One game after another: the title, the instructions, a mode, 30 letters (lost
        # on its seventh wrong one, or won), then 1 for the next.
        lines += ["{@%.3f}{ENTER}" % t, "{@%.3f}{ENTER}" % (t + 1), "{@%.3f}%s" % (t + 2, r.choice("vk"))]
        t += 3
        for _ in range(30):
            t += 0.25
            lines.append("{@%.3f}%s" % (t, r.choice(alphabet)))
        lines.append("{@%.3f}1" % (t + 0.5))
        t += 8
        written += 30
    name = "nalle-2026%02d%02d-%02d%02d%02d-%d.rec" % (1 + i // 28 % 12, 1 + i % 28, i % 24, i % 60, i % 60, 1000 + i)
    with open(f"{folder}/{name}", "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
PY
}

median_of_five() {  # folder, with cache or not
    for _ in 1 2 3 4 5; do
        [ "$2" = cold ] && rm -f "$1/results-cache.jsonl"
        local start end
        start=$(date +%s.%N)
        XDG_STATE_HOME="$(dirname "$1")" "$nalle" --tulokset >/dev/null 2>&1
        end=$(date +%s.%N)
        echo "$end - $start" | bc
    done | sort -n | sed -n 3p
}

for kind in typical cap; do
    folder="$work/$kind/nalle"
    if [ "$kind" = typical ]; then make_history "$folder" 200 60; else make_history "$folder" 200 2400; fi
    bytes=$(cat "$folder"/*.rec | wc -c)
    printf '%-8s %3d recordings, %8d bytes: no cache %ss, from the cache %ss\n' "$kind" \
        "$(ls "$folder"/*.rec | wc -l)" "$bytes" "$(median_of_five "$folder" cold)" "$(median_of_five "$folder" warm)"
done
