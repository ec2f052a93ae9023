#!/usr/bin/env bash
# The menu entry's actions: each one's command is a command line the program takes (its
# options read as they are before a window opens, so a misspelt set of places would fail
# here), and between them they offer practice and each region once.
# desktop_actions_test.sh DESKTOP_FILE NALLE
set -u
entry=$1 nalle=$2
fail() { echo "FAIL: $*"; exit 1; }

actions=$(sed -n 's/^Actions=//p' "$entry" | tr ';' ' ')
[ -n "$actions" ] || fail "the entry offers no actions"
places=
for action in $actions; do
    exec_line=$(sed -n "/^\[Desktop Action $action\]/,/^\[/{s/^Exec=//p}" "$entry")
    [ -n "$exec_line" ] || fail "action $action has no Exec"
    read -r -a words <<<"$exec_line"
    [ "${words[0]}" = nalle ] || fail "action $action starts ${words[0]}, not nalle"
    "$nalle" "${words[@]:1}" --version >/dev/null 2>err.txt || fail "action $action: $exec_line is refused: $(cat err.txt)"
    places="$places ${words[2]}"
    echo "ok: $action: $exec_line"
done
rm -f err.txt
for wanted in harjoittele eurooppa aasia amerikka afrikka oseania; do
    grep -qw "$wanted" <<<"$places" || fail "no action offers $wanted"
done
echo "ok: practice and the five regions are offered"
