#!/usr/bin/env bash
# The real game in a real X window: the title appears, a player gets through the title, the
# intro text and the systems check with key presses, and Escape in play ends it with status 0.
set -u
source "$(dirname "$0")/xvfb_display.sh"
start_x || exit 1
start_game_with_window "$1" >"$WORK/window" || fail "no window"
win=$(cat "$WORK/window")

[ "$(window_size "$win")" = "800x600" ] || fail "window is $(window_size "$win"), expected 800x600"
wait_until 30 title_drawn "$win" || fail "the title shows only $(window_colours "$win") colours: a blank screen?"

# Each screen wants its key only once it is up.
left_systems_check() { snapshot "$1" play && awk -v s="$(systems_check_share play)" 'BEGIN { exit !(s < 0.001) }'; }
snapshot "$win" title
xdotool key --window "$win" z          # title
wait_for_change "$win" title intro || fail "the title did not give way to the intro"
xdotool key --window "$win" s          # a typed character leaves the intro text
wait_until 10 systems_check_shown "$win" || fail "the intro text did not give way to the systems check"
xdotool key --window "$win" x          # systems check
wait_until 10 left_systems_check "$win" || fail "the systems check did not give way to play"
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended before play"
key "$win" Escape
wait_for_exit || fail "the game did not exit on Escape"
[ "$EXIT_STATUS" = "0" ] || fail "exit status $EXIT_STATUS"
echo "ok"
