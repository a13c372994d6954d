#!/usr/bin/env bash
# Fullscreen on a desktop with a window manager: F11 fills the screen with the picture at the
# largest whole scale, centred in black, and Alt+Enter brings the window back at its size;
# --fullscreen starts that way.
set -u
XVFB_SCREEN=1280x720x24
source "$(dirname "$0")/xvfb_display.sh"
export XDG_CONFIG_HOME="$WORK/config"  # never the player's own settings
start_x || exit 1
start_window_manager || fail "no window manager"

wait_for_size() {  # window, size: waits up to 5 s for the window to take that size
  wait_until 5 has_size "$1" "$2" || fail "the window is $(window_size "$1"), not $2"
}

start_game_with_window "$1" >"$WORK/window" || fail "no window"
win=$(cat "$WORK/window")
wait_for_size "$win" 800x600
wait_until 30 title_drawn "$win" || fail "the title was not drawn"
wait_for_picture "$win" first 800 600

xdotool key --window "$win" F11
wait_for_size "$win" 1280x720
wait_for_picture "$win" full 1280 720

xdotool key --window "$win" alt+Return
wait_for_size "$win" 800x600
echo "Alt+Enter: back to the 800 x 600 window"
"$XCLOSE" Quendravox
wait_for_exit || fail "the game did not exit after the close request"
[ "$EXIT_STATUS" = "0" ] || fail "exit status $EXIT_STATUS"

start_game_with_window "$1" --fullscreen >"$WORK/window" || fail "no window with --fullscreen"
win=$(cat "$WORK/window")
wait_for_size "$win" 1280x720
echo "--fullscreen: starts filling the screen"
"$XCLOSE" Quendravox
wait_for_exit || fail "the game did not exit after the close request"
[ "$EXIT_STATUS" = "0" ] || fail "exit status $EXIT_STATUS"
echo "ok"
