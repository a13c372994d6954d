#!/usr/bin/env bash
# Runs the bare SDL2 baseline and the game's bench in the same Xvfb, each three times, and
# prints the median of every figure with the game's ratios to the baseline.
set -euo pipefail
build=${1:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
cmake --build "$build" --target game_bench bare_sdl_baseline -j"$(nproc)" >/dev/null
runs=3

run() { xvfb-run -a -s "-screen 0 1024x768x24" env SDL_AUDIODRIVER=dummy "$@"; }

# Median of each "name value" line over several runs of a command.
median_of_runs() {
  for _ in $(seq "$runs"); do run "$@"; done |
    sort -k1,1 -k2,2g |
    awk -v n="$runs" '{v[$1] = v[$1] " " $2; c[$1]++}
      END {for (k in v) {split(substr(v[k], 2), a, " "); print k, a[int((c[k] + 1) / 2)]}}' | sort
}

baseline=$(median_of_runs "$build/bench/bare_sdl_baseline" "$root/data")
# Without a graphics card the game draws with SDL's software renderer: measure the bare program
# that way too, so both sides of the ratio can draw the same way.
software=$(median_of_runs env SDL_RENDER_DRIVER=software "$build/bench/bare_sdl_baseline" "$root/data")
game=$(median_of_runs "$build/bench/game_bench")

value() { printf '%s\n' "$1" | awk -v k="$2" '$1 == k {print $2}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
printf 'medians of %d runs\n\nbaseline (default renderer):\n%s\n\nbaseline (software renderer):\n%s\n\ngame:\n%s\n\n' \
  "$runs" "$baseline" "$software" "$game"
echo "first frame: game / baseline = $(ratio "$(value "$game" first_frame_ms)" "$(value "$baseline" first_frame_ms)") (expected <= 1.2)"
echo "frames per second: game / baseline = $(ratio "$(value "$game" frames_per_second)" "$(value "$baseline" frames_per_second)"), game / software baseline = $(ratio "$(value "$game" frames_per_second)" "$(value "$software" frames_per_second)") (expected >= 0.9)"
echo "peak memory: $(value "$game" peak_memory_mb) MB (expected < 64)"
