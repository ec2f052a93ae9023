#!/usr/bin/env bash
# The same sources make the same zip and installer, byte for byte, wherever they are built:
# a copy of the sources (what a fresh clone holds, edits included) in another folder, built
# there from nothing by scripts/build_windows.sh into a build folder of its own (the three
# libraries too), gives what the test windows.zip built in ZIP_DIR. Both take their dates
# from the last commit (SOURCE_DATE_EPOCH, unless it is set). The copy's library prefix is
# kept in WORK between runs, as windows.zip keeps its own.
#   reproducible_test.sh ROOT ZIP_DIR WORK
set -u
root=$1 zip_dir=$2 work=$3
for tool in x86_64-w64-mingw32-g++-posix zip dpkg-source makensis git; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (scripts/packages/windows.txt)"; exit 77; }
done
fail() {
    echo "FAIL: $*"
    exit 1
}
epoch=$(git -C "$root" log -1 --format=%ct 2>/dev/null) ||
    { echo "SKIP: $root is no git checkout, so its builds have no common date"; exit 77; }
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$epoch}
zip=$(ls "$zip_dir"/nalle-*-windows-x64.zip 2>/dev/null) setup=$(ls "$zip_dir"/nalle-*-setup.exe 2>/dev/null)
[ -n "$zip" ] && [ -n "$setup" ] || fail "no zip and installer in $zip_dir (the test windows.zip makes them)"

copy="$work/toinen paikka/nalle"
rm -rf "$work/toinen paikka" "$work/out"
mkdir -p "$copy" "$work/out"
(cd "$root" && git ls-files -z --cached --others --exclude-standard |
    tar -c --no-recursion --ignore-failed-read --null -T - -f - 2>/dev/null) | tar -x -C "$copy" ||
    fail "cannot copy the sources"
start=$(date +%s)
NALLE_WINDOWS_BUILD_DIR="$work/build" bash "$copy/scripts/build_windows.sh" "$work/out" > "$work/build.log" 2>&1 ||
    { tail -40 "$work/build.log"; fail "the build in $copy failed"; }
echo "ok: built again in $copy in $(($(date +%s) - start)) s"
for made in "$zip" "$setup"; do
    name=$(basename "$made")
    cmp "$made" "$work/out/$name" || fail "$name differs between $(dirname "$zip_dir") and $copy"
    echo "ok: $name the same byte for byte ($(stat -c %s "$made") bytes)"
done
