#!/bin/sh
# The page a player loads holds none of the tests' probes; the tests' build holds them.
#
#   sh player_page_test.sh BUILD_WEB PROBED_PAGE PLAYER_PAGE
# BUILD_WEB: scripts/build_web.sh; PROBED_PAGE: the page built with --probes; PLAYER_PAGE: a
# folder to build the player's page into (from the same emscripten build).
set -eu
build_web=$1
probed=$2
player=$3
"$build_web" "$player" >/dev/null
status=0
# What the probe notes, by the names the tests read.
for name in keysAtWait announcements frameAfterKeyMs speakerGain firstFrameMs; do
    if grep -q "$name" "$player/index.html"; then
        echo "player_page_test: the player's page holds the probe's $name" >&2
        status=1
    fi
    if ! grep -q "$name" "$probed/index.html"; then
        echo "player_page_test: the tests' page lacks the probe's $name" >&2
        status=1
    fi
done
exit $status
