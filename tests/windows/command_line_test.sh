#!/usr/bin/env bash
# The program from a console under Wine: --version and --help answer there although it is a
# windowed program, a bad option ends with status 2, and the autopilot wins the whole game
# headless, as fast as natively in virtual time, with status 0.
set -u
source "$(dirname "$0")/wine.sh"
fail() { echo "FAIL: $*"; exit 1; }

version=$(basename "$(dirname "$GAME")" | sed -n 's/^quendravox-\(.*\)-windows-x64$/\1/p')
out=$(run_game --version 2>&1)
status=$?
[ "$status" -eq 0 ] || fail "--version: status $status: $out"
[ "$out" = "Quendravox $version" ] || fail "--version printed \"$out\", expected \"Quendravox $version\""

out=$(run_game --help 2>/dev/null)
status=$?
[ "$status" -eq 0 ] || fail "--help: status $status"
for option in --start-room --autopilot --demo --version; do
  printf '%s\n' "$out" | grep -qF -- "$option" || fail "--help does not mention $option: $out"
done

err=$(run_game --no-such-option 2>&1 >/dev/null)
status=$?
[ "$status" -eq 2 ] || fail "an unknown option: status $status, expected 2"
printf '%s\n' "$err" | head -n 1 | grep -qF -- "--no-such-option" || fail "an unknown option is not named: $err"

start=$(date +%s%N)
timeout 300 wine "$GAME" --autopilot --seed 1 --step 16 >"$WINE_TMP/autopilot" 2>&1
status=$?
took=$(( ($(date +%s%N) - start) / 1000000 ))
out=$(tr -d '\r' <"$WINE_TMP/autopilot")
[ "$status" -eq 0 ] || fail "the autopilot: status $status: $out"
printf '%s\n' "$out" | grep -qF "seed 1, steps of 16 ms: the game is won" || fail "the autopilot did not say it won: $out"
printf '%s\n' "$out" | sed 's/^/autopilot: /'
echo "autopilot under Wine: $took ms from start to exit"
echo "ok"
