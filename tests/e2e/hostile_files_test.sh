#!/usr/bin/env bash
# Files that are not what they should be, without a display. A recording that is a folder, a
# FIFO, a device, a link to nothing, too large or one endless line is refused with status 2 and
# one line, at once and within little memory. A settings path of those kinds is one warning,
# and the game goes on. An output file that cannot be written is status 2 before any play (with
# no display, play would end in status 3). A stop signal ends the autopilot with status 0.
set -u
GAME=$1
SOURCE=$(cd "$(dirname "$0")/../.." && pwd)
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$WORK/config"
MEMORY_KB=1000000  # well above what the game needs, well below reading a file that never ends
RECORDING="$SOURCE/tests/replays/first-fight.qvr"

run() {  # what, then the arguments; sets status, out and err
  what=$1
  shift
  (ulimit -v "$MEMORY_KB" && exec timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY "$GAME" "$@") >"$WORK/out" 2>"$WORK/err"
  status=$?
  out=$(cat "$WORK/out")
  err=$(cat "$WORK/err")
}
fail() {
  echo "FAIL ($what): $1; status $status, stdout: $out, stderr: $err"
  exit 1
}
one_line() { [ -n "$err" ] && [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ]; }

mkdir -p "$WORK/folder"
mkfifo "$WORK/fifo"
ln -s "$WORK/gone" "$WORK/dangling"
printf 'quendravox-replay 2\nseed 3\n' >"$WORK/endless"
truncate -s 200M "$WORK/endless"  # sparse: no disk space, and no line end for 200 MB
truncate -s 1G "$WORK/huge"
for path in "$WORK/folder" "$WORK/fifo" /dev/zero /dev/urandom "$WORK/dangling" "$WORK/endless" "$WORK/huge"; do
  run "--replay $path" --replay "$path" --headless
  [ "$status" -eq 2 ] || fail "status 2 expected"
  one_line || fail "one line expected"
  [ -z "$out" ] || fail "nothing on stdout expected"
  echo "--replay $path: $err"
done

settings="$XDG_CONFIG_HOME/quendravox/settings"
for kind in folder fifo zero oversized; do
  rm -rf "$XDG_CONFIG_HOME"
  mkdir -p "$(dirname "$settings")"
  case $kind in
    folder) mkdir "$settings" ;;
    fifo) mkfifo "$settings" ;;
    zero) ln -s /dev/zero "$settings" ;;
    oversized) head -c 2000000 /dev/zero | tr '\0' '#' >"$settings" ;;
  esac
  before=$(ls -ld "$settings"; [ -f "$settings" ] && md5sum <"$settings")
  run "settings: $kind" --replay "$RECORDING" --headless
  [ "$status" -eq 0 ] || fail "the game goes on"
  one_line && printf '%s\n' "$err" | grep -q "settings file $settings" || fail "one warning naming the file expected"
  printf '%s\n' "$out" | grep -q "agreed with the recording" || fail "the replay agrees"
  [ "$before" = "$(ls -ld "$settings"; [ -f "$settings" ] && md5sum <"$settings")" ] || fail "the file changed"
  echo "settings $kind: $err"
done
rm -rf "$XDG_CONFIG_HOME"

run "--record /dev/full" --record /dev/full
[ "$status" -eq 2 ] && one_line && [[ $err == *"No space left on device"* ]] || fail "refused before play expected"
echo "--record /dev/full: $err"
run "--timing-log /tmp" --timing-log /tmp
[ "$status" -eq 2 ] && one_line && [[ $err == *"cannot write the timing log /tmp"* ]] || fail "refused before play expected"
echo "--timing-log /tmp: $err"

# The autopilot handles the stop signals as the window's game does: status 0, not killed.
what="SIGTERM to the autopilot"
"$GAME" --autopilot --step 1 >/dev/null 2>&1 &
pid=$!
for _ in $(seq 400); do
  caught=$(awk '/^SigCgt/ { print $2 }' "/proc/$pid/status" 2>/dev/null)
  [ -n "$caught" ] && (( 0x$caught & 0x4000 )) && break  # SIGTERM's bit
  sleep 0.005
done
if kill -TERM "$pid" 2>/dev/null; then
  wait "$pid"
  status=$?
  out="" err=""
  [ "$status" -eq 0 ] || fail "status 0 expected"
  echo "$what: status 0"
else
  wait "$pid"
  echo "$what: the game was over before the signal (status $?)"
fi
echo "ok"
