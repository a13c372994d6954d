#!/usr/bin/env bash
# Fullscreen on a desktop with a window manager: F11 fills the screen with the picture at the
# largest whole scale, centred in black, and Alt+Enter brings the window back at its size;
# --fullscreen starts that way.
set -u
XVFB_SCREEN=1280x720x24
source "$(dirname "$0")/xvfb_display.sh"
export XDG_CONFIG_HOME="$WORK/config"  # never the player's own settings
start_x || exit 1
# Fullscreen is asked of the window manager, as on any desktop.
openbox >"$WORK/wm.log" 2>&1 &
WM_PID=$!
trap 'kill "$WM_PID" 2>/dev/null; finish' EXIT  # and the X server and the rest, as always
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done

wait_for_size() {  # window, size: waits up to 5 s for the window to take that size
  for _ in $(seq 100); do
    [ "$(window_size "$1")" = "$2" ] && return 0
    sleep 0.05
  done
  fail "the window is $(window_size "$1"), not $2"
}

snapshot() {  # window, name: a picture of the window; import can miss a window openbox is still
  # placing, so it is asked again for up to 5 s
  for _ in $(seq 50); do
    import -window "$1" "$WORK/$2.png" 2>/dev/null && [ -s "$WORK/$2.png" ] && return 0
    sleep 0.1
  done
  return 1
}

start_game_with_window "$1" >"$WORK/window" || fail "no window"
win=$(cat "$WORK/window")
sleep 1.5
wait_for_size "$win" 800x600
snapshot "$win" first
check_picture first 800 600

xdotool key --window "$win" F11
wait_for_size "$win" 1280x720
sleep 0.5
snapshot "$win" full
check_picture full 1280 720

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
