#!/usr/bin/env bash
# scripts/play.sh, warm, in a copy of the source tree: what playing leaves in the tree (a
# screenshot taken with F12 where the desktop names no pictures folder, a recording, the web
# page's out/) does not make it build again; a changed source file does. The copy's build
# folder holds a ready build whose nalle is the one under test, and cmake, apt-get and sudo
# are stand-ins that note being run.
#
# play_script_test.sh NALLE SOURCE_DIR
set -u
nalle=$1 source_dir=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb_session.sh"
skip_without_tools Xvfb setxkbmap xdotool import xprop openbox git dpkg-query
git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "SKIP: not a git checkout"; exit 77; }

tree="$work_dir/tree"
mkdir -p "$tree/build/release" "$work_dir/bin" "$work_dir/home"
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
    tar -c --no-recursion --ignore-failed-read --null -T - -f - 2>/dev/null) | tar -x -C "$tree"
printf '#!/bin/sh\nexec "%s" "$@"\n' "$nalle" >"$tree/build/release/nalle"
chmod +x "$tree/build/release/nalle"
for tool in cmake apt-get sudo; do
    printf '#!/bin/sh\necho "%s $*" >>"%s"\nexit 1\n' "$tool" "$work_dir/ran.log" >"$work_dir/bin/$tool"
    chmod +x "$work_dir/bin/$tool"
done
touch "$tree/build/release/.play-built"
export PATH="$work_dir/bin:$PATH" HOME="$work_dir/home"
unset XDG_CONFIG_HOME
play() { (cd "$tree" && exec bash scripts/play.sh "$@"); }

play --version >/dev/null 2>"$work_dir/play.err"
if grep -q '^apt-get' "$work_dir/ran.log" 2>/dev/null; then
    echo "SKIP: the packages of scripts/packages/play.txt are not all installed"
    exit 77
fi
[ ! -s "$work_dir/ran.log" ] || fail "a warm start ran $(cat "$work_dir/ran.log"): $(cat "$work_dir/play.err")"
echo "ok: a warm start runs the build that is there"

start_xvfb
start_window_manager
play --mute --record game.rec 2>"$work_dir/game.err" &
game_pid=$!
window=$(find_game_window) || fail "no window appeared: $(cat "$work_dir/game.err") $(cat "$work_dir/ran.log" 2>/dev/null)"
xdotool key --window "$window" F12
for _ in $(seq 100); do
    compgen -G "$tree/nalle-*.png" >/dev/null && break
    sleep 0.05
done
compgen -G "$tree/nalle-*.png" >/dev/null || fail "F12 saved no shot into the current folder: $(cat "$work_dir/game.err")"
kill "$game_pid" && wait "$game_pid" 2>/dev/null
game_pid=
[ -s "$tree/game.rec" ] || fail "the recording is empty"
mkdir -p "$tree/out/web"
echo '<!doctype html>' >"$tree/out/web/index.html"
echo "ok: played: $(cd "$tree" && ls nalle-*.png game.rec out/web/index.html | tr '\n' ' ')"

play --version >"$work_dir/play.out" 2>"$work_dir/play.err" || fail "the warm start after playing failed: $(cat "$work_dir/play.out" "$work_dir/play.err" "$work_dir/ran.log" 2>&1)"
[ ! -s "$work_dir/ran.log" ] || fail "the start after playing ran $(cat "$work_dir/ran.log")"
echo "ok: the start after a screenshot, a recording and out/ builds nothing"
git -C "$tree" init -q || fail "git init"
for left in "$(cd "$tree" && ls nalle-*.png | head -1)" game.rec out/web/index.html; do
    git -C "$tree" check-ignore -q "$left" || fail "git does not ignore $left"
done
echo "ok: git ignores them"

touch "$tree/src/game/game.cpp"
play --version >/dev/null 2>&1
grep -q '^cmake --build' "$work_dir/ran.log" || fail "a changed source file did not make it build: $(cat "$work_dir/ran.log" 2>/dev/null)"
echo "ok: a changed source file makes it build"
