#!/usr/bin/env bash
# Points git at the hooks kept in the repository (.githooks), so that every commit message
# is checked as CONTRIBUTING.md asks. Does nothing without git, outside a git work tree, or
# where the repository's configuration cannot be written (a read-only clone).
set -u
repo=$(cd "$(dirname "$0")/../.." && pwd -P)

command -v git >/dev/null || exit 0
top=$(git -C "$repo" rev-parse --show-toplevel 2>/dev/null) || exit 0
[ "$(cd "$top" && pwd -P)" = "$repo" ] || exit 0  # a copy inside some other work tree
current=$(git -C "$repo" config --local --get core.hooksPath)
[ "$current" = .githooks ] && exit 0
if [ -n "$current" ]; then
    echo "setup.d/git_hooks: core.hooksPath is already $current; left as it is"
elif git -C "$repo" config --local core.hooksPath .githooks 2>/dev/null; then
    echo "setup.d/git_hooks: commit messages are now checked by .githooks/commit-msg"
else
    echo "setup.d/git_hooks: the git configuration cannot be written; commit messages go unchecked"
fi
exit 0
