#!/usr/bin/env bash
# What syncing the outputs costs: a whole won game as a process, `nalle --headless
# --pixels --screen`, into a folder on the disk the build is on and into a tmpfs folder,
# for one or more Release builds, the builds and folders in turn. Prints the fastest and
# the median of REPS runs (40 by default) of each.
#
# scripts/measure_output_syncing.sh BUILD_DIR [BUILD_DIR...]
set -eu
reps=${REPS:-40}
[ $# -ge 1 ] || { echo "usage: measure_output_syncing.sh BUILD_DIR [BUILD_DIR...]"; exit 1; }
driver="$1/bench/nalle_work_driver"
[ -x "$driver" ] || { echo "build the nalle_work_driver target in $1 first"; exit 1; }
won=$("$driver" script won)

disk=$(mktemp -d "$(cd "$1" && pwd)/sync-XXXXXX")
memory=$(mktemp -d /dev/shm/nalle-sync-XXXXXX)
trap 'rm -rf "$disk" "$memory"' EXIT
[ "$(stat -f -c %T /dev/shm)" = tmpfs ] || { echo "/dev/shm is no tmpfs"; exit 1; }

python3 - "$reps" "$won" "$disk" "$memory" "$@" <<'PY'
import os, statistics, subprocess, sys, time
reps, won, disk, memory, builds = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5:]
def kind(folder):
    return subprocess.run(["findmnt", "-n", "-o", "FSTYPE", "-T", folder], capture_output=True, text=True).stdout.split()[0]
places = {kind(disk): disk, kind(memory): memory}
took = {}
for _ in range(reps):
    for build in builds:
        for name, folder in places.items():
            start = time.perf_counter()
            subprocess.run([build + "/nalle", "--headless", "--keys", won, "--pixels", folder + "/p.pgm",
                            "--screen", folder + "/p.png"], check=True)
            took.setdefault((build, name), []).append((time.perf_counter() - start) * 1000)
for (build, name), times in took.items():
    print(f"{build}\t{name}\tfastest {min(times):.2f} ms\tmedian {statistics.median(times):.2f} ms")
PY
