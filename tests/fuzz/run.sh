#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for the given number of seconds.
#   tests/fuzz/run.sh BUILD_DIR SECONDS
# Each target starts from a corpus seeded with the game's own files (for the replay reader, the
# recordings under tests/replays/); inputs that once broke a loader live in
# tests/fuzz/regressions/<target>/ and are replayed first. A finding is written to
# BUILD_DIR/artifacts/ and fails the run.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(realpath -m "${1:-build-fuzz}")"
seconds="${2:-30}"

cmake -S "$root/tests/fuzz" -B "$build" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null

seed() {  # target, then find(1) arguments selecting its seeds under data/
  local target="$1"; shift
  mkdir -p "$build/corpus/$target"
  find "$root/data" "$@" -exec cp -n {} "$build/corpus/$target/" \;
}
seed png -name '*.png'
seed ogg -name '*.ogg' -size -64k   # the music is too long to decode thousands of times a second
mkdir -p "$build/corpus/replay"
cp -n "$root"/tests/replays/*.qvr "$build/corpus/replay/"

mkdir -p "$build/artifacts"
for target in png ogg replay; do
  regressions="$root/tests/fuzz/regressions/$target"
  if compgen -G "$regressions/*" >/dev/null; then
    echo "== $target: known inputs"
    "$build/${target}_fuzz" "$regressions"/* 2>&1 | tail -n 1
  fi
  echo "== $target: ${seconds} s"
  log="$build/$target.log"
  status=0
  "$build/${target}_fuzz" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" "$build/corpus/$target" >"$log" 2>&1 ||
    status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$log"
    echo "fuzz target $target found a fault (status $status); input in $build/artifacts/"
    exit 1
  fi
done
