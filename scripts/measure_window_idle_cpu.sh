#!/usr/bin/env bash
# How much CPU the window costs while the game waits at its title screen: the share of
# one core that nalle and the X server use over a few seconds, under a private Xvfb.
#
# scripts/measure_window_idle_cpu.sh BUILD_DIR [SECONDS] [NALLE OPTIONS...]
#   e.g. scripts/measure_window_idle_cpu.sh build-release 5
#        SDL_AUDIODRIVER=dummy scripts/measure_window_idle_cpu.sh build-release 5   (with a sound device)
set -u
build=${1:?usage: measure_window_idle_cpu.sh BUILD_DIR [SECONDS] [NALLE OPTIONS...]}
seconds=${2:-5}
shift $(($# < 2 ? $# : 2))
nalle="$build/nalle"
[ -x "$nalle" ] || { echo "no $nalle; build the nalle target first"; exit 1; }
repo=$(cd "$(dirname "$0")/.." && pwd)
. "$repo/tests/window/xvfb_session.sh"
start_xvfb

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

"$nalle" "$@" >"$work_dir/game.out" 2>"$work_dir/game.err" &
game_pid=$!
find_game_window >/dev/null || fail "no window appeared: $(cat "$work_dir/game.err")"
sleep 2  # the title is drawn and shown; from here on the game only waits for ENTER

hz=$(getconf CLK_TCK)
game_before=$(cpu_ticks "$game_pid") x_before=$(cpu_ticks "$xvfb_pid")
sleep "$seconds"
game_after=$(cpu_ticks "$game_pid") x_after=$(cpu_ticks "$xvfb_pid")
awk -v g=$((game_after - game_before)) -v x=$((x_after - x_before)) -v hz="$hz" -v s="$seconds" 'BEGIN {
    printf "idle at the title for %s s: nalle %.2f%% of a core, Xvfb %.2f%% (tick %.0f ms)\n",
        s, 100 * g / hz / s, 100 * x / hz / s, 1000 / hz }'
