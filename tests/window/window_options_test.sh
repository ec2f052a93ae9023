#!/usr/bin/env bash
# The window's command line and its start without a display: refusals are one line on
# stderr and a non-zero exit code, never a hang.
#
# window_options_test.sh NALLE
set -u
nalle=$1
failures=0

check() {  # what, expected exit code, expected stderr line count, command...
    local what=$1 want_code=$2 want_lines=$3
    shift 3
    local err out code lines
    err=$(mktemp) out=$(mktemp)
    timeout 20 "$@" >"$out" 2>"$err"
    code=$?
    lines=$(wc -l <"$err")
    if [ "$code" != "$want_code" ] || [ "$lines" != "$want_lines" ]; then
        echo "FAIL: $what: exit code $code (want $want_code), $lines stderr lines (want $want_lines):"
        cat "$err"
        failures=$((failures + 1))
    else
        echo "ok: $what: $(head -1 "$err")$(head -1 "$out")"
    fi
    rm -f "$err" "$out"
}

check "unknown option" 2 1 "$nalle" --bogus
check "stray argument" 2 1 "$nalle" game.bas
check "scale out of range" 2 1 "$nalle" --scale 0
check "scale not a number" 2 1 "$nalle" --scale big
check "scale without a number" 2 1 "$nalle" --scale
check "help" 0 0 "$nalle" --help
check "version" 0 0 "$nalle" --version
check "headless help" 0 0 "$nalle" --headless --help
check "help after --headless options" 0 0 "$nalle" --headless --clock 12:00:00 --help
check "no display" 1 1 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$nalle" --mute
check "no display, with sound asked for" 1 1 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$nalle"
check "display that cannot be opened" 1 1 env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:9999 "$nalle" --mute

"$nalle" --version | grep -Eq '^nalle [0-9]+\.[0-9]+' || { echo "FAIL: --version prints no version"; failures=$((failures + 1)); }
"$nalle" --help | grep -q -- '--scale N' || { echo "FAIL: --help names no --scale"; failures=$((failures + 1)); }
# Both helps say what the game is and list its keys, Finnish first.
for help in "--help" "--headless --help"; do
    text=$("$nalle" $help)
    for phrase in 'maantietopeli / a geography quiz' 'Näppäimet / keys' 'Enter' 'V tai K' 'Esc'; do
        grep -qF -- "$phrase" <<<"$text" || { echo "FAIL: nalle $help lacks '$phrase'"; failures=$((failures + 1)); }
    done
done
"$nalle" --headless --help | grep -q -- '--keys-file FILE' || { echo "FAIL: headless help names no options"; failures=$((failures + 1)); }

[ "$failures" = 0 ]
