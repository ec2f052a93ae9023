# Shared by the tests that play a recorded game in the window: typing into it with pauses,
# and waiting until it shows what the headless runner shows when it replays the recording
# as written so far. Source it after xvfb_session.sh, with nalle, compare_tool, rec,
# window and game_pid set.

pause() { sleep "0.$((RANDOM % 5 + 2))"; }

# Keys typed so far: a screen counts as shown only once the game has taken them all, or
# the window and the replay could agree on the screen before the last key.
typed=0
press() {  # key name
    xdotool key --window "$window" "$1"
    typed=$((typed + 1))
}

# Waits until the window shows what the headless replay of the recording so far shows;
# the window's last picture is kept as last.png.
settle() {  # what, seconds
    local what=$1 tries=$((${2:-30} * 5)) result=
    for _ in $(seq "$tries"); do
        if [ "$(grep -c '^{@' "$rec")" = "$typed" ] &&
            "$nalle" --headless --keys-file "$rec" --screen replay.png 2>/dev/null &&
            capture "$window" last.png; then
            result=$("$compare_tool" last.png replay.png 2>&1) && { echo "ok: $what"; return 0; }
        fi
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for $what"
        sleep 0.2
    done
    fail "the window never showed the replay of $what: $result"
}

type_keys() {  # key names...
    for key in "$@"; do
        press "$key"
        pause
    done
}

# The replay so far reads back with this text on its screen.
screen_says() {  # text, what
    "$nalle" --headless --keys-file "$rec" --text now.txt 2>/dev/null || fail "the replay for $2 failed"
    grep -q -- "$1" now.txt || fail "$2: the screen has no '$1': $(cat now.txt)"
}

clock_reads() { grep -c '^{CLOCK ' "$rec"; }
