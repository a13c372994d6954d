#!/usr/bin/env bash
# The demo under Wine in a real X window, started in the Monolith: the autopilot gets past the
# title and the intro by itself, fights in the boss's room (told from the screen by the room's
# own picture), beats the boss, reads the ending to its yellow robots line, and the game ends by
# itself with status 0. The window comes at 800 x 600, as no settings file says otherwise.
set -u
export XCLOSE=${XCLOSE:-unused}  # no window is closed from outside here
source "$(dirname "$0")/../e2e/xvfb_display.sh"
source "$(dirname "$0")/wine.sh"
source "$(dirname "$0")/room_picture.sh"
trap 'finish; rm -rf "$WINE_TMP"' EXIT
start_x || exit 1
rm -f "$(settings_folder)/settings"
start_game_with_window wine "$GAME" --demo --start-room monolith >"$WORK/window" || fail "no window"
win=$(cat "$WORK/window")
[ "$(window_size "$win")" = "800x600" ] || fail "the window is $(window_size "$win"), not 800x600"

yellow_pixels() {
  convert "$WORK/$1.png" -fill black +opaque '#FFFF00' -fill white -opaque '#FFFF00' \
    -format '%[fx:round(mean * w * h)]' info: 2>/dev/null || echo 0
}

# The room is told from the snapshot nearest any room's picture: the title, the intro and the
# ending are text on black, far from all of them.
room="" nearest=1 robots_line=""
start=$(date +%s)
while [ $(( $(date +%s) - start )) -lt 150 ]; do  # about 14 s of intro, the boss, 14 s of ending
  kill -0 "$GAME_PID" 2>/dev/null || break
  timeout 10 import -window "$win" "$WORK/now.png" 2>/dev/null || continue
  read -r name distance < <(nearest_room "$WORK/now.png")
  if awk -v a="$distance" -v b="$nearest" 'BEGIN { exit !(a < b) }'; then
    room=$name
    nearest=$distance
  fi
  [ -z "$robots_line" ] && [ "$(yellow_pixels now)" -gt 100 ] && robots_line=yes
  sleep 0.5
done
echo "the screen came nearest $room (distance $nearest)"
wait_for_exit 10 || fail "the demo did not win the game and end by itself"
echo "the demo ended $(( $(date +%s) - start )) s after its window opened"
[ "$EXIT_STATUS" = "0" ] || fail "exit status $EXIT_STATUS after the ending"
[ "$room" = "imgMonolith" ] || fail "play showed ${room:-no room}, not the Monolith"
[ -n "$robots_line" ] || fail "the ending's robots line never showed"
echo "ok"
