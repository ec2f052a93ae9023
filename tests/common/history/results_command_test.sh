#!/usr/bin/env bash
# nalle --tulokset (and --results) replays the kept games without a window and prints the
# table: the games of every readable recording (a damaged one up to its damage), each game
# at its own start, one line on stderr for each damaged file, exit 0, no line over 80
# columns; the same again from its cache; the folder from XDG_STATE_HOME, else HOME.
#
# results_command_test.sh NALLE REFERENCE_RUNS
set -u
nalle=$1 runs=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/nalle-results-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

kept="$work/state/nalle"
mkdir -p "$kept"
keep() {  # name, clock, run
    { echo "{RECORDING 1 nalle test $2}"; cat "$runs/$3/keys.txt"; } >"$kept/$1"
}
keep nalle-20261230-101500-11.rec 19:45:00.00 lost_countries
keep nalle-20261230-111500-12.rec 08:30:00.00 won_capitals
keep nalle-20261230-112000-13.rec 22:01:44.74 odd_keys_capitals
# Two games in one play: the second's mode key is taken 400 s after the play started.
{ echo "{RECORDING 1 nalle test 12:00:00.00}"; echo "{ENTER}{ENTER}v1234567"; echo "{@10.0}1{ENTER}{ENTER}"
  echo "{@400.0}k1234567"; } >"$kept/nalle-20261230-120000-14.rec"
# A won game cut short in its third round (a full disk): its words so far are kept, unsaid.
# The window writes a key a line.
{ echo "{RECORDING 1 nalle test 08:30:00.00}"
  python3 -c 'import re, sys; print("\n".join(re.findall(r"\{[^}]*\}|.", sys.stdin.read().strip())[:30]))' \
      <"$runs/won_capitals/keys.txt"
  printf '{@1'; } >"$kept/nalle-20261230-130000-15.rec"
: >"$kept/nalle-20261230-130500-16.rec"  # empty: no game, no fault
echo "not a recording" >"$kept/nalle-20261230-100000-10.rec"
{ echo "{RECORDING 1 nalle test 19:45:00.00}"; echo "{ENTER}{CLOCK 99}"; } >"$kept/nalle-20261230-100500-10.rec"
echo "a file of the player's own" >"$kept/notes.txt"

for option in --tulokset --results; do
    XDG_STATE_HOME="$work/state" "$nalle" "$option" >"$work/out" 2>"$work/err" || fail "$option: exit code $?"
    [ "$(grep -c . "$work/err")" = 2 ] || fail "$option: not one line a damaged file: $(cat "$work/err")"
    grep -q "nalle-20261230-100000-10.rec" "$work/err" && grep -q "nalle-20261230-100500-10.rec" "$work/err" ||
        fail "$option: the damaged files are not named: $(cat "$work/err")"
    for row in "30.12.2026 11:20  pääkaupunkeja  häviö   1/2     7" \
               "30.12.2026 11:15  pääkaupunkeja  voitto  9/9     0" \
               "30.12.2026 10:15  valtioita      häviö   1/2     7" \
               "30.12.2026 12:00  valtioita      häviö   0/1     7" \
               "30.12.2026 12:06  pääkaupunkeja  häviö   0/1     7" \
               "TANSKA          KÖÖPENHAMINA    1        1        5" \
               "JAPANI          TOKIO           1        1"; do
        grep -qxF "$row" "$work/out" || fail "$option: no line '$row' in: $(cat "$work/out")"
    done
    grep -qE "^30\.12\.2026 13:00  pääkaupunkeja  kesken  [1-8]/[2-9] " "$work/out" ||
        fail "$option: the cut game is not kept up to its damage: $(cat "$work/out")"
    wide=$(LC_ALL=C.UTF-8 awk 'length($0) > 80' "$work/out")
    [ -z "$wide" ] || fail "$option: lines over 80 columns: $wide"
done
echo "ok: --tulokset and --results print the kept games and name the damaged files"

# Again, from the cache the first run left beside the recordings: the same table; a changed
# recording is played again; a cache that is not one is none.
[ -s "$kept/results-cache.jsonl" ] || fail "no cache was written"
XDG_STATE_HOME="$work/state" "$nalle" --tulokset >"$work/first" 2>/dev/null
XDG_STATE_HOME="$work/state" "$nalle" --tulokset >"$work/again" 2>"$work/err" || fail "cached: exit code $?"
cmp -s "$work/first" "$work/again" || fail "the cached table differs: $(diff "$work/first" "$work/again")"
[ "$(grep -c . "$work/err")" = 2 ] || fail "cached: the damaged files are not named again: $(cat "$work/err")"
keep nalle-20261230-101500-11.rec "$(tr -d '\r\n' <"$runs/won_countries/clock.txt")" won_countries
XDG_STATE_HOME="$work/state" "$nalle" --tulokset >"$work/out" 2>/dev/null
grep -qE "^30\.12\.2026 10:15  valtioita      voitto  9/9 " "$work/out" || fail "a changed recording: $(cat "$work/out")"
echo "garbage" >"$kept/results-cache.jsonl"
XDG_STATE_HOME="$work/state" "$nalle" --tulokset >"$work/again" 2>/dev/null
cmp -s "$work/out" "$work/again" || fail "a broken cache: $(diff "$work/out" "$work/again")"
echo "ok: the cache gives the same table and follows changed recordings"

# A folder that cannot be read is said, not shown as no games.
touch "$work/a-file"
XDG_STATE_HOME="$work/a-file" "$nalle" --tulokset >"$work/out" 2>"$work/err"
code=$?
[ "$code" = 1 ] && [ "$(grep -c . "$work/err")" = 1 ] && grep -q "a-file/nalle" "$work/err" ||
    fail "an unreadable folder: exit $code, $(cat "$work/err")"
echo "ok: an unreadable folder is said"

mkdir -p "$work/home/.local/state"
mv "$work/state/nalle" "$work/home/.local/state/nalle"
env -u XDG_STATE_HOME HOME="$work/home" "$nalle" --tulokset >"$work/out" 2>/dev/null || fail "HOME: exit code $?"
grep -q "voitto" "$work/out" || fail "the games under HOME are not found: $(cat "$work/out")"
env -u XDG_STATE_HOME HOME="$work/nobody" "$nalle" --tulokset >"$work/out" 2>"$work/err" || fail "no games: exit code $?"
grep -qx "Pelejä ei ole vielä tallessa." "$work/out" && [ ! -s "$work/err" ] || fail "no games: $(cat "$work/out" "$work/err")"
echo "ok: the folder under HOME, and none at all"
