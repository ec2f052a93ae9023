#!/usr/bin/env bash
# nalle --tulokset (and --results) replays the kept games without a window and prints the
# table: the games of every readable recording, one line on stderr for each damaged one,
# exit 0, no line over 80 columns; the folder from XDG_STATE_HOME, else HOME.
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
echo "not a recording" >"$kept/nalle-20261230-100000-10.rec"
{ echo "{RECORDING 1 nalle test 19:45:00.00}"; echo "{ENTER}{CLOCK 99}"; } >"$kept/nalle-20261230-100500-10.rec"
echo "a file of the player's own" >"$kept/notes.txt"

for option in --tulokset --results; do
    XDG_STATE_HOME="$work/state" "$nalle" "$option" >"$work/out" 2>"$work/err" || fail "$option: exit code $?"
    [ "$(grep -c . "$work/err")" = 2 ] || fail "$option: not one line a damaged file: $(cat "$work/err")"
    grep -q "nalle-20261230-100000-10.rec" "$work/err" && grep -q "nalle-20261230-100500-10.rec" "$work/err" ||
        fail "$option: the damaged files are not named: $(cat "$work/err")"
    for row in "30.12.2026 11:20  pääkaupungit   häviö   1/2     7" \
               "30.12.2026 11:15  pääkaupungit   voitto  9/9     0" \
               "30.12.2026 10:15  valtiot        häviö   1/2     7" \
               "TANSKA          KÖÖPENHAMINA    1        1       5" \
               "JAPANI          TOKIO           1        1       4"; do
        grep -qxF "$row" "$work/out" || fail "$option: no line '$row' in: $(cat "$work/out")"
    done
    wide=$(LC_ALL=C.UTF-8 awk 'length($0) > 80' "$work/out")
    [ -z "$wide" ] || fail "$option: lines over 80 columns: $wide"
done
echo "ok: --tulokset and --results print the kept games and name the damaged files"

mkdir -p "$work/home/.local/state"
mv "$work/state/nalle" "$work/home/.local/state/nalle"
env -u XDG_STATE_HOME HOME="$work/home" "$nalle" --tulokset >"$work/out" 2>/dev/null || fail "HOME: exit code $?"
grep -q "voitto" "$work/out" || fail "the games under HOME are not found: $(cat "$work/out")"
env -u XDG_STATE_HOME HOME="$work/nobody" "$nalle" --tulokset >"$work/out" 2>"$work/err" || fail "no games: exit code $?"
grep -qx "Pelejä ei ole vielä tallessa." "$work/out" && [ ! -s "$work/err" ] || fail "no games: $(cat "$work/out" "$work/err")"
echo "ok: the folder under HOME, and none at all"
