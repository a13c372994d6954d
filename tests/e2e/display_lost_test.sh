#!/usr/bin/env bash
# The X server stops under the running game, on the title and in play: each time the game
# exits within 2 s with status 4 and its one line, and never hangs or spins. Ten runs of each,
# half with the server terminated and half with it killed outright, so that a fault striking
# one run in three cannot pass.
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

for phase in title play; do
  SLOWEST=0
  for run in $(seq "$RUNS"); do run_once "$phase" "$run"; done
  echo "$phase: $RUNS runs, the slowest exit $SLOWEST ms after the X server was stopped"
done
echo "ok"
