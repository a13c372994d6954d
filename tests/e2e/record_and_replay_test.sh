#!/usr/bin/env bash
# A game played in the real window with --record replays exactly: headless as fast as it goes,
# and in the window in real time; Escape stops a replay someone is watching.
set -u
source "$(dirname "$0")/xvfb_display.sh"
game="$1"
start_x || exit 1

start_game_with_window "$game" --record "$WORK/game.qvr" >"$WORK/window" || fail "no window to record"
win=$(cat "$WORK/window")
key "$win" z          # title
key "$win" s          # intro text
key "$win" x          # systems check
xdotool keydown --window "$win" Right; sleep 1; xdotool keyup --window "$win" Right
key "$win" z
key "$win" z
key "$win" Escape
wait_for_exit 30 || fail "the recorded game did not exit on Escape"
[ "$EXIT_STATUS" = "0" ] || fail "recording: exit status $EXIT_STATUS"
head -n 1 "$WORK/game.qvr" | grep -qx "quendravox-replay 2" || fail "the recording has no header"
tail -n 1 "$WORK/game.qvr" | grep -q " end " || fail "the recording has no end line"
grep -q " down 39$" "$WORK/game.qvr" || fail "the recording lacks the press of Right"

out=$("$game" --replay "$WORK/game.qvr" --headless 2>&1)
status=$?
[ "$status" = "0" ] || fail "headless replay: exit status $status: $out"
echo "$out" | grep -q "agreed with the recording" || fail "headless replay said: $out"

start_game_with_window "$game" --replay "$WORK/game.qvr" >"$WORK/window" || fail "no window to replay in"
wait_for_exit 60 || fail "the replay in the window did not end"
[ "$EXIT_STATUS" = "0" ] || fail "replay in the window: exit status $EXIT_STATUS: $(cat "$WORK/game.err")"
grep -q "agreed with the recording" "$WORK/game.out" || fail "replay in the window said: $(cat "$WORK/game.out" "$WORK/game.err")"

start_game_with_window "$game" --replay "$WORK/game.qvr" >"$WORK/window" || fail "no window to replay in"
key "$(cat "$WORK/window")" Escape
wait_for_exit 30 || fail "Escape did not stop the replay"
[ "$EXIT_STATUS" = "0" ] || fail "stopped replay: exit status $EXIT_STATUS"
grep -q "stopped at step" "$WORK/game.out" || fail "the stopped replay said: $(cat "$WORK/game.out" "$WORK/game.err")"
echo "ok"
