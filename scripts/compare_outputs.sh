#!/usr/bin/env bash
# Whether two builds of nalle play alike: the same random key scripts and starting clocks
# (letters in both cases, ä and ö, digits, blanks, Enter and Esc, both modes, games won,
# lost and left, runs into new games) through both builds' `nalle --headless`, and every
# output (--pixels --screen --text --events --sound, and --summary where both builds have
# it) and the exit code compared byte for byte. For changes meant to be faster and nothing
# else.
#
# scripts/compare_outputs.sh OLD_BUILD_DIR NEW_BUILD_DIR [RUNS]     (300 runs by default)
set -u
old=${1:?usage: compare_outputs.sh OLD_BUILD_DIR NEW_BUILD_DIR [RUNS]}/nalle
new=${2:?usage: compare_outputs.sh OLD_BUILD_DIR NEW_BUILD_DIR [RUNS]}/nalle
runs=${3:-300}
[ -x "$old" ] && [ -x "$new" ] || { echo "compare_outputs.sh: build nalle in both folders first"; exit 1; }
work_dir=$(mktemp -d)
trap 'rm -rf "$work_dir"' EXIT

python3 - "$runs" >"$work_dir/cases" <<'PY'
import random, sys
r = random.Random(1230)
letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖabcdefghijklmnopqrstuvwxyzäö1 "
for _ in range(int(sys.argv[1])):
    keys = "{ENTER}{ENTER}" + r.choice("VKvkx") + "".join(r.choice(letters) for _ in range(r.randint(0, 400)))
    if r.random() < 0.3:
        keys += "{ENTER}" * r.randint(1, 3) + "".join(r.choice(letters) for _ in range(r.randint(0, 200)))
    if r.random() < 0.2:
        keys += "{ESC}"
    clock = "%02d:%02d:%02d.%02d" % (r.randint(0, 23), r.randint(0, 59), r.randint(0, 59), r.randint(0, 99))
    print(clock + "\t" + keys)
PY

outputs=(pgm png txt log wav code)
with_summary=false
if "$old" --headless --help 2>&1 | grep -q -- --summary && "$new" --headless --help 2>&1 | grep -q -- --summary; then
    outputs+=(jsonl)
    with_summary=true
fi

differences=0
while IFS=$'\t' read -r clock keys; do
    for side in old new; do
        summary=()
        if $with_summary; then summary=(--summary "$work_dir/$side.jsonl"); fi
        "${!side}" --headless --keys "$keys" --clock "$clock" --pixels "$work_dir/$side.pgm" \
            --screen "$work_dir/$side.png" --text "$work_dir/$side.txt" --events "$work_dir/$side.log" \
            --sound "$work_dir/$side.wav" "${summary[@]}" >/dev/null 2>&1
        echo $? >"$work_dir/$side.code"
    done
    for output in "${outputs[@]}"; do
        if ! cmp -s "$work_dir/old.$output" "$work_dir/new.$output"; then
            echo "differ in .$output: --clock $clock --keys '${keys:0:60}...'"
            differences=$((differences + 1))
        fi
    done
done <"$work_dir/cases"
echo "$runs runs compared, $differences differences"
[ "$differences" -eq 0 ]
