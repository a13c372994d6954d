#!/usr/bin/env bash
# Fullscreen with no window manager to grant it: F11 leaves the window as it is, says so once,
# and changes nothing in the settings file, however often it is pressed.
set -u
XVFB_SCREEN=1280x1024x24  # 3 art pixels a pixel: a scale a mistaken size would store
source "$(dirname "$0")/xvfb_display.sh"
start_x || exit 1
trap finish EXIT

settings="$XDG_CONFIG_HOME/quendravox/settings"
mkdir -p "$(dirname "$settings")"
printf 'window_scale = 2   # mine\n' >"$settings"
cp "$settings" "$WORK/as_written"

start_game_with_window "$1" >"$WORK/window" || fail "no window"
win=$(cat "$WORK/window")
for _ in 1 2 3; do
  key "$win" F11
  key "$win" F11
done
[ "$(window_size "$win")" = "800x600" ] || fail "the window is $(window_size "$win"), not 800x600"
cmp -s "$settings" "$WORK/as_written" || fail "the settings file changed: $(cat "$settings")"
[ "$(grep -c 'no window manager' "$WORK/game.err")" -eq 1 ] || fail "said once expected: $(cat "$WORK/game.err")"
echo "F11 six times: the window stays 800 x 600, the file as written; said: $(cat "$WORK/game.err")"

"$XCLOSE" Quendravox
wait_for_exit || fail "the game did not exit after the close request"
[ "$EXIT_STATUS" = "0" ] || fail "exit status $EXIT_STATUS"
echo "ok"
