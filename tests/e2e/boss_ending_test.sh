#!/usr/bin/env bash
# The end of the game in the real window. Started in the boss's room, a player who keeps the
# rhythm (two jabs a quarter of a second apart, then hands off for a second) beats the boss;
# the screen whites out, the ending and its robots line follow, and the game exits with 0.
# The rhythm is kept by the wall clock and has about a quarter of a second of slack.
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
# A glance at a patch of the floor, cheap enough for every beat: dark red in play, white in
# the boss's white-out, black while a lost robot is rebuilt.
glance() {
  import -window "$win" -crop 100x60+600+520 +repage "$WORK/glance.png" 2>/dev/null
  convert "$WORK/glance.png" -colorspace Gray -format '%[fx:mean]' info: 2>/dev/null || echo 0.5
}
above() { awk -v b="$1" -v t="$2" 'BEGIN { exit !(b > t) }'; }

key "$win" z          # title
key "$win" s          # a typed character leaves the intro text
key "$win" x          # systems check: play begins in the Monolith
hold Right 0.03       # face the boss, which stands to the robot's right

# The beats keep to the wall clock. A machine too busy to keep them starts the count afresh
# rather than crowding the next jabs into the pause, where a third punch would be countered.
# A robot lost to the boss is rebuilt looking left: a tap of Right turns it back once it has
# dropped in.
start=$(now_ms)
next=$(( start + 500 ))
face_at=0
white=""
while [ $(( $(now_ms) - start )) -lt 150000 ]; do
  [ "$(now_ms)" -gt $(( next + 100 )) ] && next=$(now_ms)
  sleep_until "$next"
  hold z 0.1
  sleep_until $(( next + 250 ))
  hold z 0.1
  if [ "$face_at" -gt 0 ] && [ "$(now_ms)" -ge "$face_at" ]; then
    sleep_until $(( next + 550 ))
    hold Right 0.04
    face_at=0
  fi
  for look in 700 1050; do
    sleep_until $(( next + look ))
    b=$(glance)
    if above "$b" 0.9; then white=yes; break 2; fi
    above 0.03 "$b" && face_at=$(( $(now_ms) + 4000 ))
  done
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended during the fight"
  next=$(( next + 1250 ))
done
[ -n "$white" ] || fail "the boss still stands after 150 s of the rhythm"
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
