#!/usr/bin/env bash
# Usage: tests/soak/run.sh BUILD_DIR HOURS [SEEDS]
# Plays HOURS hours of random play with BUILD_DIR/quendravox_soak, shared out over SEEDS seeds
# (8 by default), two at a time, and sums up: hours played, the time it took, every finding.
# Recordings of games with findings (or that crashed) are kept in BUILD_DIR/soak-replays/.
set -uo pipefail

build=${1:?build directory}
hours=${2:?hours of play}
seeds=${3:-8}
soak="$build/quendravox_soak"
replays="$build/soak-replays"
logs="$build/soak-logs"
[ -x "$soak" ] || { echo "soak: $soak is not built" >&2; exit 2; }
rm -rf "$replays" "$logs"
mkdir -p "$replays" "$logs"

minutes=$(awk -v h="$hours" -v n="$seeds" 'BEGIN { printf "%.3f", h * 60 / n }')
echo "soak: $hours h of random play: $seeds seeds of $minutes min each, two at a time"
start=$(date +%s)

status=0
pids=()
for ((i = 1; i <= seeds; i++)); do
    seed=$((i * 7919))
    nice -n 10 "$soak" --seed "$seed" --minutes "$minutes" --replays "$replays" >"$logs/$seed.log" 2>&1 &
    pids+=($!)
    if (( ${#pids[@]} == 2 )); then
        wait "${pids[0]}" || status=1
        pids=("${pids[1]}")
    fi
done
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
end=$(date +%s)

cat "$logs"/*.log
played=$(cat "$logs"/*.log | awk '/min of play/ { for (i = 1; i <= NF; i++) if ($(i + 1) == "min") m += $i } END { printf "%.2f", m / 60 }')
findings=$(cat "$logs"/*.log | grep -c 'FINDING' || true)
leftover=$(ls "$replays" | wc -l)
echo "soak: $played h of play in $((end - start)) s of real time, $findings finding(s)"
if (( leftover > 0 )); then
    echo "soak: recordings kept (replay with: build/quendravox --replay FILE --headless):"
    ls "$replays" | sed "s|^|  $replays/|"
fi
exit $status
