#!/usr/bin/env bash
# The same sources make the same zip and installer, byte for byte, wherever they are built:
# windows.zip's, built in the build folder, and those build_elsewhere.sh built from a copy
# of the sources in another folder, into a build folder of its own (the libraries too).
#   reproducible_test.sh ZIP_DIR ELSEWHERE_OUT
set -u
zip_dir=$1 elsewhere=$2
fail() {
    echo "FAIL: $*"
    exit 1
}
zip=$(ls "$zip_dir"/nalle-*-windows-x64.zip 2>/dev/null) setup=$(ls "$zip_dir"/nalle-*-setup.exe 2>/dev/null)
[ -n "$zip" ] && [ -n "$setup" ] || fail "no zip and installer in $zip_dir (the test windows.zip makes them)"
for made in "$zip" "$setup"; do
    name=$(basename "$made")
    [ -f "$elsewhere/$name" ] || fail "no $name in $elsewhere (the test windows.build_elsewhere makes it)"
    cmp "$made" "$elsewhere/$name" || fail "$name differs between the two folders it was built in"
    echo "ok: $name the same byte for byte ($(stat -c %s "$made") bytes)"
done
