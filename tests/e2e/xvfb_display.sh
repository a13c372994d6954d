# Shared by the end-to-end tests: a private X server and helpers to watch the game's window.
# Usage: source it, then `start_x`, `start_game <binary> [options]`, ...; `finish` on exit.

XCLOSE=${XCLOSE:?set XCLOSE to the xclose helper}
WORK=$(mktemp -d)
X_WORK=$WORK
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/x_display.sh"
export XDG_CONFIG_HOME="$WORK/config"  # the game reads and writes its settings here, never the player's own
GAME_PID=""

start_game() {  # the binary, then its options
  SDL_AUDIODRIVER=dummy "$@" >"$WORK/game.out" 2>"$WORK/game.err" &
  GAME_PID=$!
  GAME_STARTED_MS=$(now_ms)
}

# Waits up to $1 seconds for the command after it to succeed, trying again every tenth of a
# second. Gives up at once, false, if the game has exited meanwhile.
wait_until() {
  local deadline=$(( $(now_ms) + $1 * 1000 ))
  shift
  until "$@"; do
    kill -0 "$GAME_PID" 2>/dev/null || return 1
    [ "$(now_ms)" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# Waits up to 60 s (a loaded machine starts slowly) for the game's window to be on the screen;
# prints its id. Fails at once if the game has exited.
wait_for_window() { game_window "$GAME_PID" 60 || { cat "$WORK/game.err" >&2; return 1; }; }

# Starts the game and waits for its window. Right after Xvfb starts, SDL now and then fails to
# reach it and the game (correctly) exits saying it has no window; a fresh start then succeeds.
start_game_with_window() {
  for attempt in 1 2 3; do
    start_game "$@"
    wait_for_window && return 0
    kill "$GAME_PID" 2>/dev/null
    wait "$GAME_PID" 2>/dev/null
    echo "attempt $attempt: no window, starting again" >&2
    sleep 0.5
  done
  return 1
}

window_size() { xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }
has_size() { [ "$(window_size "$1")" = "$2" ]; }

# Number of distinct colours in the window right now.
window_colours() {
  import -window "$1" "$WORK/shot.png" 2>/dev/null
  convert "$WORK/shot.png" -format '%k' info:
}

# Saves what the window shows now as $WORK/<name>.png.
snapshot() { import -window "$1" "$WORK/$2.png" 2>/dev/null; }

# The share (0 to 1) of snapshot $1 in the systems check's panel colour, which no other screen
# before play has.
systems_check_share() {
  convert "$WORK/$1.png" -fill black +opaque '#121220' -fill white -opaque '#121220' -format '%[fx:mean]' info:
}
systems_check_shown() { snapshot "$1" systems && awk -v s="$(systems_check_share systems)" 'BEGIN { exit !(s > 0.2) }'; }

# The title is up, drawn in full: far more colours than a blank or half-cleared window has.
title_drawn() { [ "$(window_colours "$1")" -ge 16 ]; }

# True when two snapshots differ in more than a handful of pixels.
snapshots_differ() {
  local changed
  changed=$(compare -metric AE "$WORK/$1.png" "$WORK/$2.png" null: 2>&1 >/dev/null | cut -d' ' -f1)
  [ "${changed%.*}" -gt 100 ]
}

# Waits up to $4 seconds (10 unless given) for window $1 to show something other than snapshot
# $2; its picture is then snapshot $3.
wait_for_change() { wait_until "${4:-10}" changed_from "$1" "$2" "$3"; }
changed_from() { snapshot "$1" "$3" && snapshots_differ "$2" "$3"; }

key() { xdotool key --window "$1" "$2"; sleep 0.4; }

# Waits up to $1 seconds (default 10) for the game to exit and sets EXIT_STATUS. tail follows
# the game's process every 10 ms without a fork each time, so that the moment this returns is
# the moment the game ended, however busy the machine. Must run in the shell that started the
# game (not in a $(...) subshell), or its status cannot be collected.
wait_for_exit() {
  if ! timeout "${1:-10}" tail --pid="$GAME_PID" -s 0.01 -f /dev/null; then
    echo "the game did not exit" >&2
    return 1
  fi
  wait "$GAME_PID"
  EXIT_STATUS=$?
  GAME_PID=""
}

# Ends a game that would not end by itself; SIGKILL, as a hung game may ignore anything else.
kill_game() {
  [ -n "$GAME_PID" ] || return 0
  kill -KILL "$GAME_PID" 2>/dev/null
  wait "$GAME_PID" 2>/dev/null
  GAME_PID=""
}

# From the title through the intro text and the systems check into play. Each screen wants a
# key only once it is up; the round is sent twice so that a key that came too early is made
# up for, and in play the extra keys only punch, jump and block.
into_play() {
  for k in z s x z s x; do xdotool key --window "$1" "$k"; sleep 0.12; done
}

fail() { echo "FAIL: $*" >&2; exit 1; }

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

finish() {
  [ -n "$GAME_PID" ] && kill -KILL "$GAME_PID" 2>/dev/null
  stop_window_manager
  stop_x TERM
  rm -rf "$WORK"
}
trap finish EXIT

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

# Snapshot $2 of window $1 passes check_picture at $3 x $4 (quietly, and without ending the test).
shows_picture() { snapshot "$1" "$2" && (check_picture "$2" "$3" "$4") >/dev/null 2>&1; }

# Waits up to 10 s for window $1 to show the picture check_picture wants (a window just resized
# is drawn again a moment later), then checks the last snapshot once more, saying what is wrong.
wait_for_picture() {  # window, name, width, height
  wait_until 10 shows_picture "$@"
  check_picture "$2" "$3" "$4"
}
