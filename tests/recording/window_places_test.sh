#!/usr/bin/env bash
# A game played in a real window under Xvfb with a set of places (--paikat), recorded with
# --record: the recording's first line keeps the set, every round asks a place of it, the
# window shows at every step what the headless runner shows replaying the recording so far,
# and --replay in the window ends on the runner's final screen. With a folder of kept
# games, the window's practice reads them (its history is the test's own folder), the set
# holds the places they missed, and their replays are cached there.
#
# window_places_test.sh NALLE COMPARE_TOOL ROUND_KEYS PLACES [KEPT_GAMES_FOLDER]
set -u
nalle=$1 compare_tool=$2 round_keys=$3 places=$4 kept=${5:-}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../window/xvfb_session.sh"
start_xvfb
cd "$work_dir"

history="$XDG_STATE_HOME/nalle"
missed=
if [ -n "$kept" ]; then
    mkdir -p "$history"
    cp "$kept"/*.rec "$history/"
    # The places the kept games did not write, or wrote with wrong letters.
    for file in "$history"/*.rec; do
        "$nalle" --headless --keys-file "$file" --summary - 2>/dev/null
    done | grep '^{"kind":"round"' | grep -v '"solved":true,"wrong":"",' | sed 's/.*"place":\([0-9]*\),.*/\1/' | sort -n -u >missed.txt
    missed=$(tr '\n' ' ' <missed.txt)
    [ -n "$missed" ] || fail "the kept games missed no place"
fi

rec="$work_dir/play.rec"
"$nalle" --mute --paikat "$places" --record "$rec" >game.out 2>game.err &
game_pid=$!
window=$(find_game_window) || fail "no window appeared: $(cat game.err)"
. "$here/window_play.sh"

settle "the title screen"
press Return
sleep 0.3
press Return
settle "the mode prompt"
press v
settle "the first round"

header=$(head -1 "$rec")
set_word=$(sed -n 's/^{RECORDING 1 nalle [^ ]* [0-9:.]* places=\([a-z,]*:[0-9,]*\)}$/\1/p' <<<"$header")
[ -n "$set_word" ] || fail "the first line keeps no set of places: $header"
name=${set_word%%:*}
numbers=" $(tr ',' ' ' <<<"${set_word#*:}") "
echo "ok: the recording keeps the set $name:${numbers// /,}"
title=$(xdotool getwindowname "$window")
[ "$title" = "Nalle – $name" ] || fail "the window's title is '$title', not 'Nalle – $name'"
echo "ok: the window's title names the set: $title"
for place in $missed; do
    [[ "$numbers" == *" $place "* ]] || fail "the practice set has not the missed place $place: $header"
done
[ -z "$missed" ] || echo "ok: the practice set holds every place the kept games missed ($missed)"
if [ -n "$kept" ]; then
    # The replayed games are cached in the player's folder, as --tulokset caches them.
    for file in "$kept"/*.rec; do
        grep -qF " $(basename "$file")" "$history/results-cache.jsonl" 2>/dev/null ||
            fail "the practice left no cache of $(basename "$file") in $history"
    done
    echo "ok: the practice cached the kept games' replays"
fi

right=$(sed -n 1p <<<"$("$round_keys" "$rec" V)")
wrong=$(sed -n 2p <<<"$("$round_keys" "$rec" V)")
read -r -a right_keys <<<"$right"
read -r -a wrong_keys <<<"$wrong"
type_keys "${wrong_keys[0]}" "${right_keys[@]}"
settle "the won round"
press 1
settle "the second round"
wrong=$(sed -n 2p <<<"$("$round_keys" "$rec" V)")
read -r -a wrong_keys <<<"$wrong"
type_keys "${wrong_keys[@]:1:6}"
settle "the lost game" 60
screen_says "1 = UUSI PELI" "the lost game"
cp last.png window_last.png
kill -KILL "$game_pid"
wait "$game_pid" 2>/dev/null
game_pid=

"$nalle" --headless --keys-file "$rec" --screen final.png --summary summary.jsonl 2>replay.err ||
    fail "the headless replay failed: $(cat replay.err)"
"$compare_tool" window_last.png final.png || fail "the replay's final screen is not the window's last screenshot"
asked=$(grep '^{"kind":"round"' summary.jsonl | sed 's/.*"place":\([0-9]*\),.*/\1/' | tr '\n' ' ')
[ "$(grep -c '^{"kind":"round"' summary.jsonl)" = 2 ] || fail "the replay did not play two rounds: $(cat summary.jsonl)"
for place in $asked; do
    [[ "$numbers" == *" $place "* ]] || fail "round place $place is not in the set $numbers"
done
grep -q "^{\"kind\":\"game\".*,\"places\":\"$name\"}$" summary.jsonl || fail "the summary does not name $name"
echo "ok: the runner replays it to the window's last screen, asking $asked of the set"

started=$(date +%s)
"$nalle" --mute --replay "$rec" >replay.out 2>replay.err &
game_pid=$!
window=$(find_game_window) || fail "no window appeared for the replay: $(cat replay.err)"
wait_for_screen "$window" final.png "the replay's final screen" 120
xdotool key --window "$window" Escape
wait_for_exit 10 || fail "Esc did not stop the replay"
echo "ok: --replay in the window ends on the runner's final screen"
