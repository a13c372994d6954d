#!/usr/bin/env bash
# Runs the bare SDL2 baseline and the game's bench in the same Xvfb and prints both with ratios.
set -euo pipefail
build=${1:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
cmake --build "$build" --target game_bench bare_sdl_baseline -j"$(nproc)" >/dev/null
run() { xvfb-run -a -s "-screen 0 1024x768x24" env SDL_AUDIODRIVER=dummy "$@"; }
baseline=$(run "$build/bench/bare_sdl_baseline" "$root/data")
game=$(run "$build/bench/game_bench")
value() { printf '%s\n' "$1" | awk -v k="$2" '$1 == k {print $2}'; }
printf 'baseline:\n%s\n\ngame:\n%s\n\n' "$baseline" "$game"
awk -v g="$(value "$game" first_frame_ms)" -v b="$(value "$baseline" first_frame_ms)" \
  'BEGIN {printf "first frame: game / baseline = %.2f (expected <= 1.2)\n", g / b}'
awk -v g="$(value "$game" frames_per_second)" -v b="$(value "$baseline" frames_per_second)" \
  'BEGIN {printf "frames per second: game / baseline = %.2f (expected >= 0.9)\n", g / b}'
echo "peak memory: $(value "$game" peak_memory_mb) MB (expected < 64)"
