#!/usr/bin/env bash
# A game played in a real window under Xvfb and recorded with --record, on the real clock
# (the places asked come from the time of day), typed with xdotool with pauses between
# the keys: a won round with a wrong letter in it, a lost game, a new game and a round of
# it. After every step the window must show exactly what the headless runner shows when
# it replays the recording as written so far, so every round's place is the same in both.
# The game is then killed with SIGKILL: the recording must still be whole, and its replay's
# final screen must equal the window's last screenshot. Last, --replay plays the recording
# back in the window, with sound, to the same final screen, and Esc stops it.
#
# Two short games check the other ways out: the window closed, and SIGTERM; each must
# leave its recording whole.
#
# window_recording_test.sh NALLE COMPARE_TOOL ROUND_KEYS CLOSE_TOOL [KEEP_RECORDING]
# KEEP_RECORDING: where to copy the recording (to make a test fixture of it).
set -u
nalle=$1 compare_tool=$2 round_keys=$3 close_tool=$4 keep=${5:-}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../window/xvfb_session.sh"
start_xvfb
cd "$work_dir"

rec="$work_dir/play.rec"
"$nalle" --mute --record "$rec" >"$work_dir/game.out" 2>"$work_dir/game.err" &
game_pid=$!
window=$(find_game_window) || fail "no window appeared: $(cat "$work_dir/game.err")"

. "$here/window_play.sh"

settle "the title screen"
pause
# The second ENTER comes while the bear still climbs and waits in the keyboard queue.
press Return
sleep 0.3
press Return
settle "the mode prompt"
pause
press v
settle "the first round"
[ "$(clock_reads)" = 1 ] || fail "the first round's clock reading is not recorded: $(cat "$rec")"

right=$(sed -n 1p <<<"$("$round_keys" "$rec" V)")
wrong=$(sed -n 2p <<<"$("$round_keys" "$rec" V)")
[ -n "$right" ] || fail "no answer found for the first round"
read -r -a wrong_keys <<<"$wrong"
read -r -a right_keys <<<"$right"
type_keys "${wrong_keys[0]}" "${right_keys[@]}"
settle "the won round"
screen_says "1=UUSI  <ESC>=SYSTEM" "the won round"

press 1
settle "the second round"
[ "$(clock_reads)" = 2 ] || fail "the second round's clock reading is not recorded"
wrong=$(sed -n 2p <<<"$("$round_keys" "$rec" V)")
read -r -a wrong_keys <<<"$wrong"
# One error is left from the first round: six more lose the game, the seventh goes to the
# end prompt, which ignores it.
type_keys "${wrong_keys[@]:1:7}"
settle "the lost game" 60
screen_says "1 = UUSI PELI" "the lost game"

press 1
settle "the title of the new game"
pause
press Return
sleep 1.5
press Return
pause
press k
settle "the new game's first round"
[ "$(clock_reads)" = 3 ] || fail "the new game's clock reading is not recorded"
right=$(sed -n 1p <<<"$("$round_keys" "$rec" K)")
wrong=$(sed -n 2p <<<"$("$round_keys" "$rec" K)")
read -r -a wrong_keys <<<"$wrong"
read -r -a right_keys <<<"$right"
type_keys "${right_keys[0]}" "${wrong_keys[0]}"
settle "the new game's round after two letters"
cp last.png window_last.png

kill -KILL "$game_pid"
wait "$game_pid" 2>/dev/null
game_pid=
[ "$(tail -c 1 "$rec" | od -An -c | tr -d ' ')" = '\n' ] || fail "the recording ends in the middle of a line"
"$nalle" --headless --keys-file "$rec" --screen final.png --text final.txt 2>replay.err ||
    fail "the headless replay failed: $(cat replay.err)"
[ -s replay.err ] && fail "the headless replay complained: $(cat replay.err)"
"$compare_tool" window_last.png final.png || fail "the replay's final screen is not the window's last screenshot"
echo "ok: after SIGKILL the recording is whole and replays to the window's last screen"
head -1 "$rec" | grep -Eq '^\{RECORDING 1 nalle [^ ]+ [0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{2}\}$' ||
    fail "the first line does not name the format and version: $(head -1 "$rec")"
[ -n "$keep" ] && cp "$rec" "$keep"

# The recording played back in the window, at its own pace, with sound.
sound="$work_dir/speaker.raw"
started=$(date +%s)
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$sound" "$nalle" --replay "$rec" >replay.out 2>replay.err &
game_pid=$!
window=$(find_game_window) || fail "no window appeared for the replay: $(cat replay.err)"
wait_for_screen "$window" final.png "the replay's final screen" 120
took=$(($(date +%s) - started))
last_key=$(grep -o '^{@[0-9]*' "$rec" | tail -1 | tr -d '{@')
[ "$took" -ge "$((last_key - 1))" ] || fail "the replay took $took s, the recorded play $last_key s"
echo "ok: the replay kept the recorded pace ($took s for $last_key s of play)"
[ "$(tr -d '\000' <"$sound" | wc -c)" -gt 0 ] || fail "the replay made no sound"
echo "ok: the replay sounded"
xdotool key --window "$window" Escape
wait_for_exit 10 || fail "Esc did not stop the replay"
[ "$game_code" = 0 ] || fail "Esc in the replay gave exit code $game_code: $(cat replay.err)"
grep -q 'played to its end' replay.err || fail "the replay did not say it had ended: $(cat replay.err)"
echo "ok: Esc stops the replay with exit code 0"

# Other ways out: the window closed, SIGTERM. The recording holds the key typed before.
for way in close TERM; do
    rec="$work_dir/$way.rec"
    "$nalle" --mute --record "$rec" >game.out 2>game.err &
    game_pid=$!
    typed=0
    window=$(find_game_window) || fail "no window appeared: $(cat game.err)"
    settle "the title screen ($way)"
    press Return
    settle "the climb after ENTER ($way)"
    if [ "$way" = close ]; then "$close_tool" "$window"; else kill -TERM "$game_pid"; fi
    wait_for_exit 10 || fail "the game did not end ($way)"
    [ "$(sed -n 2p "$rec")" = "$(grep -m1 -o '^{@[0-9.]*}{ENTER}$' "$rec")" ] && [ "$(wc -l <"$rec")" = 2 ] ||
        fail "after $way the recording is not its first line and the ENTER: $(cat "$rec")"
    echo "ok: $way: the recording is whole (exit code $game_code)"
done
