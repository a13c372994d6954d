#!/usr/bin/env bash
# The demo in a real X window, started in the Monolith: the autopilot gets past the title and
# the intro by itself, beats the boss, reads the ending to its yellow robots line, and the game
# exits by itself with status 0.
set -u
source "$(dirname "$0")/xvfb_display.sh"
start_x || exit 1
start_game_with_window "$1" --demo --start-room monolith >"$WORK/window" || fail "no window"
win=$(cat "$WORK/window")

yellow_pixels() {
  convert "$WORK/$1.png" -fill black +opaque '#FFFF00' -fill white -opaque '#FFFF00' \
    -format '%[fx:round(mean * w * h)]' info: 2>/dev/null || echo 0
}

wait_until 30 title_drawn "$win" || fail "the title was not drawn"
snapshot "$win" title
wait_for_change "$win" title intro 30 || fail "the demo did not get past the title by itself"
robots_line=""
for _ in $(seq 180); do  # up to 90 s: about 14 s of intro, the boss, 14 s of ending
  kill -0 "$GAME_PID" 2>/dev/null || break
  if [ -z "$robots_line" ]; then
    snapshot "$win" now
    [ "$(yellow_pixels now)" -gt 100 ] && robots_line=yes
  fi
  sleep 0.5
done
wait_for_exit || fail "the demo did not win the game and end by itself"
[ "$EXIT_STATUS" = "0" ] || fail "exit status $EXIT_STATUS after the ending"
[ -n "$robots_line" ] || fail "the ending's robots line never showed"
echo "ok"
