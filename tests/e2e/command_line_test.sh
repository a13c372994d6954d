#!/usr/bin/env bash
# The command line without a display: --help and --version answer and end with status 0; a bad
# value is one line and status 2; an unknown option names it and lists the usage, status 2. None
# of them tries to open a window (without a display that would end in another status).
set -u
run() {
  log=$(mktemp)
  timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy "$@" >"$log.out" 2>"$log.err"
  status=$?
  out=$(cat "$log.out")
  err=$(cat "$log.err")
  rm -f "$log" "$log.out" "$log.err"
}
fail() { echo "FAIL ($1): status $status, stdout: $out, stderr: $err"; exit 1; }
check() {
  local what=$1 expect=$2 lines=$3
  shift 3
  run "$@"
  [ "$status" -eq 2 ] || fail "$what"
  [ -z "$out" ] || fail "$what: nothing goes to stdout"
  [ "$(printf '%s\n' "$err" | wc -l)" -eq "$lines" ] || fail "$what: expected $lines lines"
  printf '%s\n' "$err" | head -n 1 | grep -qF -- "$expect" || fail "$what: the first line does not name $expect"
}
check "unknown room" '"moon"' 1 "$1" --start-room moon
check "missing room" "--start-room" 1 "$1" --start-room
check "bad window scale" '"0"' 1 "$1" --window-scale 0
check "loop without the demo" "--loop" 1 "$1" --loop
usage_lines=$("$1" --help | wc -l)
check "unknown option" '"--loud"' $((usage_lines + 1)) "$1" --loud

run "$1" --help
[ "$status" -eq 0 ] || fail "--help"
[ -z "$err" ] || fail "--help writes nothing on stderr"
for option in --start-room --fullscreen --window-scale --record --replay --headless --help --version; do
  printf '%s\n' "$out" | grep -q -- "^  $option" || fail "--help does not list $option"
done

run "$1" --version
[ "$status" -eq 0 ] || fail "--version"
printf '%s\n' "$out" | grep -qE '^Quendravox [0-9]+\.[0-9]+\.[0-9]+$' || fail "--version prints the name and a version"
echo "ok"
