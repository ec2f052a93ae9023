# Shared by the window tests: a private X server with a Finnish keyboard, and helpers to
# find, type into and photograph the game's window. Source it; everything it starts is
# stopped when the test's shell exits, also on failure.

work_dir=$(mktemp -d "${TMPDIR:-/tmp}/nalle-window-test.XXXXXX")
# The games the window keeps go to the test's own folder, never the real home's.
export XDG_STATE_HOME="$work_dir/state"
xvfb_pid=
game_pid=

stop_session() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
    [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    if [ -n "${KEEP_WINDOW_TEST_FILES:-}" ]; then echo "files kept in $work_dir"; else rm -rf "$work_dir"; fi
}
trap stop_session EXIT
trap 'exit 1' INT TERM

fail() {
    echo "FAIL: $*"
    exit 1
}

need_tools() {
    for tool in "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh installs it)"
    done
}

# For tests run where the tools may be missing: skipped (exit code 77), saying which.
skip_without_tools() {
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (scripts/setup.sh installs it)"; exit 77; }
    done
}

# Starts Xvfb on a display number it picks itself, with 24 bits a pixel unless given
# another depth. -noreset: the keyboard layout set below would otherwise be lost when the
# first client leaves.
start_xvfb() {  # [depth]
    need_tools Xvfb setxkbmap xdotool import
    local fd_file="$work_dir/display" depth=${1:-24}
    Xvfb -displayfd 9 -noreset -nolisten tcp -screen 0 "1280x1024x$depth" 9>"$fd_file" 2>"$work_dir/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$fd_file" ] && break
        sleep 0.05
    done
    [ -s "$fd_file" ] || fail "Xvfb did not start: $(cat "$work_dir/xvfb.log")"
    export DISPLAY=":$(head -1 "$fd_file")"
    setxkbmap fi || fail "cannot set the Finnish keyboard layout"
}

# Waits until the game's window (titled Nalle) is shown and prints its id.
find_game_window() {
    local id
    for _ in $(seq 200); do
        # Only a shown window: a renderer that needs another kind of window (OpenGL)
        # makes SDL replace the hidden first one, and a capture of that one never returns.
        id=$(xdotool search --onlyvisible --name '^Nalle( |$)' 2>/dev/null | head -1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        kill -0 "$game_pid" 2>/dev/null || return 1
        sleep 0.05
    done
    return 1
}

capture() {  # window, output png
    # A capture that hangs (a window gone under it) is given up and tried again.
    timeout 5 import -window "$1" "$2" 2>/dev/null
}

# Waits until the window shows the expected 320x200 screen; compare_options go to the
# compare tool.
compare_options=()
wait_for_screen() {  # window, expected png, what, seconds
    local window=$1 expected=$2 what=$3 seconds=${4:-30}
    local shot="$work_dir/shot.png" result=
    local tries=$((seconds * 10))
    for _ in $(seq "$tries"); do
        if capture "$window" "$shot"; then
            result=$("$compare_tool" "${compare_options[@]}" "$shot" "$expected" 2>&1) &&
                { echo "ok: $what"; return 0; }
        fi
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for $what"
        sleep 0.1
    done
    "$compare_tool" "${compare_options[@]}" --reduced "$work_dir/reduced.png" "$shot" "$expected" >/dev/null 2>&1
    fail "the window never showed $what: $result"
}

# Waits for the game to end and sets game_code to its exit code.
game_code=
wait_for_exit() {  # seconds
    for _ in $(seq $(($1 * 20))); do
        if ! kill -0 "$game_pid" 2>/dev/null; then
            wait "$game_pid"
            game_code=$?
            game_pid=
            return 0
        fi
        sleep 0.05
    done
    return 1
}

# A window manager, for what only one does: fullscreen windows.
wm_pid=
start_window_manager() {
    need_tools openbox
    openbox --sm-disable >"$work_dir/openbox.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.05
    done
    fail "openbox did not start: $(cat "$work_dir/openbox.log")"
}

window_size() {  # window; prints WIDTHxHEIGHT
    xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'
}

# Waits until the window has the size.
wait_for_size() {  # window, WIDTHxHEIGHT, what
    for _ in $(seq 100); do
        [ "$(window_size "$1")" = "$2" ] && { echo "ok: $3 ($2)"; return 0; }
        sleep 0.05
    done
    fail "$3: the window is $(window_size "$1"), not $2"
}

# The screens a window test plays towards, from the headless runner, into the current
# folder: title.png, mode.png, and with the round's clock read at 12:00:00.00 (the window
# runs under a clock held there) round.png, guess.png after "ä" and lost.png after seven
# wrong letters. Sets clock_text, the runner's start clock for that round.
headless_reference_screens() {  # nalle
    local nalle=$1 start_ms headless_start
    "$nalle" --headless --keys '{ENTER}{ENTER}' --events start.events >/dev/null ||
        fail "headless start sequence failed"
    # Virtual time the start sequence takes before the round reads the clock.
    start_ms=$(awk '$2 == "delay" { ms += $3 } $2 != "delay" && $2 != "colors" { bad = 1 } END { if (bad) exit 1; print ms }' \
        start.events) || fail "the start sequence has more than pauses: $(cat start.events)"
    headless_start=$((12 * 360000 - start_ms / 10))
    clock_text=$(printf '%02d:%02d:%02d.%02d' $((headless_start / 360000)) $((headless_start / 6000 % 60)) \
        $((headless_start / 100 % 60)) $((headless_start % 100)))
    local keys out
    while read -r keys out; do
        [ "$keys" = - ] && keys=
        case $out in
            title.png|mode.png) "$nalle" --headless --keys "$keys" --screen "$out" ;;
            *) "$nalle" --headless --keys "$keys" --screen "$out" --clock "$clock_text" ;;
        esac || fail "headless run of '$keys' failed"
    done <<'SCREENS'
- title.png
{ENTER}{ENTER} mode.png
{ENTER}{ENTER}v round.png
{ENTER}{ENTER}vä guess.png
{ENTER}{ENTER}vä1234567 lost.png
SCREENS
}
