#!/usr/bin/env bash
# Installs everything the build, the game and the tests need on a fresh Debian machine.
# Debian package names live in scripts/packages/*.txt; scripts/setup.d/*.sh add steps of their own.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

sudo_if_needed() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

mapfile -t packages < <(cat "$here"/packages/*.txt | sed 's/#.*//' | tr -s ' \t' '\n' | sed '/^$/d' | sort -u)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    sudo_if_needed apt-get update -q
    sudo_if_needed env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
fi

for step in "$here"/setup.d/*.sh; do
    [ -e "$step" ] || continue
    bash "$step"
done
