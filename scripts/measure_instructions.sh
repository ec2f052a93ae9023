#!/usr/bin/env bash
# Instructions counted by valgrind (callgrind) for one first-round scene, the map alone and
# one whole won and lost game on the headless host: each work run at two counts, the
# difference divided, so start-up and the script's making drop out. Counts do not depend
# on how busy the machine is, unlike times.
#
# scripts/measure_instructions.sh BUILD_DIR [BUILD_DIR...]
set -eu
command -v valgrind >/dev/null || { echo "measure_instructions.sh needs valgrind"; exit 1; }
[ $# -ge 1 ] || { echo "usage: measure_instructions.sh BUILD_DIR [BUILD_DIR...]"; exit 1; }
work_dir=$(mktemp -d)
trap 'rm -rf "$work_dir"' EXIT

count() {  # driver work n: instructions of the whole run
    valgrind --tool=callgrind --callgrind-out-file="$work_dir/out" "$1" "$2" "$3" 2>&1 >/dev/null |
        sed -n 's/.*Collected : *\([0-9]*\).*/\1/p'
}

for build in "$@"; do
    driver="$build/bench/nalle_work_driver"
    [ -x "$driver" ] || { echo "build the nalle_work_driver target in $build first"; exit 1; }
    for work in scene map won lost; do
        few=2 many=12
        case $work in won|lost) few=1 many=6 ;; esac
        a=$(count "$driver" $work $few)
        b=$(count "$driver" $work $many)
        echo "$build $work: $(( (b - a) / (many - few) )) instructions each"
    done
done
