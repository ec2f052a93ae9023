#!/usr/bin/env bash
# Builds SDL2, libpng and zlib for 64-bit Windows from Debian's own source packages, the
# versions the Linux build uses, into BUILD/prefix (static libraries, headers, CMake files)
# with their licence texts in BUILD/prefix/licences.
#   prepare_libraries.sh BUILD
# apt fetches the sources through a sources list of its own under BUILD/apt, so the
# machine's apt configuration is never changed. A prefix built from the same sources by
# the same script and toolchain file is kept: a second run does nothing.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: prepare_libraries.sh BUILD" >&2; exit 2; }
root=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$1"
build=$(cd "$1" && pwd)
prefix="$build/prefix"
toolchain="$root/cmake/windows-x64.toolchain.cmake"
jobs=${JOBS:-6}

# The Debian source packages, each with the binary package whose version the Linux build uses.
sources=(libsdl2:libsdl2-dev libpng1.6:libpng-dev zlib:zlib1g-dev)

apt_dir="$build/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
# The same mirrors the machine's own lists name, as deb-src lines.
mirrors=$(grep -hE '^(URIs:|deb )' /etc/apt/sources.list /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list 2>/dev/null |
          grep -oE 'https?://[^ ]*(debian|debian-security)/?' | sed 's:/$::' | sort -u || true)
[ -n "$mirrors" ] || mirrors="http://deb.debian.org/debian http://deb.debian.org/debian-security"
suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
: > "$apt_dir/sources.list"
for mirror in $mirrors; do
    keyring="[signed-by=/usr/share/keyrings/debian-archive-keyring.gpg]"
    case "$mirror" in
        *debian-security) echo "deb-src $keyring $mirror $suite-security main" >> "$apt_dir/sources.list" ;;
        *) echo "deb-src $keyring $mirror $suite main" >> "$apt_dir/sources.list"
           echo "deb-src $keyring $mirror $suite-updates main" >> "$apt_dir/sources.list" ;;
    esac
done
apt_options=(-o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts=-
             -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache"
             -o Debug::NoLocking=1 -o APT::Sandbox::User=root)

# The versions wanted: the Linux build's -dev packages' source versions.
wanted=()
for pair in "${sources[@]}"; do
    source=${pair%%:*} binary=${pair#*:}
    version=$(dpkg-query -W -f='${source:Version}' "$binary" 2>/dev/null || true)
    wanted+=("$source=${version:-newest}")
done
stamp="${wanted[*]} $(sha256sum "$0" "$toolchain" | cut -c1-16 | tr '\n' ' ')$(x86_64-w64-mingw32-g++-posix -dumpversion)"
if [ -f "$prefix/stamp" ] && [ "$(cat "$prefix/stamp")" = "$stamp" ]; then
    echo "prepare_libraries: $prefix is up to date"
    exit 0
fi

apt-get "${apt_options[@]}" -q update > "$apt_dir/update.log" 2>&1 ||
    { cat "$apt_dir/update.log" >&2; echo "prepare_libraries: apt-get update failed" >&2; exit 1; }

# The wanted version when the archive has it, else the newest the archive has of the same
# upstream release (a mirror keeps only the latest Debian revision of a point release).
fetch() {
    local source=$1 version=$2 candidates
    mapfile -t candidates < <(apt-cache "${apt_options[@]}" showsrc "$source" 2>/dev/null |
                              awk '/^Version:/ { print $2 }' | sort -u -r -V)
    [ "$version" = newest ] || candidates=("$version" $(printf '%s\n' "${candidates[@]}" |
                                                        grep -F "${version%%-*}" | grep -vxF "$version"))
    for candidate in "${candidates[@]}"; do
        if (cd "$sources_dir" && apt-get "${apt_options[@]}" -q source --download-only "$source=$candidate") \
               > "$apt_dir/source-$source.log" 2>&1; then
            echo "$candidate"
            return 0
        fi
    done
    cat "$apt_dir/source-$source.log" >&2
    echo "prepare_libraries: cannot fetch the source package $source" >&2
    return 1
}

sources_dir="$build/sources"
rm -rf "$sources_dir" "$build/library-builds" "$prefix"
mkdir -p "$sources_dir" "$prefix/licences"
declare -A folder
for entry in "${wanted[@]}"; do
    source=${entry%%=*}
    got=$(fetch "$source" "${entry#*=}")
    echo "prepare_libraries: $source $got"
    dsc=$(ls "$sources_dir/${source}_${got#*:}.dsc")
    folder[$source]="$sources_dir/$source"
    dpkg-source --no-check -x "$dsc" "${folder[$source]}" > /dev/null
    cp "${folder[$source]}/debian/copyright" "$prefix/licences/$source-copyright.txt"
    echo "$source $got" >> "$prefix/licences/versions.txt"
done

cmake_build() {  # name, source folder, options...
    local name=$1 from=$2
    shift 2
    cmake -S "$from" -B "$build/library-builds/$name" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
          -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DNALLE_WINDOWS_PREFIX="$prefix" "$@" \
          > "$build/library-builds/$name.log" 2>&1 &&
        cmake --build "$build/library-builds/$name" -j"$jobs" "${targets[@]}" >> "$build/library-builds/$name.log" 2>&1 ||
        { tail -30 "$build/library-builds/$name.log" >&2; echo "prepare_libraries: $name failed" >&2; return 1; }
}
mkdir -p "$build/library-builds"

# zlib: only its static library; the headers by hand, as its install wants the shared one too.
targets=(--target zlibstatic)
cmake_build zlib "${folder[zlib]}"
mkdir -p "$prefix/lib" "$prefix/include"
cp "$build/library-builds/zlib/libzlibstatic.a" "$prefix/lib/libz.a"
cp "$build/library-builds/zlib/zconf.h" "${folder[zlib]}/zlib.h" "$prefix/include/"

targets=()
cmake_build libpng "${folder[libpng1.6]}" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
            -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
cmake --install "$build/library-builds/libpng" > /dev/null

# Not through ccache, which SDL takes when it finds one: with a base_dir set it hands the
# compiler relative paths, and what the assertions name would then depend on the folder.
cmake_build sdl2 "${folder[libsdl2]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_CCACHE=OFF
cmake --install "$build/library-builds/sdl2" > /dev/null

echo "$stamp" > "$prefix/stamp"
echo "prepare_libraries: built into $prefix"
