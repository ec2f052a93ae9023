#!/usr/bin/env bash
# Writes a Windows icon file holding the given PNG pictures as they are (Windows Vista and
# later read PNG-compressed icon images).
#   make_icon.sh OUT.ico SIZE:PNG...
set -euo pipefail
out=$1
shift
le16() { printf "\\$(printf %03o $(($1 & 255)))\\$(printf %03o $(($1 >> 8 & 255)))"; }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16 & 65535)); }
{
    le16 0; le16 1; le16 $#  # reserved, an icon, how many pictures
    offset=$((6 + 16 * $#))
    for picture in "$@"; do
        size=${picture%%:*} file=${picture#*:}
        bytes=$(stat -c %s "$file")
        side=$((size >= 256 ? 0 : size))  # 0 stands for 256
        printf "\\$(printf %03o $side)\\$(printf %03o $side)\\000\\000"
        le16 1; le16 32; le32 "$bytes"; le32 "$offset"
        offset=$((offset + bytes))
    done
    for picture in "$@"; do cat "${picture#*:}"; done
} > "$out.part"
mv "$out.part" "$out"
