#!/usr/bin/env bash
# On a machine without a sound card the game says so in one line of its own and plays on: the
# sound library's own complaints, at every try to find a card again, stay off the terminal.
set -u
source "$(dirname "$0")/xvfb_display.sh"
start_x || exit 1
# ALSA asked for a card that no machine has: the same dozens of lines as on one with none.
start_game() {
  env -u XDG_RUNTIME_DIR -u WAYLAND_DISPLAY SDL_AUDIODRIVER=alsa AUDIODEV=hw:99 \
    "$@" >"$WORK/game.out" 2>"$WORK/game.err" &
  GAME_PID=$!
}
start_game_with_window "$1" >"$WORK/window" || fail "no window"
win=$(cat "$WORK/window")

sleep 1
into_play "$win"
sleep 0.5
snapshot "$win" before
xdotool keydown --window "$win" Right; sleep 1.5; xdotool keyup --window "$win" Right
snapshot "$win" after
snapshots_differ before after || fail "the robot did not walk: the game is not playing"
# The game keeps looking for a card, at longer and longer pauses: let it look a few times.
sleep 5
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended by itself"
key "$win" Escape
wait_for_exit || fail "the game did not exit on Escape"
[ "$EXIT_STATUS" = "0" ] || fail "exit status $EXIT_STATUS"
expected="Quendravox: no sound device: playing without sound"
[ "$(cat "$WORK/game.err")" = "$expected" ] || fail "the standard error is not just '$expected': $(head -c 2000 "$WORK/game.err")"
[ ! -s "$WORK/game.out" ] || fail "the standard output is not empty: $(head -c 2000 "$WORK/game.out")"
echo "ok"
