#!/usr/bin/env bash
# The window at any size: the title picture is scaled so every art pixel (400 x 300 of them) is
# a square of whole screen pixels, as large as fits, centred, with black around it.
set -u
XVFB_SCREEN=1920x1080x24
source "$(dirname "$0")/xvfb_display.sh"
export XDG_CONFIG_HOME="$WORK/config"  # never the player's own settings
start_x || exit 1
start_game_with_window "$1" >"$WORK/window" || fail "no window"
win=$(cat "$WORK/window")
[ "$(window_size "$win")" = "800x600" ] || fail "the window does not open at 800 x 600"
wait_until 30 title_drawn "$win" || fail "the title was not drawn"
wait_for_picture "$win" first 800 600

xdotool windowmove "$win" 0 0  # so that the larger sizes stay on the screen, whole
for size in "1200 900" "1280 720" "900 1000" "1000 700"; do
  set -- $size
  xdotool windowsize "$win" "$1" "$2"
  wait_until 5 has_size "$win" "$1x$2" || fail "the window was not resized to $1x$2"
  wait_for_picture "$win" "window_$1x$2" "$1" "$2"
done

kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"
"$XCLOSE" Quendravox
wait_for_exit || fail "the game did not exit after the close request"
[ "$EXIT_STATUS" = "0" ] || fail "exit status $EXIT_STATUS"
echo "ok"
