#!/usr/bin/env bash
# nalle-cli.exe --headless under Wine writes every output byte for byte as the Linux runner
# does, for each reference run's key script and clock: --pixels --screen --text --events
# --sound to files, and --text to standard output; once more with the key script on
# standard input and the sound and events into standard streams. The Windows run reads its
# key script from, and writes into, a folder with non-ASCII names.
#   runner_outputs_test.sh NALLE RUNS_FOLDER ZIP_DIR WINE_DIR WORK
set -u
nalle=$1 runs=$2 zip_dir=$3 wine_dir=$4 work=$5
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine_session.sh"
rm -rf "$work"
mkdir -p "$work/linux" "$work/Käyttäjä/å ö"
windows="$work/Käyttäjä/å ö"
outputs=(pixels:pgm screen:png text:txt events:log sound:wav)
for run in "$runs"/*/; do
    name=$(basename "$run")
    cp "$run/keys.txt" "$windows/näppäimet $name.txt"
    options=()
    for output in "${outputs[@]}"; do options+=("--${output%%:*}" "$name.${output#*:}"); done
    (cd "$work/linux" && "$nalle" --headless --keys-file "$run/keys.txt" --clock "$(cat "$run/clock.txt")" \
        "${options[@]}") || fail "$name: the Linux runner failed"
    (cd "$windows" && wine "$cli" --headless --keys-file "näppäimet $name.txt" --clock "$(cat "$run/clock.txt")" \
        "${options[@]}") || fail "$name: nalle-cli.exe failed"
    for output in "${outputs[@]}"; do
        file="$name.${output#*:}"
        cmp "$work/linux/$file" "$windows/$file" || fail "$name: --${output%%:*} differs from the Linux runner's"
    done
    wine "$cli" --headless --keys-file "$run/keys.txt" --clock "$(cat "$run/clock.txt")" --text - > "$work/$name.stdout" ||
        fail "$name: nalle-cli.exe --text - failed"
    cmp "$work/linux/$name.txt" "$work/$name.stdout" || fail "$name: --text - differs from the Linux runner's"
    echo "ok: $name: --pixels --screen --text --events --sound the same as on Linux"
done
# The key script on standard input behind a UTF-8 byte order mark; the sound into a pipe and
# the events into standard error, both gathered in the user's temporary folder until the end.
run=$runs/won_capitals
(printf '\xef\xbb\xbf'; cat "$run/keys.txt") |
    wine "$cli" --headless --keys-file - --clock "$(cat "$run/clock.txt")" --sound - --events /dev/stderr \
        2> "$work/piped.log" | cat > "$work/piped.wav"
[ "${PIPESTATUS[1]}" = 0 ] || fail "nalle-cli.exe reading keys from standard input failed: $(cat "$work/piped.log")"
cmp "$work/linux/won_capitals.wav" "$work/piped.wav" || fail "--sound - differs from the Linux runner's"
cmp "$work/linux/won_capitals.log" "$work/piped.log" || fail "--events /dev/stderr differs from the Linux runner's"
echo "ok: keys from standard input with a byte order mark; --sound - and --events /dev/stderr the same as on Linux"
leftovers=$(find "$windows" "$WINEPREFIX/drive_c/users" -name '.nalle*' -o -name 'nalle??????')
[ -z "$leftovers" ] || fail "temporary files were left behind: $leftovers"
# A set of places: the same rounds and the same summary, naming the set, as on Linux.
keys='{ENTER}{ENTER}v12345671{ENTER}{ENTER}k12345671{ENTER}{ENTER}v1234567'
(cd "$work/linux" && "$nalle" --headless --places eurooppa,afrikka --keys "$keys" --summary places.jsonl) ||
    fail "the Linux runner failed with --places"
(cd "$windows" && wine "$cli" --headless --places eurooppa,afrikka --keys "$keys" --summary places.jsonl) ||
    fail "nalle-cli.exe failed with --places"
cmp "$work/linux/places.jsonl" "$windows/places.jsonl" || fail "--places: the summary differs from the Linux runner's"
grep -q '"places":"eurooppa,afrikka"' "$windows/places.jsonl" || fail "--places: the summary does not name the set"
echo "ok: --places eurooppa,afrikka asks the rounds it asks on Linux"
