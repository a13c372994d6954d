#!/usr/bin/env bash
# Closing the window on the title screen ends the game promptly with status 0.
set -u
source "$(dirname "$0")/xvfb_display.sh"
start_x || exit 1
start_game_with_window "$1" >"$WORK/window" || fail "no window"
win=$(cat "$WORK/window")
wait_until 30 title_drawn "$win" || fail "the title was not drawn"
"$XCLOSE" Quendravox || fail "could not ask the window to close"
wait_for_exit || fail "the game did not exit after the close request"
[ "$EXIT_STATUS" = "0" ] || fail "exit status $EXIT_STATUS"
echo "ok"
