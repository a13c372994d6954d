#!/usr/bin/env bash
# How much of a core the game takes where nothing needs it to work hard: on the title, while the
# intro text is revealed and once it stands, on the systems check, in play standing still, in
# the pause, and minimised. Each figure is the process's own CPU time (user + system, from
# /proc, threads included) over a window of seconds, so it does not depend on how busy the rest
# of the machine is. A window manager (openbox) runs on the private Xvfb so that the window can
# be minimised.
#
# usage: bench/rest_cpu.sh GAME [SECONDS] [GAME-OPTION]...
#   prints "name percent-of-a-core" lines:
#     cpu_title cpu_intro_reveal cpu_intro_still cpu_systems_check cpu_play_still cpu_pause
#     cpu_minimised
set -euo pipefail
game=$1
seconds=${2:-5}
shift $(($# < 2 ? $# : 2))
work=$(mktemp -d)
X_WORK=$work
source "$(dirname "$0")/../tools/x_display.sh"
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  stop_window_manager
  stop_x TERM
  rm -rf "$work"
}
trap cleanup EXIT

start_x || { echo "rest_cpu: no X server" >&2; exit 1; }
export SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$work/config"
start_window_manager || exit 1

"$game" "$@" >/dev/null 2>"$work/game.err" &
pid=$!
win=$(game_window "$pid" 30) || { echo "rest_cpu: no window" >&2; cat "$work/game.err" >&2; exit 1; }

ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
# Percent of one core the game used over the next $seconds.
measure() {
  local before after
  before=$(ticks)
  sleep "$seconds"
  after=$(ticks)
  awk -v a="$after" -v b="$before" -v s="$seconds" -v hz="$(getconf CLK_TCK)" 'BEGIN {printf "%.2f", (a - b) / hz / s * 100}'
}
press() {
  xdotool windowactivate --sync "$win" 2>/dev/null || true
  xdotool key --window "$win" "$1"
  sleep 0.5
}

sleep 2
echo "cpu_title $(measure)"
press z
# The reveal slides on for 10 s: measured in its first seconds, and again once it stands.
reveal=$seconds
seconds=$(awk -v s="$seconds" 'BEGIN {print s < 8 ? s : 8}')
echo "cpu_intro_reveal $(measure)"
sleep "$(awk -v s="$seconds" 'BEGIN {print 10.5 - s}')"
seconds=$reveal
echo "cpu_intro_still $(measure)"
press s
echo "cpu_systems_check $(measure)"
press x
sleep 1
echo "cpu_play_still $(measure)"
press p
sleep 0.5
echo "cpu_pause $(measure)"
press p
sleep 0.5
xdotool windowminimize --sync "$win" 2>/dev/null || xdotool windowminimize "$win"
sleep 1
echo "cpu_minimised $(measure)"
