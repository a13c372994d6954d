# Tells which room the game shows from a screenshot: the room whose picture (data/Gfx/Rooms,
# those one screen wide) is nearest the screen's art, pixel by pixel. The robot, the enemies and
# the foreground cover only a small part of the room.

ROOMS_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../data/Gfx/Rooms" && pwd)

# Prints the name of the room picture nearest the screenshot $1 (of the whole window, whose
# picture fills it) and its distance, from 0 (the same) to 1.
nearest_room() {
  local shot=$1 art="${1%.png}.art.png" room_art="${1%.png}.room.png" best="" best_error="" room error
  convert "$shot" -sample '400x300!' -alpha off "$art"
  for room in "$ROOMS_DIR"/*.png; do
    case "$room" in *Foreground*) continue ;; esac
    [ "$(identify -format '%wx%h' "$room")" = "400x300" ] || continue
    convert "$room" -alpha off "$room_art"
    error=$(compare -metric RMSE "$art" "$room_art" null: 2>&1 | sed 's/.*(\(.*\)).*/\1/')
    if [ -z "$best" ] || awk -v a="$error" -v b="$best_error" 'BEGIN { exit !(a < b) }'; then
      best=$(basename "$room" .png)
      best_error=$error
    fi
  done
  echo "$best $best_error"
}
