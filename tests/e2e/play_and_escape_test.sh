#!/usr/bin/env bash
# The real game in a real X window: the title appears, a player gets through the title, the
# intro text and the systems check with key presses, and Escape in play ends it with status 0.
set -u
source "$(dirname "$0")/xvfb_display.sh"
start_x || exit 1
start_game_with_window "$1" >"$WORK/window" || fail "no window"
win=$(cat "$WORK/window")

[ "$(window_size "$win")" = "800x600" ] || fail "window is $(window_size "$win"), expected 800x600"
sleep 1
colours=$(window_colours "$win")
[ "$colours" -ge 16 ] || fail "the title shows only $colours colours: a blank screen?"

snapshot "$win" title
key "$win" z          # title
snapshot "$win" intro
key "$win" s          # a typed character leaves the intro text
snapshot "$win" systems
key "$win" x          # systems check
sleep 0.5
snapshot "$win" play
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended before play"
snapshots_differ title intro || fail "the title did not give way to the intro"
snapshots_differ intro systems || fail "the intro text did not give way to the systems check"
snapshots_differ systems play || fail "the systems check did not give way to play"
key "$win" Escape
wait_for_exit || fail "the game did not exit on Escape"
[ "$EXIT_STATUS" = "0" ] || fail "exit status $EXIT_STATUS"
echo "ok"
