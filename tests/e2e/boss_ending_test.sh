#!/usr/bin/env bash
# The end of the game in the real window. A recorded game begun in the boss's room, where the
# robot keeps the rhythm that beats the boss, is replayed in the window in real time: the screen
# whites out, the ending follows and then its robots line, and the game exits with 0, the
# replay agreeing with the recording all the way. The keys come from the recording, so a busy
# machine cannot put the player out of rhythm; every wait is for what the window shows.
set -u
source "$(dirname "$0")/xvfb_display.sh"
recording="$(cd "$(dirname "$0")/../replays" && pwd)/boss-ending.qvr"
start_x || exit 1
start_game_with_window "$1" --replay "$recording" >"$WORK/window" || fail "no window"
win=$(cat "$WORK/window")

# The grey level (0 to 1) of a patch of the floor: dark red in play, white in the boss's
# white-out, black in the ending.
floor_patch() { convert "$WORK/$1.png" -crop 100x60+600+520 +repage -colorspace Gray -format '%[fx:mean]' info:; }
brightness() { convert "$WORK/$1.png" -colorspace Gray -format '%[fx:mean]' info:; }
yellow_pixels() {
  convert "$WORK/$1.png" -fill black +opaque '#FFFF00' -fill white -opaque '#FFFF00' \
    -format '%[fx:round(mean * w * h)]' info:
}
above() { awk -v b="$1" -v t="$2" 'BEGIN { exit !(b > t) }'; }

# The white-out and its fading last about two seconds.
whited_out() { snapshot "$win" now && above "$(floor_patch now)" 0.4; }
# The ending's text on black, before its robots line.
ending_shown() {
  snapshot "$win" ending && above 0.01 "$(floor_patch ending)" && above "$(brightness ending)" 0.005 &&
    [ "$(yellow_pixels ending)" -eq 0 ]
}
robots_line_shown() { snapshot "$win" robots && [ "$(yellow_pixels robots)" -gt 100 ]; }

wait_until 120 whited_out || fail "no white-out: the boss was not beaten"
echo "white-out after $(( $(now_ms) - GAME_STARTED_MS )) ms"
wait_until 30 ending_shown || fail "the ending did not follow the white-out"
wait_until 30 robots_line_shown || fail "no yellow robots line followed the ending"
snapshots_differ ending robots || fail "the ending did not give way to the robots line"
wait_for_exit 30 || fail "the game did not exit after the ending"
[ "$EXIT_STATUS" = "0" ] || fail "exit status $EXIT_STATUS: $(cat "$WORK/game.err")"
grep -q "agreed with the recording" "$WORK/game.out" || fail "the replay said: $(cat "$WORK/game.out" "$WORK/game.err")"
echo "ok"
