#!/usr/bin/env bash
# The commit-msg hook on a table of messages, run by /bin/sh as git runs it; then the set-up
# step that installs it: in a fresh clone, outside any work tree, and where the
# configuration cannot be written.
#   commit_msg_test.sh REPO_ROOT
set -u
root=${1:?usage: commit_msg_test.sh REPO_ROOT}
hook=$root/.githooks/commit-msg
install=$root/scripts/setup.d/git_hooks.sh
command -v git >/dev/null || { echo "SKIP: git is not installed"; exit 77; }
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
0|A subject\n\n$long72\nand a short line\n
1|A subject\n\nA short line\n$long72 x\n
0|A subject\n\n$umlauts72\n
1|A subject\n\n${umlauts72}x\n
0|A subject\n\nSee\nhttps://example.org/${long72}\n
0|A subject\n\n$long72   \n
0|A subject\n\nbody\n# a comment line that git drops, however long it is: ${long72}\n
TABLE

# A commit through the installed hook: refused when too long, taken when right.
git init -q "$work/clone" && mkdir -p "$work/clone/.githooks" "$work/clone/scripts/setup.d" &&
    cp "$hook" "$work/clone/.githooks/" && cp "$install" "$work/clone/scripts/setup.d/" || fail "no scratch repository"
(
    cd "$work/clone" && bash scripts/setup.d/git_hooks.sh >/dev/null &&
        [ "$(git config --get core.hooksPath)" = .githooks ] || exit 1
    git -c user.name=t -c user.email=t@t commit -q --allow-empty -m "$long73" 2>/dev/null && exit 1
    git -c user.name=t -c user.email=t@t commit -q --allow-empty -m "A subject that fits" || exit 1
    bash scripts/setup.d/git_hooks.sh | grep -q . && exit 1  # a second run has nothing to do
    exit 0
) || fail "the set-up does not install the hook in a fresh clone"

# Outside a work tree, and inside one that is not its own: nothing to do, no failure.
mkdir -p "$work/plain/scripts/setup.d" && cp "$install" "$work/plain/scripts/setup.d/"
GIT_CEILING_DIRECTORIES=$work bash "$work/plain/scripts/setup.d/git_hooks.sh" ||
    fail "the set-up fails outside a git work tree"
mkdir -p "$work/clone/copy/scripts/setup.d" && cp "$install" "$work/clone/copy/scripts/setup.d/"
git -C "$work/clone" config --unset core.hooksPath
bash "$work/clone/copy/scripts/setup.d/git_hooks.sh" || fail "the set-up fails in a copy inside a work tree"
[ -z "$(git -C "$work/clone" config --get core.hooksPath)" ] || fail "a copy inside a work tree set its hooks"

# A configuration that cannot be written (a read-only clone; root ignores file modes, so
# a git that refuses to write stands in for one).
mkdir -p "$work/bin" && cat >"$work/bin/git" <<SHIM && chmod +x "$work/bin/git"
#!/bin/sh
case "\$*" in *"config --local core.hooksPath"*) echo "error: could not lock config file" >&2; exit 255 ;; esac
exec $(command -v git) "\$@"
SHIM
PATH=$work/bin:$PATH bash "$work/clone/scripts/setup.d/git_hooks.sh" >"$work/said" ||
    fail "the set-up fails where the configuration cannot be written"
grep -q "cannot be written" "$work/said" || fail "the set-up does not say the hook is not installed"

[ "$failures" -eq 0 ] && echo "commit messages: all as expected"
[ "$failures" -eq 0 ]
