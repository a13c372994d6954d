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
# The intro's text on black: a picture far darker than the title, the systems check or play.
intro_shown() { snapshot "$win" intro && above 0.1 "$(brightness intro)"; }
# Past the intro and the systems check, and no longer fading into play.
in_play() { snapshot "$win" play1 && above 0.001 "$(systems_check_share play1)" && above "$(brightness play1)" 0.15; }
moved() { snapshot "$win" play2 && snapshots_differ play1 play2; }

# Each screen before play is read for a while: some 16 s in all, more on a busy machine. The
# intro stands some ten seconds; the systems check, a few, may come and go between two looks.
wait_until 30 title_drawn "$win" || fail "the title was not drawn"
wait_until 60 intro_shown || fail "the demo did not get past the title"
wait_until 60 in_play || fail "the demo did not get past the intro and the systems check"
wait_until 10 moved || fail "nothing moves in the demo's play"
kill -0 "$GAME_PID" 2>/dev/null || fail "the demo ended in play"
key "$win" Escape
wait_for_exit || fail "the demo did not end on Escape"
[ "$EXIT_STATUS" = "0" ] || fail "exit status $EXIT_STATUS after Escape"
echo "ok"
