#!/usr/bin/env bash
# Recordings made in the window and in the browser, kept as fixtures, replayed by the
# headless runner: each must end on its stored final screen (pixels and text). Then the
# runner's answers to bad recordings: another format is refused in one line with exit
# code 2 and no output; a recording cut in the middle of a line replays up to the cut,
# with one line saying where it stopped.
#
# fixture_replay_test.sh NALLE FIXTURES_DIR
set -u
nalle=$1 fixtures=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/nalle-recording-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

count=0
for rec in "$fixtures"/*.rec; do
    name=$(basename "$rec" .rec)
    count=$((count + 1))
    if ! "$nalle" --headless --keys-file "$rec" --pixels "$work/$name.pgm" --text "$work/$name.txt" 2>"$work/$name.err"; then
        fail "$name: the replay failed: $(cat "$work/$name.err")"
        continue
    fi
    [ -s "$work/$name.err" ] && fail "$name: the replay complained: $(cat "$work/$name.err")"
    cmp -s "$work/$name.pgm" "$fixtures/$name.pgm" || fail "$name: the final screen's pixels differ from $name.pgm"
    if cmp -s "$work/$name.txt" "$fixtures/$name.txt"; then
        echo "ok: $name replays to its stored final screen"
    else
        fail "$name: the final screen's text differs:"
        diff "$fixtures/$name.txt" "$work/$name.txt"
    fi
done
[ "$count" -ge 2 ] || fail "only $count recordings in $fixtures"

rec=$(ls "$fixtures"/*.rec | head -1)
sed '1s/^{RECORDING 1 /{RECORDING 2 /' "$rec" >"$work/format2.rec"
"$nalle" --headless --keys-file "$work/format2.rec" --pixels "$work/format2.pgm" 2>"$work/format2.err"
code=$?
if [ "$code" = 2 ] && [ "$(wc -l <"$work/format2.err")" = 1 ] && [ ! -e "$work/format2.pgm" ] &&
    grep -q '^nalle: tallenne: muoto 2; .* / recording: format 2' "$work/format2.err"; then
    echo "ok: another format: $(cat "$work/format2.err")"
else
    fail "another format gave exit code $code and: $(cat "$work/format2.err")"
fi

# Cut in the middle of its tenth line, as a full disk might leave it.
head -9 "$rec" >"$work/whole.rec"
line10=$(sed -n 10p "$rec")
{ cat "$work/whole.rec"; printf '%s' "${line10:0:4}"; } >"$work/cut.rec"
"$nalle" --headless --keys-file "$work/whole.rec" --pixels "$work/whole.pgm" 2>/dev/null
"$nalle" --headless --keys-file "$work/cut.rec" --pixels "$work/cut.pgm" 2>"$work/cut.err"
code=$?
if [ "$code" = 0 ] && [ "$(wc -l <"$work/cut.err")" = 1 ] && grep -q 'line 10 is cut off' "$work/cut.err" &&
    cmp -s "$work/whole.pgm" "$work/cut.pgm"; then
    echo "ok: a cut recording: $(cat "$work/cut.err")"
else
    fail "a cut recording gave exit code $code and: $(cat "$work/cut.err")"
fi

[ "$failures" = 0 ]
