#!/usr/bin/env bash
# The commit-msg hook on a table of messages, run by /bin/sh as git runs it.
#   commit_msg_test.sh REPO_ROOT
set -u
root=${1:?usage: commit_msg_test.sh REPO_ROOT}
hook=$root/.githooks/commit-msg
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

long72=$(printf 'x%.0s' $(seq 72))
long73=${long72}x
umlauts72="Äänet ja värit ${long72:0:57}"  # 72 characters, more bytes

# expected exit (0 passes, 1 refused) | message, as printf reads it
while IFS='|' read -r expected message; do
    printf "$message" >"$work/message"
    sh "$hook" "$work/message" 2>"$work/said"
    actual=$?
    [ "$actual" -eq "$expected" ] || fail "hook gave $actual, not $expected, for: $message"
    [ "$actual" -eq 0 ] || [ "$(wc -l <"$work/said")" -eq 1 ] || fail "not one line of reason for: $message"
done <<TABLE
0|Draw the circle by the midpoint rule\n\nWhy it is so.\n
0|A subject alone\n
0|$long72\n\nbody\n
1|$long73\n\nbody\n
0|$umlauts72\n
1|${umlauts72}x\n
1|A subject\nwith its body straight under it\n
0|\n\nBlank lines before the subject\n\nbody\n
0|# Please enter the commit message\nA subject\n# a comment between\n\nbody\n
1|# a comment first\n$long73\n
0|$long72   \n\ntrailing blanks do not count\n
0|A subject\n# ------------------------ >8 ------------------------\ndiff --git a/x b/x\n
0|\n
0|Merge branch 'a-branch-with-a-very-long-name-indeed-longer-than-it-should' into main\n
0|Merge remote-tracking branch 'origin/a-branch-with-a-very-long-name-indeed' into main\n
0|Revert "$long72"\n\nThis reverts commit 0123.\n
0|fixup! $long72\n
0|squash! A subject\nwith more to say straight under it\n
0|amend! $long72\n\nbody\n
1|Merge the two loops of the fill into a single loop so that it reads more easily\n
1|fixup without the mark $long72\n
TABLE

[ "$failures" -eq 0 ] && echo "commit messages: all as expected"
[ "$failures" -eq 0 ]
