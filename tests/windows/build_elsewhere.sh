#!/usr/bin/env bash
# Builds the Windows zip and installer a second time for windows.reproducible, at the same
# time as windows.zip builds the first: a copy of the sources (what a fresh clone holds,
# edits included) in another folder, built there from nothing by scripts/build_windows.sh
# into a build folder of its own, the three libraries too, into WORK/out. Both builds take
# their dates from the last commit (SOURCE_DATE_EPOCH, unless it is set). The copy's library
# prefix is kept in WORK between runs, as windows.zip keeps its own.
#   build_elsewhere.sh ROOT WORK
set -u
root=$1 work=$2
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
copy="$work/toinen paikka/nalle"
rm -rf "$work/toinen paikka" "$work/out"
mkdir -p "$copy" "$work/out"
(cd "$root" && git ls-files -z --cached --others --exclude-standard |
    tar -c --no-recursion --ignore-failed-read --null -T - -f - 2>/dev/null) | tar -x -C "$copy" ||
    fail "cannot copy the sources"
start=$(date +%s)
NALLE_WINDOWS_BUILD_DIR="$work/build" bash "$copy/scripts/build_windows.sh" "$work/out" > "$work/build.log" 2>&1 ||
    { tail -40 "$work/build.log"; fail "the build in $copy failed"; }
echo "ok: built in $copy in $(($(date +%s) - start)) s: $(cd "$work/out" && ls | tr '\n' ' ')"
