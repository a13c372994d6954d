#!/usr/bin/env bash
# The autopilot from the command line, with no display at all: it plays headless in virtual
# time, wins, says so with its simulated time, robots and wall time, and exits with 0; numbers
# out of range are refused like any other bad command line.
set -u
out=$(timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY "$1" --autopilot --seed 2 --step 33 --start-room monolith 2>&1)
status=$?
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status: $out"; exit 1; }
for line in "seed 2, steps of 33 ms: the game is won" "simulated time:" "robots used: 1" "wall time:"; do
  printf '%s\n' "$out" | grep -qF -- "$line" || { echo "FAIL: no \"$line\" in: $out"; exit 1; }
done
out=$(timeout 20 env -u DISPLAY "$1" --autopilot --step 0 2>&1)
status=$?
[ "$status" -eq 2 ] || { echo "FAIL: --step 0 gave exit status $status: $out"; exit 1; }
echo "ok"
