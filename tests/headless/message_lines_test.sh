#!/usr/bin/env bash
# Every failure the runner and the window report is one line in both languages, Finnish
# first as the help texts have it: "nalle: FINNISH / ENGLISH". A table of the failures a
# player or a script can meet; a line in one language only fails it.
#   message_lines_test.sh NALLE [--no-window]   (a build without the window program)
set -u
nalle=${1:?usage: message_lines_test.sh NALLE [--no-window]}
with_window=true
[ "${2:-}" = --no-window ] && with_window=false
work=$(mktemp -d "${TMPDIR:-/tmp}/nalle-messages.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
printf '{RECORDING 2 nalle 9.9.9 12:00:00.00}\n{ENTER}\n' >"$work/format2.rec"
printf 'no recording\n' >"$work/plain.txt"
printf '{RECORDING 1 nalle 1.0.0 12:00:00.00\n{ENTER}\n' >"$work/header.rec"
printf '{RECORDING 1 nalle 1.0.0 12:00:00.00}\n{@1.000}{ENTER}\n{@2.000}{FOO}\n' >"$work/damaged.rec"
printf '{RECORDING 1 nalle 1.0.0 12:00:00.00 places=aasia:26,27}\n{ENTER}\n' >"$work/small.rec"
mkdir "$work/folder"

# what | a part of the Finnish | a part of the English | the arguments (% is the work
# folder) | the environment, if any (no display otherwise)
while IFS='|' read -r what finnish english arguments environment; do
    [ -n "$what" ] || continue
    [[ $with_window == false && "$what" == "window program: "* ]] && continue
    eval "set -- ${arguments//%/$work}"
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER $environment timeout 20 "$nalle" "$@" >/dev/null 2>"$work/err" </dev/null
    line=$(head -1 "$work/err")
    first=${line%% / *}
    second=${line#* / }
    if [ "$(grep -c . "$work/err")" != 1 ]; then
        echo "FAIL: $what: not one line: $(cat "$work/err")"
        failures=$((failures + 1))
    elif [[ "$line" != "nalle: "* || "$line" != *" / "* || "$first" != *"$finnish"* || "$second" != *"$english"* ]]; then
        echo "FAIL: $what: not Finnish, then English: $line"
        failures=$((failures + 1))
    fi
done <<'TABLE'
runner: unknown option|tuntematon valitsin --bogus|unknown option --bogus|--headless --bogus
runner: option without its value|--keys tarvitsee arvon|--keys needs a value|--headless --keys
runner: two key sources|sulkevat toisensa pois|exclude each other|--headless --keys v --keys-file %/plain.txt
runner: bad clock|--clock on muotoa|--clock wants HH:MM:SS.hh|--headless --clock noon
runner: clock twice|--clock annettu kahdesti|--clock given twice|--headless --clock 12:00:00 --clock 12:00:00
runner: output twice|--text annettu kahdesti|--text given twice|--headless --text %/a --text %/b
runner: two outputs one file|nimeävät saman tiedoston|name the same file|--headless --text %/a --sound %/a
runner: two outputs by two names|kaksi tulostetta samaan tiedostoon|two outputs name the same file|--headless --text %/a --sound %/./a
runner: unknown key|tuntematon näppäin {HOME} tavun 8 kohdalla|unknown key {HOME} at byte 8|--headless --keys '{ENTER}{HOME}'
runner: unclosed brace|sulkematon|unclosed|--headless --keys '{ENTER'
runner: key code out of range|näppäinkoodi {#256}|key code {#256}|--headless --keys '{#256}'
runner: scan code out of range|scan-koodi {SCAN 300}|scan code {SCAN 300}|--headless --keys '{SCAN 300}'
runner: bad time|aika {@x}|time {@x}|--headless --keys '{@x}a'
runner: bad clock reading|kellonaika {CLOCK 25}|clock {CLOCK 25}|--headless --keys '{CLOCK 25}a'
runner: invalid UTF-8|virheellinen UTF-8|invalid UTF-8|--headless --keys $'\xff'
runner: a character code page 437 lacks|koodisivulla 437|has no key in code page 437|--headless --keys '€'
runner: missing keys file|ei voi lukea näppäintiedostoa|cannot read keys file|--headless --keys-file %/none
runner: keys file a folder|se on kansio|Is a directory|--headless --keys-file %/folder
runner: keys file too large|suurempi kuin 64 MiB|larger than 64 MiB|--headless --keys-file /dev/zero
runner: recording of another format|tallenne: muoto 2|recording: format 2|--headless --keys-file %/format2.rec
runner: recording without its first line|tallenne: ensimmäinen rivi|recording: the first line|--headless --keys-file %/header.rec
runner: damaged recording|rivi 3 on vioittunut|line 3 is damaged|--headless --keys-file %/damaged.rec
runner: output in a missing folder|ei voi kirjoittaa tiedostoon|cannot write|--headless --screen %/no/such/out.png
runner: output a folder|se on kansio|is a folder|--headless --text %/folder
runner: unknown set of places|tuntematon paikkajoukko|unknown set of places|--headless --places pohjola
runner: history without practice|--history luetaan vain|--history is read only|--headless --history %/folder
runner: unknown set of places|--places: tuntematon paikkajoukko 'pohjola'|--places: unknown set of places 'pohjola'|--headless --places pohjola
runner: practice with regions|--places: harjoittele käy vain yksin|--places: harjoittele goes alone|--headless --places harjoittele,aasia
runner: practice without kept games|--places harjoittele tarvitsee valitsimen --history|--places harjoittele needs --history DIR|--headless --places harjoittele
runner: kept games not a folder|ei ole kansio|is no folder|--headless --places harjoittele --history %/none
runner: a recorded set too small|paikkaa on liian vähän|places are too few for a whole game|--headless --keys-file %/small.rec
window: unknown option|tuntematon valitsin|unknown option|--bogus
window: unknown set of places|--paikat: tuntematon paikkajoukko|--paikat: unknown set of places|--paikat pohjola
window: stray argument|odottamaton argumentti|unexpected argument|game.bas
window: scale out of range|--scale haluaa kokonaisluvun|--scale wants a whole number|--scale 0
window: scale without a number|--scale tarvitsee luvun|--scale needs a number|--scale
window: record without a file|--record tarvitsee tiedoston nimen|--record needs a file name|--record
window: record twice|--record annettu kahdesti|--record given twice|--record %/a --record %/b
window: record and replay|eivät käy yhdessä|cannot be given together|--record %/a --replay %/b
window: unknown set of places|tuntematon paikkajoukko|unknown set of places|--paikat pohjola
window program: replay of a missing file|ei voi lukea tallennetta|cannot read recording|--replay %/none
window program: replay of another format|tallenne: muoto 2|recording: format 2|--replay %/format2.rec
window program: no display|ei näyttöä|no display to open a window on|--mute
window program: a display that cannot be opened|näyttöä :9999 ei voi avata|cannot open the display :9999|--mute|DISPLAY=:9999
TABLE

if [ "$failures" -gt 0 ]; then
    echo "$failures messages are not in both languages"
    exit 1
fi
echo "ok: every failure is said in Finnish, then in English"
