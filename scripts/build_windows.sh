#!/usr/bin/env bash
# Builds the Windows zip on a Debian machine: OUTDIR/nalle-VERSION-windows-x64.zip, holding
# nalle.exe (the game in a window), nalle-cli.exe (the same in a console, with --headless),
# LUEMINUT.txt (Finnish, then English) and the licences, in a folder nalle-VERSION-windows-x64;
# and OUTDIR/nalle-VERSION-setup.exe, the installer of the same files (Debian's NSIS,
# packaging/windows/nalle.nsi).
# Cross-compiled with Debian's mingw-w64; SDL2, libpng and zlib come from Debian's source
# packages (scripts/windows/prepare_libraries.sh), linked statically.
#   build_windows.sh OUTDIR
# The build goes to $NALLE_WINDOWS_BUILD_DIR (default: build/windows in the repository); the
# libraries are built once and kept there.
set -euo pipefail
if [ $# -ne 1 ] || [ -z "$1" ]; then
    echo "usage: scripts/build_windows.sh OUTDIR" >&2
    exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
build=${NALLE_WINDOWS_BUILD_DIR:-$root/build/windows}
jobs=${NALLE_JOBS:-6}
for tool in x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-windres zip dpkg-source makensis; do
    command -v "$tool" >/dev/null ||
        { echo "build_windows: $tool not found; run scripts/setup.sh --windows (scripts/packages/windows.txt)" >&2; exit 1; }
done
mkdir -p "$1" "$build"
out=$(cd "$1" && pwd)

JOBS=$jobs bash "$root/scripts/windows/prepare_libraries.sh" "$build"
prefix="$build/prefix"

# The toolchain file's flags are read only when a build folder is first configured: a
# changed one configures it afresh.
toolchain="$root/cmake/windows-x64.toolchain.cmake"
mkdir -p "$build/nalle"
if ! sha256sum "$toolchain" | cut -c1-64 | cmp -s - "$build/nalle/toolchain.sha256"; then
    rm -f "$build/nalle/CMakeCache.txt"
    sha256sum "$toolchain" | cut -c1-64 > "$build/nalle/toolchain.sha256"
fi
cmake -S "$root" -B "$build/nalle" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
      -DNALLE_WINDOWS_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DNALLE_SANITIZE=OFF \
      -DNALLE_BUILD_TESTS=OFF -DNALLE_BUILD_BENCHMARKS=OFF > "$build/nalle-configure.log" ||
    { cat "$build/nalle-configure.log" >&2; exit 1; }
cmake --build "$build/nalle" --target nalle nalle-window -j"$jobs"

version=$(sed -n 's/^project(nalle VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
name="nalle-$version-windows-x64"
stage="$build/stage/$name"
rm -rf "$build/stage"
mkdir -p "$stage/licences"
cp "$build/nalle/nalle.exe" "$build/nalle/nalle-cli.exe" "$stage/"  # stripped as they are linked
# Texts with Windows line ends, for any editor there.
crlf() { sed 's/$/\r/' "$1" > "$2"; }
sed "s/@VERSION@/$version/g" "$root/packaging/windows/LUEMINUT.txt" | sed 's/$/\r/' > "$stage/LUEMINUT.txt"
crlf "$root/LICENSE" "$stage/licences/nalle-LICENSE.txt"
for file in "$prefix"/licences/*-copyright.txt; do
    crlf "$file" "$stage/licences/$(basename "$file")"
done
crlf "$prefix/licences/versions.txt" "$stage/licences/library-versions.txt"
# The runtime the compiler links in: mingw-w64's (with winpthreads); libstdc++ and libgcc
# are under GCC's runtime library exception.
crlf /usr/share/doc/mingw-w64-x86-64-dev/copyright "$stage/licences/mingw-w64-copyright.txt"

# The same sources give the same zip: fixed dates, names in order, no extra fields.
stamp=${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct 2>/dev/null || date +%s)}
find "$build/stage" -exec touch -h -d "@$stamp" {} +
rm -f "$out/$name.zip"
(cd "$build/stage" && find "$name" | LC_ALL=C sort | TZ=UTC zip -q -X -9 "$out/$name.zip" -@)
echo "build_windows: $out/$name.zip ($(stat -c %s "$out/$name.zip") bytes)"

setup="nalle-$version-setup.exe"
size_kb=$(du -s --apparent-size --block-size=1024 "$stage" | cut -f1)
rm -f "$out/$setup"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" -DSIZE_KB="$size_kb" \
         -DICON="$build/nalle/packaging/windows/nalle.ico" -DOUTFILE="$out/$setup" \
         "$root/packaging/windows/nalle.nsi" > "$build/makensis.log" 2>&1 ||
    { cat "$build/makensis.log" >&2; exit 1; }
echo "build_windows: $out/$setup ($(stat -c %s "$out/$setup") bytes)"
