#!/usr/bin/env bash
# The demo in a real X window: the autopilot reads the title, the intro text and the systems
# check and plays; Escape still ends the game with status 0.
set -u
source "$(dirname "$0")/xvfb_display.sh"
start_x || exit 1
start_game_with_window "$1" --demo >"$WORK/window" || fail "no window"
win=$(cat "$WORK/window")
sleep 16  # each screen before play is read for a while
snapshot "$win" play1
sleep 1
snapshot "$win" play2
kill -0 "$GAME_PID" 2>/dev/null || fail "the demo ended before play"
snapshots_differ play1 play2 || fail "nothing moves in the demo's play"
key "$win" Escape
wait_for_exit || fail "the demo did not end on Escape"
[ "$EXIT_STATUS" = "0" ] || fail "exit status $EXIT_STATUS after Escape"
echo "ok"
