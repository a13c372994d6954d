#!/usr/bin/env bash
# The demo in a real X window: the autopilot reads the title, the intro text and the systems
# check and plays; Escape still ends the game with status 0.
set -u
source "$(dirname "$0")/xvfb_display.sh"
start_x || exit 1
start_game_with_window "$1" --demo >"$WORK/window" || fail "no window"
win=$(cat "$WORK/window")

brightness() { convert "$WORK/$1.png" -colorspace Gray -format '%[fx:mean]' info:; }
above() { awk -v b="$1" -v t="$2" 'BEGIN { exit !(b > t) }'; }
# Past the systems check, and no longer fading into play.
in_play() { snapshot "$win" play1 && above 0.001 "$(systems_check_share play1)" && above "$(brightness play1)" 0.15; }
moved() { snapshot "$win" play2 && snapshots_differ play1 play2; }

# Each screen before play is read for a while: some 16 s in all, more on a busy machine.
wait_until 60 systems_check_shown "$win" || fail "the demo did not reach the systems check"
wait_until 30 in_play || fail "the demo did not get past the systems check"
wait_until 10 moved || fail "nothing moves in the demo's play"
kill -0 "$GAME_PID" 2>/dev/null || fail "the demo ended in play"
key "$win" Escape
wait_for_exit || fail "the demo did not end on Escape"
[ "$EXIT_STATUS" = "0" ] || fail "exit status $EXIT_STATUS after Escape"
echo "ok"
