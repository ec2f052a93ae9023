#!/usr/bin/env bash
# Builds the Debian package from a clean copy of the source and puts nalle_*.deb with its
# .changes and .buildinfo into OUTDIR. The copy holds what a fresh clone holds (with edits
# not yet committed and new files git does not ignore): no build folders, no node_modules.
#   scripts/build_deb.sh OUTDIR
# Needs debhelper, dpkg-dev and the Build-Depends of debian/control (scripts/setup.sh --deb).
set -euo pipefail
out=${1:?usage: build_deb.sh OUTDIR}
root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$out"
out=$(cd "$out" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/nalle-deb.XXXXXX")
trap 'rm -rf "$work"' EXIT

mkdir "$work/nalle"
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$root" && git ls-files -z --cached --others --exclude-standard |
        tar -c --no-recursion --ignore-failed-read --null -T - -f - 2>/dev/null) | tar -x -C "$work/nalle"
else  # an unpacked source tarball: all of it but what builds leave behind
    tar -c -C "$root" --exclude='./build*' --exclude='./out' --exclude=node_modules -f - . | tar -x -C "$work/nalle"
fi
# The package's own tests are the ctest run of scripts/test.sh; the build stays a build.
export DEB_BUILD_OPTIONS="nocheck parallel=${NALLE_DEB_JOBS:-$(nproc)} ${DEB_BUILD_OPTIONS:-}"
(cd "$work/nalle" && dpkg-buildpackage -us -uc -b >"$work/build.log" 2>&1) || {
    tail -40 "$work/build.log" >&2
    echo "build_deb: dpkg-buildpackage failed" >&2
    exit 1
}
cp "$work"/*.deb "$work"/*.changes "$work"/*.buildinfo "$out"/
ls "$out"/*.deb
