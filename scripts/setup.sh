#!/usr/bin/env bash
# Installs what a fresh Debian machine needs, with apt-get (as root, or through sudo).
#   setup.sh              everything: the build, the game, the tests, the fuzzers, the browser build
#   setup.sh --play       only building and playing the game (scripts/packages/play.txt)
#   setup.sh --web        only building the web page (web.txt: emscripten, cmake, make, terser, zopfli)
#   setup.sh --web-tests  building the web page and running its tests (web.txt, web-tests.txt
#                         and the node modules of setup.d/web.sh)
#   setup.sh --windows    only building the Windows zip (windows.txt: mingw-w64, cmake, zip)
#   setup.sh --deb        only building the Debian package (deb.txt: debhelper, Build-Depends)
# Debian package names live in scripts/packages/*.txt; scripts/setup.d/*.sh add steps of their
# own. When everything is in place nothing runs but one dpkg query.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

lists=("$here"/packages/*.txt)
steps=("$here"/setup.d/*.sh)
case "${1:-}" in
    --play) lists=("$here/packages/play.txt"); steps=() ;;
    --web) lists=("$here/packages/web.txt"); steps=() ;;
    --web-tests) lists=("$here/packages/web.txt" "$here/packages/web-tests.txt"); steps=("$here/setup.d/web.sh") ;;
    --windows) lists=("$here/packages/windows.txt"); steps=() ;;
    --deb) lists=("$here/packages/deb.txt"); steps=() ;;
    "") ;;
    *) echo "usage: setup.sh [--play | --web | --web-tests | --windows | --deb]" >&2; exit 2 ;;
esac

sudo_if_needed() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

mapfile -t packages < <(cat "${lists[@]}" | sed 's/#.*//' | tr -s ' \t' '\n' | sed '/^$/d' | sort -u)
# One query for all of them; a package dpkg has never heard of is missing too.
mapfile -t installed < <(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "${packages[@]}" 2>/dev/null |
                         awk '$1 == "ii" { print $2 }' | sed 's/:.*//')
missing=()
for p in "${packages[@]}"; do
    [[ " ${installed[*]} " == *" $p "* ]] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    sudo_if_needed apt-get update -q
    sudo_if_needed env DEBIAN_FRONTEND=noninteractive apt-get install -y -q -o DPkg::Lock::Timeout=600 "${missing[@]}"
fi

for step in "${steps[@]}"; do
    [ -e "$step" ] || continue
    bash "$step"
done
