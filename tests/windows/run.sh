#!/usr/bin/env bash
# Usage: tests/windows/run.sh BUILD_DIR
# Tests the Windows build in BUILD_DIR under Wine, as a player gets it: the zip is unpacked into
# a folder of its own and each tests/windows/*_test.sh is run against the quendravox.exe in it.
# The Wine prefix is made once and kept beside the cross-built libraries.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?the Windows build folder}" && pwd)
export QV_WINEPREFIX=${QV_WINEPREFIX:-${QUENDRAVOX_PORTS_CACHE:-$HOME/.cache/quendravox-ports}/windows-x64/wineprefix}
export WINEPREFIX=$QV_WINEPREFIX WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

zip=$(ls "$build"/quendravox-*-windows-x64.zip 2>/dev/null | head -n 1)
[ -n "$zip" ] || { echo "no quendravox-*-windows-x64.zip in $build" >&2; exit 1; }
unpacked=$(mktemp -d)
trap 'wineserver -k 2>/dev/null; rm -rf "$unpacked"' EXIT
unzip -q "$zip" -d "$unpacked" || { echo "cannot unpack $zip" >&2; exit 1; }
game=$(ls "$unpacked"/*/quendravox.exe 2>/dev/null | head -n 1)
[ -n "$game" ] || { echo "no quendravox.exe in $zip" >&2; exit 1; }

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  start=$(date +%s)
  mkdir -p "$WINEPREFIX"
  wineboot --init >/dev/null 2>&1 || { echo "wineboot failed" >&2; exit 1; }
  wineserver -w
  echo "made the Wine prefix $WINEPREFIX in $(( $(date +%s) - start )) s"
fi

failed=0
for test in "$here"/*_test.sh; do
  name=$(basename "$test" .sh)
  start=$(date +%s)
  if bash "$test" "$game" "$zip" >"$unpacked/$name.log" 2>&1; then
    echo "PASS $name ($(( $(date +%s) - start )) s)"
    sed 's/^/    /' "$unpacked/$name.log"
  else
    echo "FAIL $name ($(( $(date +%s) - start )) s):"
    sed 's/^/    /' "$unpacked/$name.log"
    failed=$((failed + 1))
  fi
  wineserver -k 2>/dev/null  # nothing of one test's Wine outlives it
done
[ "$failed" -eq 0 ] && echo "windows: every test passed" || echo "windows: $failed tests failed"
[ "$failed" -eq 0 ]
