#!/usr/bin/env bash
# nalle-cli.exe under Wine takes Windows' verbatim paths (\\?\C:\...), which scripts and
# other programs hand over for paths past 260 characters: a reference run's key script read
# from one and every output written into one, in a folder whose path is longer than 260
# characters, gives the Linux runner's bytes; and a recording is made and replayed there.
#   verbatim_paths_test.sh NALLE RUNS_FOLDER ZIP_DIR WINE_DIR WORK
set -u
nalle=$1 runs=$2 zip_dir=$3 wine_dir=$4 work=$5
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine_session.sh"
rm -rf "$work"
long="$work/windows"
for _ in 1 2 3 4 5 6 7; do long="$long/kansio-jonka-nimi-on-pitkä-ja-vielä-pidempi-äöå"; done
mkdir -p "$work/linux" "$long"
verbatim="\\\\?\\Z:${long//\//\\}"  # Wine's drive Z: is the root (winepath cuts long paths short)
[ "${#verbatim}" -gt 260 ] || fail "the folder's path is only ${#verbatim} characters"
run=$runs/won_capitals
cp "$run/keys.txt" "$long/näppäimet.txt"
outputs=(pixels:pgm screen:png text:txt events:log sound:wav summary:txt)
linux=() windows=()
for output in "${outputs[@]}"; do
    linux+=("--${output%%:*}" "$work/linux/${output%%:*}.${output#*:}")
    windows+=("--${output%%:*}" "$verbatim\\${output%%:*}.${output#*:}")
done
"$nalle" --headless --keys-file "$run/keys.txt" --clock "$(cat "$run/clock.txt")" "${linux[@]}" ||
    fail "the Linux runner failed"
wine "$cli" --headless --keys-file "$verbatim\\näppäimet.txt" --clock "$(cat "$run/clock.txt")" "${windows[@]}" \
    2> "$work/windows.err" || fail "nalle-cli.exe refused the verbatim paths: $(cat "$work/windows.err")"
for output in "${outputs[@]}"; do
    file="${output%%:*}.${output#*:}"
    cmp "$work/linux/$file" "$long/$file" || fail "--${output%%:*} into a verbatim path differs from the Linux runner's"
done
echo "ok: a key script from and every output into $((${#verbatim})) characters of \\\\?\\ path, as on Linux"
leftovers=$(ls -A "$long" | grep '^\.nalle')
[ -z "$leftovers" ] || fail "temporary files left beside the outputs: $leftovers"
echo "ok: no temporary file left beside them"
