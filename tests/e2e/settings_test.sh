#!/usr/bin/env bash
# The player's settings file: its window scale opens the window at that size, a line the game
# does not understand is reported with its number and the game starts all the same, and
# switching to fullscreen in the game adds that to the file, keeping the player's own lines.
set -u
XVFB_SCREEN=1920x1080x24
source "$(dirname "$0")/xvfb_display.sh"
start_x || exit 1
start_window_manager || fail "no window manager"

settings="$XDG_CONFIG_HOME/quendravox/settings"
mkdir -p "$(dirname "$settings")"
printf 'window_scale = 3\n# mine\nloudness = 11\n' >"$settings"
cp "$settings" "$WORK/as_written"

start_game_with_window "$1" >"$WORK/window" || fail "no window"
win=$(cat "$WORK/window")
for _ in $(seq 100); do
  [ "$(window_size "$win")" = "1200x900" ] && break
  sleep 0.05
done
[ "$(window_size "$win")" = "1200x900" ] || fail "the window is $(window_size "$win"), not 1200x900"
echo "window_scale = 3: a 1200 x 900 window"
grep -q "settings:3: " "$WORK/game.err" || fail "no warning for line 3: $(cat "$WORK/game.err")"
echo "warned: $(grep 'settings:3: ' "$WORK/game.err")"
cmp -s "$settings" "$WORK/as_written" || fail "the file changed though the player changed nothing"

xdotool key --window "$win" F11
for _ in $(seq 100); do
  grep -q '^fullscreen = yes$' "$settings" 2>/dev/null && break
  sleep 0.05
done
[ "$(cat "$settings")" = "$(printf 'window_scale = 3\n# mine\nloudness = 11\nfullscreen = yes')" ] ||
  fail "after F11 the file reads: $(cat "$settings") ERR: $(cat "$WORK/game.err")"
echo "F11: fullscreen = yes added, the player's lines kept"

"$XCLOSE" Quendravox
wait_for_exit || fail "the game did not exit after the close request"
[ "$EXIT_STATUS" = "0" ] || fail "exit status $EXIT_STATUS"
echo "ok"
