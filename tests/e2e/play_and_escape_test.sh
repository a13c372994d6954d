#!/usr/bin/env bash
# The real game in a real X window: the title appears, a player gets through the title, the
# intro text and the systems check with key presses, and Escape in play ends it with status 0.
set -u
source "$(dirname "$0")/xvfb_session.sh"
start_x || exit 1
start_game "$1"
win=$(wait_for_window) || fail "no window"

[ "$(window_size "$win")" = "800x600" ] || fail "window is $(window_size "$win"), expected 800x600"
sleep 1
colours=$(window_colours "$win")
[ "$colours" -ge 16 ] || fail "the title shows only $colours colours: a blank screen?"

key "$win" z          # title
key "$win" s          # a typed character leaves the intro text
key "$win" x          # systems check
sleep 0.5
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended before play"
key "$win" Escape
status=$(wait_for_exit) || fail "the game did not exit on Escape"
[ "$status" = "0" ] || fail "exit status $status"
echo "ok"
