#!/usr/bin/env bash
# A command line the game does not understand: one line saying what is wrong, exit status 2,
# and no attempt at a window (without a display that would end in another status).
set -u
check() {
  local what=$1 expect=$2
  shift 2
  local log
  log=$(mktemp)
  timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy "$@" >"$log" 2>&1
  status=$?
  out=$(cat "$log")
  rm -f "$log"
  [ "$status" -eq 2 ] || { echo "FAIL ($what): exit status $status, expected 2: $out"; exit 1; }
  [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || { echo "FAIL ($what): expected one line, got: $out"; exit 1; }
  printf '%s\n' "$out" | grep -qF -- "$expect" || { echo "FAIL ($what): the line does not name $expect: $out"; exit 1; }
}
check "unknown room" '"moon"' "$1" --start-room moon
check "missing room" "--start-room" "$1" --start-room
check "unknown option" '"--fullscreen"' "$1" --fullscreen
echo "ok"
