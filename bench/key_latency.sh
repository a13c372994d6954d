#!/usr/bin/env bash
# The time from a key pressed in play to the present of the first frame drawn after the game
# took it in: the game is started on the display in $DISPLAY, pressed through the title, the
# intro and the systems check, and then bench/key_sender presses X (block) at uneven moments;
# the game's timing log says when the frame after each press went out.
#
# usage: bench/key_latency.sh BUILD-DIR OUT-FILE [GAME-OPTION]...
#   writes "key_latency_ms MS" lines into OUT-FILE, one a press, and the game's timing log after
set -euo pipefail
build=$1 out=$2
shift 2
presses=${BENCH_KEY_PRESSES:-40}
work=$(mktemp -d)
X_WORK=$work  # on the display in $DISPLAY: only the window is looked for
source "$(dirname "$0")/../tools/x_display.sh"
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy "$build/quendravox" --timing-log "$work/log" "$@" \
  >/dev/null 2>&1 &
pid=$!
win=$(game_window "$pid" 30) || { echo "key_latency: no window" >&2; exit 1; }
sleep 1
for key in z s x; do xdotool key --window "$win" "$key"; sleep 0.7; done
sleep 1
"$build/bench/key_sender" "$win" "$presses" x >"$work/sent"
sleep 0.5
kill -TERM "$pid"
wait "$pid" || true
pid=""
# The last presses sent are those of the sender; each is matched with the first frame after it.
awk '$1 == "key_shown_ns" {print $2}' "$work/log" | sort -n >"$work/shown"
awk 'NR == FNR {shown[n++] = $1; next}
     {while (i < n && shown[i] < $1) i++; if (i < n) printf "key_latency_ms %.3f\n", (shown[i] - $1) / 1e6}' \
  "$work/shown" "$work/sent" >"$out"
grep -v '^key_shown_ns' "$work/log" >>"$out"
