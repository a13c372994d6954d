#!/usr/bin/env bash
# The X server stops under the running game, during start-up, on the title and in play: each
# time the game exits within 2 s with status 4 and its one line, and never hangs or spins. Ten
# runs on the title and in play, half with the server terminated and half with it killed
# outright, so that a fault striking one run in three cannot pass.
set -u
source "$(dirname "$0")/xvfb_display.sh"
GAME=$1
RUNS=10
LINE="Quendravox: lost the connection to the display"

run_once() {
  local phase=$1 run=$2 how
  how=$([ $((run % 2)) -eq 0 ] && echo TERM || echo KILL)
  local what="$phase, run $run, X server stopped by SIG$how"
  start_x || fail "$what: no X server"
  start_game_with_window "$GAME" >"$WORK/window" || fail "$what: no window"
  local win
  win=$(cat "$WORK/window")
  if [ "$phase" = play ]; then into_play "$win"; else sleep 0.3; fi
  kill -0 "$GAME_PID" 2>/dev/null || fail "$what: the game ended before the X server stopped"
  local stopped_at
  stopped_at=$(now_ms)
  stop_x "$how"
  if ! wait_for_exit 2; then
    kill_game
    fail "$what: still running 2 s after the X server stopped"
  fi
  local took=$(( $(now_ms) - stopped_at ))
  [ "$took" -le 2000 ] || fail "$what: took $took ms to exit"
  [ "$took" -le "$SLOWEST" ] || SLOWEST=$took
  [ "$EXIT_STATUS" = 4 ] || fail "$what: exit status $EXIT_STATUS, expected 4; stderr: $(cat "$WORK/game.err")"
  [ "$(cat "$WORK/game.err")" = "$LINE" ] || fail "$what: stderr is not the one line: $(cat "$WORK/game.err")"
}

# During start-up, before the window is up: the game has reached the display (4) or not yet (3).
# Wayland's client library complains on its own when SDL probes it; that line is not ours.
startup_run() {
  local delay=$1 what="start-up, X server killed ${1} s in"
  start_x || fail "$what: no X server"
  start_game "$GAME"
  sleep "$delay"
  stop_x KILL
  if ! wait_for_exit 2; then
    kill_game
    fail "$what: still running 2 s after the X server stopped"
  fi
  local out
  out=$(grep -v XDG_RUNTIME_DIR "$WORK/game.err")
  case "$EXIT_STATUS" in
    4) [ "$out" = "$LINE" ] || fail "$what: stderr is not the one line: $out" ;;
    3) [ "$out" = "Quendravox: cannot open a window (no display available?)" ] ||
         fail "$what: stderr is not the one line: $out" ;;
    *) fail "$what: exit status $EXIT_STATUS; stderr: $out" ;;
  esac
}
for delay in 0.02 0.05 0.1 0.2 0.3; do startup_run "$delay"; done
echo "start-up: 5 runs, each ended at once with its status"

for phase in title play; do
  SLOWEST=0
  for run in $(seq "$RUNS"); do run_once "$phase" "$run"; done
  echo "$phase: $RUNS runs, the slowest exit $SLOWEST ms after the X server was stopped"
done
echo "ok"
