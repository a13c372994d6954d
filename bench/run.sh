#!/usr/bin/env bash
# Measures the real game against the bare SDL2 baseline (bench/bare_sdl_baseline.cpp) on an
# Xvfb display of its own, in interleaved runs (baseline, game, baseline, game, ...), once with
# the renderer the game picks by itself and once with SDL_RENDER_DRIVER=opengl for both. Each
# figure is a ratio taken run by run; the median and the range (min-max) over the runs are
# printed with the target. Both draw at most 500 frames a second, so besides the frame rates
# the mean time a frame takes to draw (clear, draw calls and present) shows how much room is
# left below that ceiling. The title's first frame is timed in runs of its own, many more of
# them, since most of that time is the window system's start-up, which varies a lot from one
# start to the next. Every run starts after a pause, on a display and a machine no longer busy
# with the end of the run before. These runs play unpaced on both sides (the game with
# --unpaced), at most 500 frames a second. Then runs paced to a 60 Hz display on both sides,
# for the share of a core play takes and the CPU time of each frame presented (process CPU time,
# from getrusage, so the figures hold on a busy machine), and how evenly the frames go out; the
# time from a key pressed in play to the frame that shows it (bench/key_latency.sh); the share of
# a core of the still screens, the pause and a minimised window (bench/rest_cpu.sh). Then the
# headless figures of bench/game_bench.cpp, against real time and in absolute ms.
#
# usage: bench/run.sh [BUILD-DIR]
#   BENCH_RUNS           runs of each kind (5 unless given; at least 5 make a median)
#   BENCH_TITLE_RUNS     runs of each kind timing the title alone (15 unless given)
#   BENCH_SETTLE_SECONDS the pause before each run (1 unless given)
#   BENCH_PLAY_SECONDS   seconds of play in each run (10 unless given)
#   BENCH_MEMORY_SECONDS seconds of play in the one run that finds the game's peak memory, on
#                        its own renderer choice (300 unless given; 0 leaves it out)
#   BENCH_SIM_MINUTES    simulated minutes of the headless autopilot game (10 unless given)
#   BENCH_KEY_PRESSES    keys pressed in each run timing key to frame (40 unless given)
set -euo pipefail
build=${1:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${BENCH_RUNS:-5}
title_runs=${BENCH_TITLE_RUNS:-15}
settle=${BENCH_SETTLE_SECONDS:-1}
play=${BENCH_PLAY_SECONDS:-10}
memory_play=${BENCH_MEMORY_SECONDS:-300}
minutes=${BENCH_SIM_MINUTES:-10}
cmake --build "$build" --target quendravox game_bench bare_sdl_baseline timed_exec key_sender -j"$(nproc)" >/dev/null
game=$build/quendravox
baseline=$build/bench/bare_sdl_baseline
launch=$build/bench/timed_exec

work=$(mktemp -d)
X_WORK=$work
source "$root/tools/x_display.sh"
cleanup() {
  stop_x TERM
  rm -rf "$work"
}
trap cleanup EXIT

start_x || { echo "bench: no X server" >&2; exit 1; }
export SDL_AUDIODRIVER=dummy  # both open the audio device; no sound card here

value() { awk -v k="$2" '$1 == k {print $2}' "$1"; }

# The game: the autopilot presses through the title and the intro (13.5 s), then plays in the
# Drillpod, and on, game after game (a game takes about two minutes); after the seconds of play
# asked for it is stopped as a window manager would (SIGTERM).
game_pacing=--unpaced
run_game() {  # out-file play-seconds [env...]
  local out=$1 seconds=$2; shift 2
  sleep "$settle"
  env "$@" "$launch" "$game" --demo --loop --window-scale 2 $game_pacing --timing-log "$out" >/dev/null 2>&1 &
  local pid=$!
  sleep "$(awk -v p="$seconds" 'BEGIN {print 14 + p}')"
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid" || true
}

baseline_pacing=""
run_baseline() {  # out-file [env...]
  local out=$1; shift
  sleep "$settle"
  env "$@" "$launch" "$baseline" "$root/data" "$play" $baseline_pacing >"$out"
}

# The game as a player starts it, waiting on its title; stopped once the title is long out.
run_game_title() {  # out-file [env...]
  local out=$1; shift
  sleep "$settle"
  env "$@" "$launch" "$game" --window-scale 2 --timing-log "$out" >/dev/null 2>&1 &
  local pid=$!
  # A busy machine may take more than the usual second to show the window.
  game_window "$pid" 30 >/dev/null || true
  sleep 2
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid" || true
}

run_baseline_title() {  # out-file [env...]
  local out=$1; shift
  sleep "$settle"
  env "$@" "$launch" "$baseline" "$root/data" 0 >"$out"
}

ratios=$work/ratios  # lines: figure ratio
: >"$ratios"
for renderer in default opengl; do
  envs=()
  [ "$renderer" = opengl ] && envs=(SDL_RENDER_DRIVER=opengl)
  for i in $(seq "$runs"); do
    b=$work/base-$renderer-$i g=$work/game-$renderer-$i
    run_baseline "$b" "${envs[@]}"
    run_game "$g" "$play" "${envs[@]}"
    for k in play_fps play_frame_draw_ms peak_memory_mb; do
      [ -n "$(value "$g" $k)" ] || { echo "bench: the game wrote no $k in run $i ($renderer)" >&2; exit 1; }
    done
    echo "fps_$renderer $(awk -v g="$(value "$g" play_fps)" -v b="$(value "$b" play_fps)" 'BEGIN {print g / b}')" >>"$ratios"
    echo "draw_$renderer $(awk -v g="$(value "$g" play_frame_draw_ms)" -v b="$(value "$b" play_frame_draw_ms)" 'BEGIN {print g / b}')" >>"$ratios"
    echo "memory_$renderer $(value "$g" peak_memory_mb)" >>"$ratios"
    echo "game_fps_$renderer $(value "$g" play_fps)" >>"$ratios"
    echo "base_fps_$renderer $(value "$b" play_fps)" >>"$ratios"
    echo "game_draw_ms_$renderer $(value "$g" play_frame_draw_ms)" >>"$ratios"
    echo "base_draw_ms_$renderer $(value "$b" play_frame_draw_ms)" >>"$ratios"
    echo "base_memory_$renderer $(value "$b" peak_memory_mb)" >>"$ratios"
  done
  for i in $(seq "$title_runs"); do
    b=$work/title-base-$renderer-$i g=$work/title-game-$renderer-$i
    run_baseline_title "$b" "${envs[@]}"
    run_game_title "$g" "${envs[@]}"
    [ -n "$(value "$g" title_ms)" ] || { echo "bench: the game wrote no title_ms in title run $i ($renderer)" >&2; exit 1; }
    echo "title_$renderer $(awk -v g="$(value "$g" title_ms)" -v b="$(value "$b" title_ms)" 'BEGIN {print g / b}')" >>"$ratios"
    echo "game_title_$renderer $(value "$g" title_ms)" >>"$ratios"
    echo "base_title_$renderer $(value "$b" title_ms)" >>"$ratios"
  done
done

# Paced to the display on both sides, the game as a player runs it.
game_pacing="" baseline_pacing=paced
for i in $(seq "$runs"); do
  b=$work/paced-base-$i g=$work/paced-game-$i
  run_baseline "$b"
  run_game "$g" "$play"
  for k in play_fps play_cpu_percent play_cpu_ms_per_frame present_gap_sd_ms; do
    [ -n "$(value "$g" $k)" ] || { echo "bench: the game wrote no $k in paced run $i" >&2; exit 1; }
    echo "paced_game_$k $(value "$g" $k)" >>"$ratios"
    echo "paced_base_$k $(value "$b" $k)" >>"$ratios"
  done
  echo "paced_cpu_frame $(awk -v g="$(value "$g" play_cpu_ms_per_frame)" -v b="$(value "$b" play_cpu_ms_per_frame)" 'BEGIN {print g / b}')" >>"$ratios"
done
game_pacing=--unpaced baseline_pacing=""
for i in $(seq "$runs"); do
  for k in play_cpu_percent play_cpu_ms_per_frame; do
    echo "unpaced_game_$k $(value "$work/game-default-$i" $k)" >>"$ratios"
    echo "unpaced_base_$k $(value "$work/base-default-$i" $k)" >>"$ratios"
  done
done

# Key to frame, paced and unpaced, and the still screens.
for i in $(seq "$runs"); do
  sleep "$settle"
  "$root/bench/key_latency.sh" "$build" "$work/keys-paced-$i"
  sleep "$settle"
  "$root/bench/key_latency.sh" "$build" "$work/keys-unpaced-$i" --unpaced
done
cat "$work"/keys-paced-* | awk '$1 == "key_latency_ms" {print "key_ms_paced", $2}' >>"$ratios"
cat "$work"/keys-unpaced-* | awk '$1 == "key_latency_ms" {print "key_ms_unpaced", $2}' >>"$ratios"
for i in $(seq "$runs"); do
  sleep "$settle"
  "$root/bench/rest_cpu.sh" "$game" 5 >>"$ratios"
done

if [ "$memory_play" != 0 ]; then
  game_pacing=""
  run_game "$work/memory" "$memory_play"
  long=$(value "$work/memory" play_seconds)
  [ -n "$long" ] && awk -v s="$long" -v w="$memory_play" 'BEGIN {exit !(s >= 0.98 * w)}' ||
    { echo "bench: the long run played ${long:-no} s, not $memory_play" >&2; exit 1; }
  long=$(awk -v s="$long" 'BEGIN {printf "%.0f", s}')
  echo "memory_long $(value "$work/memory" peak_memory_mb)" >>"$ratios"
fi

for i in $(seq "$runs"); do
  "$build/bench/game_bench" "$minutes" >"$work/headless-$i"
  for k in headless_x_realtime headless_frame_ms headless_sim_s; do echo "$k $(value "$work/headless-$i" $k)" >>"$ratios"; done
done

# "median (min-max)" of one figure over the runs.
summary() {
  awk -v k="$1" '$1 == k {print $2}' "$ratios" | sort -g |
    awk '{v[NR] = $1} END {m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
                           printf "%.2f (%.2f-%.2f, %d runs)", m, v[1], v[NR], NR}'
}
median() { awk -v k="$1" '$1 == k {print $2}' "$ratios" | sort -g | awk '{v[NR] = $1} END {print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
verdict() { awk -v v="$1" -v t="$3" -v op="$2" 'BEGIN {ok = op == ">=" ? v >= t : v <= t; print ok ? "met" : "NOT met"}'; }
line() {  # figure title op target
  printf '%-58s %-32s target %s %s: %s\n' "$2" "$(summary "$1")" "$3" "$4" "$(verdict "$(median "$1")" "$3" "$4")"
}

echo "Quendravox bench: $runs interleaved runs, $play s of play each, and $title_runs of the title alone, on Xvfb $DISPLAY"
echo "median (min-max) of each figure; ratios are game / bare SDL2 baseline, taken run by run"
echo
line fps_default "drawn fps in play, own renderer choice, game/baseline" ">=" 0.9
line fps_opengl "drawn fps in play, SDL_RENDER_DRIVER=opengl, game/baseline" ">=" 0.9
line draw_default "time to draw a frame in play, own choice, game/baseline" "<=" 1.11
line draw_opengl "time to draw a frame in play, opengl, game/baseline" "<=" 1.11
line title_default "title's first frame, game/baseline" "<=" 1.2
line title_opengl "title's first frame on opengl, game/baseline" "<=" 1.2
line memory_default "peak memory in $play s of play (MB)" "<=" 48
[ "$memory_play" != 0 ] && line memory_long "peak memory in $long s of play, one run (MB)" "<=" 48
echo
echo "paced to a 60 Hz display (the game as a player runs it; the baseline sleeping to each 1/60 s):"
line paced_game_play_fps "drawn fps in play, paced" ">=" 55
line paced_game_play_cpu_percent "% of a core in play, paced" "<=" 15
line paced_cpu_frame "CPU time per frame presented, paced, game/baseline" "<=" 1.1
line paced_game_present_gap_sd_ms "gaps between presents, standard deviation (ms)" "<=" 1
line key_ms_paced "key pressed to its frame presented, paced (ms, every press)" "<=" 18.7
for k in cpu_title cpu_intro_reveal cpu_intro_still cpu_systems_check cpu_pause cpu_minimised; do
  line "$k" "% of a core: ${k#cpu_}" "<=" 2
done
echo
line headless_x_realtime "headless autopilot game, 1 ms steps, x real time" ">=" 2000
line headless_frame_ms "headless frame: step + draw + present (ms)" "<=" 0.6
echo
echo "absolute figures, median (min-max):"
for k in game_fps_default base_fps_default game_fps_opengl base_fps_opengl game_draw_ms_default base_draw_ms_default \
         game_draw_ms_opengl base_draw_ms_opengl game_title_default base_title_default \
         game_title_opengl base_title_opengl base_memory_default memory_opengl headless_sim_s \
         paced_base_play_fps paced_base_play_cpu_percent paced_game_play_cpu_ms_per_frame \
         paced_base_play_cpu_ms_per_frame paced_base_present_gap_sd_ms unpaced_game_play_cpu_percent \
         unpaced_base_play_cpu_percent unpaced_game_play_cpu_ms_per_frame unpaced_base_play_cpu_ms_per_frame \
         key_ms_unpaced cpu_play_still; do
  printf '  %-36s %s\n' "$k" "$(summary "$k")"
done
echo "  load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
