#!/usr/bin/env bash
# Every output the runner replaces has its data synced before any of them is renamed into
# place (docs/robustness.md, "Syncing"): watched from outside, with strace, on a run that
# replaces four outputs, one of them through a link. Skipped where the system lets no
# program be traced.
#
# synced_before_rename_test.sh NALLE
set -u
nalle=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v strace >/dev/null || fail "strace is missing: run scripts/setup.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
ln -s events-target.log events.log
# The leak check cannot run under a tracer.
export ASAN_OPTIONS=detect_leaks=0
if ! strace -qq -e trace=none true 2>/dev/null; then
    echo "skipped: this system lets no program be traced"
    exit 77
fi
strace -f -y -qq -e trace=fdatasync,fsync,rename,renameat,renameat2 -o trace.log \
    "$nalle" --headless --keys '{ENTER}{ENTER}v1234567' --pixels p.pgm --text t.txt --events events.log \
    --summary s.jsonl || fail "the run failed: exit $?"
# fdatasync(3</dir/.nalleXXXXXX>) = 0   and   rename("/dir/.nalleXXXXXX", "/dir/t.txt") = 0
python3 - "$work" <<'PY' || exit 1
import os, re, sys
work = sys.argv[1]
name = os.path.basename  # strace shows descriptors' paths whole, renames as they were given
synced, renamed, first_rename = {}, [], None
for number, line in enumerate(open(work + "/trace.log")):
    m = re.search(r'f(?:data)?sync\(\d+<([^>]*)>\)\s*=\s*0', line)
    if m:
        synced.setdefault(name(m.group(1)), number)
        continue
    m = re.search(r'rename(?:at2?)?\((?:[^,]*, )?"([^"]*)", (?:[^,]*, )?"([^"]*)"', line)
    if m and name(m.group(1)).startswith(".nalle"):
        renamed.append((number, name(m.group(1)), name(m.group(2))))
        first_rename = number if first_rename is None else first_rename
targets = sorted(target for _, _, target in renamed)
if targets != ["events-target.log", "p.pgm", "s.jsonl", "t.txt"]:
    sys.exit("FAIL: not the four outputs replaced: %s" % targets)
for number, temporary, target in renamed:
    if temporary not in synced:
        sys.exit("FAIL: %s was renamed to %s without its data synced" % (temporary, target))
    if synced[temporary] > first_rename:
        sys.exit("FAIL: %s was synced after another output was renamed into place" % temporary)
print("ok: four outputs, each synced before any was renamed")
PY
