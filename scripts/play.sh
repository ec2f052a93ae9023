#!/usr/bin/env bash
# Sets up what building and playing need on a fresh Debian machine, builds the game and plays
# it in a window. Arguments go to the game (for example --fullscreen, --scale 4, --mute).
# A second start with nothing changed goes straight to the game: one dpkg query, no apt, no
# cmake, no network.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh" --play
build="$root/build/release"
built="$build/.play-built"  # touched after each build that play.sh ran
shot_name='nalle-[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]-[0-9][0-9][0-9][0-9][0-9][0-9]*.png'

# Configure on the first start, and again after a start whose build did not finish.
if [ ! -e "$built" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release \
          -DNALLE_BUILD_TESTS=OFF -DNALLE_BUILD_BENCHMARKS=OFF >/dev/null
fi
# Build when any file of the source tree is newer than the last build (or there was none).
# What playing leaves in the tree is no source: screenshots (where the desktop names no
# pictures folder they go into the current one), recordings, the web page's out/. Folders
# are not looked at: one changes whenever a file comes or goes in it, and a source file
# that goes is taken out of a CMakeLists.txt too.
changed() {
    [ -e "$built" ] || return 0
    [ -n "$(find "$root" \( -path "$root/.git" -o -path "$root/build*" -o -path "$root/out" \
                            -o -name node_modules \) -prune -o \
                         \( -name "$shot_name" -o -name '*.rec' \) -prune -o \
                         ! -type d -newer "$built" -print -quit)" ]
}
if changed; then
    cmake --build "$build" -j"$(nproc)" >/dev/null
    touch "$built"
fi
exec "$build/nalle" "$@"
