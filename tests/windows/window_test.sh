#!/usr/bin/env bash
# The game in a real X window under Wine, as a player starts it: its settings come from
# %APPDATA%\Quendravox\settings (a window scale of 3 gives 1200 x 900), the title shows, key
# presses get through the title, the intro and the systems check into play in the Drillpod
# (told from the screen by the room's own picture), F11 writes the switch to fullscreen into the
# settings and back, each time over the file already there, and Escape ends the game with 0.
set -u
XVFB_SCREEN=1600x1200x24
export XCLOSE=${XCLOSE:-unused}  # no window is closed from outside here
source "$(dirname "$0")/../e2e/xvfb_display.sh"
source "$(dirname "$0")/wine.sh"
source "$(dirname "$0")/room_picture.sh"
trap 'finish; rm -rf "$WINE_TMP"' EXIT

start_x || exit 1
settings="$(settings_folder)/settings"
mkdir -p "$(dirname "$settings")"
printf 'window_scale = 3\r\n# mine\r\n' >"$settings"
start_game_with_window wine "$GAME" >"$WORK/window" || fail "no window"
win=$(cat "$WORK/window")

for _ in $(seq 100); do
  [ "$(window_size "$win")" = "1200x900" ] && break
  sleep 0.05
done
[ "$(window_size "$win")" = "1200x900" ] || fail "the window is $(window_size "$win"), not 1200x900 from the settings"
echo "window_scale = 3 in %APPDATA%\\Quendravox\\settings: a 1200 x 900 window"

# Wine draws through Direct3D on the X server's OpenGL, software-rendered on Xvfb: the first
# frame takes a few seconds to come.
colours=0
for _ in $(seq 40); do
  sleep 0.5
  snapshot "$win" title
  colours=$(convert "$WORK/title.png" -format '%k' info: 2>/dev/null || echo 0)
  [ "$colours" -ge 16 ] && break
done
[ "$colours" -ge 16 ] || fail "the title shows only $colours colours: a blank screen?"
xdotool windowfocus --sync "$win"  # no window manager gives it the keyboard
# Under Wine the game can take a while to answer a key on a busy machine: each key is pressed
# until the screen changes for the most part (the title's robot moving is not enough), a few
# twice at most, as a screen that is not up yet lets a key go by.
changed_much() {
  local changed total
  changed=$(compare -metric AE -fuzz 5% "$WORK/$1.png" "$WORK/$2.png" null: 2>&1 >/dev/null | cut -d' ' -f1)
  total=$(identify -format '%[fx:w*h]' "$WORK/$1.png")
  awk -v c="${changed%.*}" -v t="$total" 'BEGIN { exit !(c > t / 10) }'
}
next_screen() {  # the key, the screen before, the screen to come
  for _ in 1 2; do
    xdotool key "$1"
    for _ in $(seq 40); do
      sleep 0.25
      snapshot "$win" "$3"
      changed_much "$2" "$3" && return 0
    done
  done
  fail "$1 on the $2 screen did not lead to the $3 screen"
}
next_screen z title intro
next_screen s intro systems      # a typed character leaves the intro text
next_screen x systems play
sleep 1
snapshot "$win" play
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended in play: $(cat "$WORK/game.err")"
read -r room distance < <(nearest_room "$WORK/play.png")
[ "$room" = "imgDrillpod" ] || fail "play shows $room, not the Drillpod"
echo "in play: the screen is nearest the Drillpod's picture (distance $distance)"

wait_for_setting() {
  for _ in $(seq 200); do
    tr -d '\r' <"$settings" | grep -qx "$1" && return 0
    sleep 0.05
  done
  fail "no \"$1\" in the settings after F11: $(cat "$settings")"
}
xdotool key F11
wait_for_setting "fullscreen = yes"
xdotool key F11
wait_for_setting "fullscreen = no"
[ "$(tr -d '\r' <"$settings")" = "$(printf 'window_scale = 3\n# mine\nfullscreen = no')" ] ||
  fail "after F11 twice the settings read: $(cat "$settings")"
echo "F11 twice: fullscreen = yes, then no, over the file each time; the player's lines kept"

xdotool key Escape
wait_for_exit 20 || fail "the game did not exit on Escape"
[ "$EXIT_STATUS" = "0" ] || fail "exit status $EXIT_STATUS"
echo "ok"
