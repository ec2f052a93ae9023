#!/usr/bin/env bash
# The window's recording options refuse bad files in one line with exit code 2 before any
# window opens: with no display at all, the refusal must still be the file's, not the
# display's. The headless runner's answers to bad recordings are checked in
# fixture_replay_test.sh.
#
# recording_options_test.sh NALLE
set -u
nalle=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/nalle-recording-options.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0

check() {  # what, expected stderr part, arguments...
    local what=$1 part=$2 code lines
    shift 2
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$nalle" "$@" >"$work/out" 2>"$work/err"
    code=$?
    lines=$(wc -l <"$work/err")
    if [ "$code" = 2 ] && [ "$lines" = 1 ] && grep -q -- "$part" "$work/err"; then
        echo "ok: $what: $(cat "$work/err")"
    else
        echo "FAIL: $what: exit code $code (want 2), $lines stderr lines (want 1 with '$part'):"
        cat "$work/err"
        failures=$((failures + 1))
    fi
}

printf '{RECORDING 2 nalle 9.9.9 12:00:00.00}\n{@1.000}{ENTER}\n' >"$work/format2.rec"
printf '{RECORDING 1 nalle\n' >"$work/header.rec"
check "recording into a missing folder" "cannot write recording $work/no/such/game.rec" --record "$work/no/such/game.rec"
check "recording into a folder" "cannot write recording" --record "$work"
check "replaying a missing file" "cannot read recording $work/missing.rec" --replay "$work/missing.rec"
check "replaying another format" "format 2; this program reads format 1" --replay "$work/format2.rec"
check "replaying a broken first line" "the first line is not" --replay "$work/header.rec"
check "recording and replaying at once" "cannot be given together" --record "$work/a.rec" --replay "$work/format2.rec"
[ -e "$work/a.rec" ] && { echo "FAIL: a refused command line created its recording"; failures=$((failures + 1)); }
"$nalle" --help | grep -q -- '--record FILE' || { echo "FAIL: --help names no --record"; failures=$((failures + 1)); }

[ "$failures" = 0 ]
