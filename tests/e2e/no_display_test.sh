#!/usr/bin/env bash
# Without a display the game says so in one line and exits non-zero, without crashing.
set -u
out=$(env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$1" 2>&1)
status=$?
[ "$status" -ne 0 ] || { echo "FAIL: exit status 0 without a display"; exit 1; }
[ "$status" -lt 128 ] || { echo "FAIL: crashed with status $status"; exit 1; }
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || { echo "FAIL: expected one line, got: $out"; exit 1; }
printf '%s\n' "$out" | grep -qi "window" || { echo "FAIL: the message does not say what failed: $out"; exit 1; }
echo "ok"
