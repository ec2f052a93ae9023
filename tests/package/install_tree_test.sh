#!/bin/bash
# cmake --install into a DESTDIR under a prefix of its own holds every file a player's
# system needs, where GNUInstallDirs puts them, and the program runs from there.
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
prefix=/opt/nalle-test
DESTDIR="$out" cmake --install "$build" --prefix "$prefix" >/dev/null
root="$out$prefix"
status=0
expect() {
    [[ -f "$root/$1" ]] || { echo "install: $1 is missing"; status=1; }
}
bindir=$(sed -n 's/^CMAKE_INSTALL_BINDIR:[A-Z]*=//p' "$build/CMakeCache.txt")
expect "$bindir/nalle"
if [[ -x "$build/nalle-window" ]]; then  # the window program nalle starts for play
    libexecdir=$(sed -n 's/^CMAKE_INSTALL_LIBEXECDIR:[A-Z]*=//p' "$build/CMakeCache.txt")
    expect "$libexecdir/nalle/nalle-window"
fi
expect share/applications/fi.nalle.Nalle.desktop
expect share/metainfo/fi.nalle.Nalle.metainfo.xml
for size in 16 22 24 32 48 64 128 192 256; do
    expect "share/icons/hicolor/${size}x$size/apps/fi.nalle.Nalle.png"
done
expect share/man/man6/nalle.6
expect share/man/fi/man6/nalle.6
for doc in README.md CHANGELOG.md copyright; do expect "share/doc/nalle/$doc"; done
# Nothing lands outside the prefix, and the program is the one that was built.
[[ -z "$(find "$out" -mindepth 1 -maxdepth 1 ! -name opt)" ]] || { echo "install: files outside the prefix"; status=1; }
version=$("$root/$bindir/nalle" --version) || { echo "install: the installed nalle does not run"; status=1; }
[[ "$version" == "nalle $(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")" ]] ||
    { echo "install: --version says '$version'"; status=1; }
# Each icon is the committed one for its size.
for size in 16 22 24 32 48 64 128 192 256; do
    cmp -s "$root/share/icons/hicolor/${size}x$size/apps/fi.nalle.Nalle.png" "$2/nalle-$size.png" ||
        { echo "install: the ${size}x$size icon is not data/icons/nalle-$size.png"; status=1; }
done
exit $status
