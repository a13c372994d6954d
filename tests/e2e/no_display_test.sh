#!/usr/bin/env bash
# Without a reachable display the game says so in one line and exits non-zero, without
# crashing, and never runs on invisibly through one of SDL's drawing-nowhere drivers.
set -u
check() {
  local what=$1
  shift
  local log
  log=$(mktemp)
  # Without XDG_RUNTIME_DIR, Wayland's client library would complain on its own when SDL looks
  # for a compositor: the game's line must be the only one all the same.
  timeout 20 env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR SDL_AUDIODRIVER=dummy "$@" >"$log" 2>&1
  status=$?
  out=$(cat "$log")
  rm -f "$log"
  [ "$status" -ne 124 ] || { echo "FAIL ($what): still running after 20 s"; exit 1; }
  [ "$status" -ne 0 ] || { echo "FAIL ($what): exit status 0 without a display"; exit 1; }
  [ "$status" -eq 3 ] || { echo "FAIL ($what): exit status $status, expected 3"; exit 1; }
  [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || { echo "FAIL ($what): expected one line, got: $out"; exit 1; }
  printf '%s\n' "$out" | grep -qi "window" || { echo "FAIL ($what): the message does not say what failed: $out"; exit 1; }
}
check "no DISPLAY" env -u DISPLAY "$1"
check "unreachable display" env DISPLAY=:987 "$1"
echo "ok"
