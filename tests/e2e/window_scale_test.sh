#!/usr/bin/env bash
# The window at any size: the title picture is scaled so every art pixel (400 x 300 of them) is
# a square of whole screen pixels, as large as fits, centred, with black around it.
set -u
XVFB_SCREEN=1920x1080x24
source "$(dirname "$0")/xvfb_display.sh"
export XDG_CONFIG_HOME="$WORK/config"  # never the player's own settings
start_x || exit 1
start_game_with_window "$1" >"$WORK/window" || fail "no window"
win=$(cat "$WORK/window")
sleep 1.5

# Checks snapshot $1 (of an area $2 x $3): the picture fills the centred rectangle of the
# largest whole scale, each art pixel a uniform square, nothing but black around it, and the
# art the same as at the start. Leaves the art, one pixel per art pixel, in $WORK/$1.art.png.
check_picture() {
  local name=$1 w=$2 h=$3
  local s=$(( w / 400 < h / 300 ? w / 400 : h / 300 ))
  local pw=$(( 400 * s )) ph=$(( 300 * s ))
  local x=$(( (w - pw) / 2 )) y=$(( (h - ph) / 2 ))
  local shot="$WORK/$name.png"
  [ "$(identify -format '%wx%h' "$shot")" = "${w}x${h}" ] || fail "$name: the snapshot is $(identify -format %wx%h "$shot"), not ${w}x${h}"
  convert "$shot" -crop "${pw}x${ph}+${x}+${y}" +repage "$WORK/$name.crop.png"
  # Picking one pixel per square and averaging each square agree only if every square is uniform.
  convert "$WORK/$name.crop.png" -sample 400x300\! "$WORK/$name.art.png"
  convert "$WORK/$name.crop.png" -scale 400x300\! "$WORK/$name.mean.png"
  local blurred
  blurred=$(compare -metric AE "$WORK/$name.art.png" "$WORK/$name.mean.png" null: 2>&1)
  [ "${blurred%% *}" = "0" ] || fail "$name: art pixels are not crisp ${s}x${s} squares ($blurred differ)"
  local outside
  outside=$(convert "$shot" -fill black -draw "rectangle $x,$y $((x + pw - 1)),$((y + ph - 1))" -format '%[fx:maxima]' info:)
  [ "$outside" = "0" ] || fail "$name: something other than black around the picture"
  if [ -f "$WORK/first.art.png" ]; then
    local changed
    changed=$(compare -metric AE "$WORK/first.art.png" "$WORK/$name.art.png" null: 2>&1)
    [ "${changed%% *}" = "0" ] || fail "$name: the picture is not the one shown at 800 x 600 ($changed pixels differ)"
  fi
  echo "$name: ${w}x${h}, scale $s at $x,$y: crisp and centred"
}

shot_window() { import -window "$win" "$WORK/$1.png" 2>/dev/null; }

shot_window first
[ "$(window_size "$win")" = "800x600" ] || fail "the window does not open at 800 x 600"
check_picture first 800 600

xdotool windowmove "$win" 0 0  # so that the larger sizes stay on the screen, whole
for size in "1200 900" "1280 720" "900 1000" "1000 700"; do
  set -- $size
  xdotool windowsize "$win" "$1" "$2"
  sleep 1
  [ "$(window_size "$win")" = "$1x$2" ] || fail "the window was not resized to $1x$2"
  shot_window "window_$1x$2"
  check_picture "window_$1x$2" "$1" "$2"
done

kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"
"$XCLOSE" Quendravox
wait_for_exit || fail "the game did not exit after the close request"
[ "$EXIT_STATUS" = "0" ] || fail "exit status $EXIT_STATUS"
echo "ok"
