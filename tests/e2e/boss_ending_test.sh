#!/usr/bin/env bash
# The end of the game in the real window. Started in the boss's room, a player who keeps the
# rhythm (two jabs a quarter of a second apart, then hands off for a second) beats the boss;
# the screen whites out, the ending and its robots line follow, and the game exits with 0.
# The rhythm is kept by the wall clock and holds with a few tenths of a second of slack.
set -u
source "$(dirname "$0")/xvfb_display.sh"
start_x || exit 1
start_game_with_window "$1" --start-room monolith >"$WORK/window" || fail "no window"
win=$(cat "$WORK/window")

now_ms() { date +%s%3N; }
sleep_until() {
  local left=$(( $1 - $(now_ms) ))
  [ "$left" -gt 0 ] && sleep "$(awk -v ms="$left" 'BEGIN { printf "%.3f", ms / 1000 }')"
  return 0
}
hold() { xdotool keydown --window "$win" "$1"; sleep "$2"; xdotool keyup --window "$win" "$1"; }
brightness() { convert "$WORK/$1.png" -colorspace Gray -format '%[fx:mean]' info:; }
is_white() { awk -v b="$(brightness "$1")" 'BEGIN { exit !(b > 0.9) }'; }
yellow_pixels() {
  convert "$WORK/$1.png" -fill black +opaque '#FFFF00' -fill white -opaque '#FFFF00' \
    -format '%[fx:round(mean * w * h)]' info:
}

key "$win" z          # title
key "$win" s          # a typed character leaves the intro text
key "$win" x          # systems check: play begins in the Monolith
hold Right 0.03       # face the boss, which stands to the robot's right

beat_ms=1250
start=$(now_ms)
beat=0
white=""
while [ $(( $(now_ms) - start )) -lt 90000 ]; do
  t=$(( start + 500 + beat * beat_ms ))
  sleep_until "$t"
  hold z 0.06
  sleep_until $(( t + 250 ))
  hold z 0.06
  # Look while hands are off: the boss's end is a white-out.
  for look in 650 1050; do
    sleep_until $(( t + look ))
    snapshot "$win" look
    if is_white look; then white=yes; break 2; fi
  done
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended during the fight"
  beat=$(( beat + 1 ))
done
[ -n "$white" ] || fail "the boss still stands after 90 s of the rhythm"
echo "white-out $(( $(now_ms) - start )) ms into the fight"

sleep 3.5             # the flash fades, the game is completed and the ending begins
snapshot "$win" ending
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended before its ending"
is_white ending && fail "the screen is still white"
key "$win" z          # a typed character skips to the robots line
snapshot "$win" robots
lines=$(yellow_pixels robots)
[ "$lines" -gt 100 ] || fail "no yellow robots line on the screen ($lines yellow pixels)"
snapshots_differ ending robots || fail "the ending did not give way to the robots line"
key "$win" z
wait_for_exit || fail "the game did not exit after the ending"
[ "$EXIT_STATUS" = "0" ] || fail "exit status $EXIT_STATUS"
echo "ok"
