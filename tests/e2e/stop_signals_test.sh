#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP end the game with status 0 within 1 s, on the title and in play;
# also while the X server is frozen and answers nothing, which can hold the game inside a
# call to the display.
set -u
source "$(dirname "$0")/xvfb_display.sh"
GAME=$1

start_and_reach() {  # phase
  start_game_with_window "$GAME" >"$WORK/window" || fail "$1: no window"
  local win
  win=$(cat "$WORK/window")
  if [ "$1" = play ]; then into_play "$win"; else sleep 0.3; fi
  kill -0 "$GAME_PID" 2>/dev/null || fail "$1: the game ended before the signal"
}

signal_game() {  # signal, description; the game must end with status 0 within 1 s
  local sent_at took
  sent_at=$(now_ms)
  kill -"$1" "$GAME_PID"
  if ! wait_for_exit 1; then
    kill_game
    fail "$2: still running 1 s after the signal"
  fi
  took=$(( $(now_ms) - sent_at ))
  [ "$took" -le 1000 ] || fail "$2: took $took ms to exit"
  [ "$EXIT_STATUS" = 0 ] || fail "$2: exit status $EXIT_STATUS, expected 0; stderr: $(cat "$WORK/game.err")"
  echo "$2: status 0 after $took ms"
}

start_x || exit 1
for signal in TERM INT HUP; do
  for phase in title play; do
    start_and_reach "$phase"
    signal_game "$signal" "SIG$signal on the $phase screen"
  done
done

for phase in title play; do
  start_and_reach "$phase"
  kill -STOP "$X_PID"
  sleep 0.3  # long enough for the game to be waiting on the frozen server
  signal_game TERM "SIGTERM on the $phase screen with the X server frozen"
  kill -CONT "$X_PID"
done
echo "ok"
