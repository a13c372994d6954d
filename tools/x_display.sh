# A private X server for the game's window, shared by the end-to-end tests and the bench.
# Source it with X_WORK set to a folder of the caller's own, then:
#   start_x                        an Xvfb of XVFB_SCREEN (1024x768x24 unless set); exports DISPLAY
#   stop_x SIGNAL                  stops it with SIGNAL and waits for it to go
#   start_window_manager           openbox on it, once it has taken charge of the screen
#   stop_window_manager
#   game_window PID [SECONDS]      waits up to SECONDS (60) for the window of the game PID to be
#                                  on the screen, and prints its id
# Each says what went wrong on stderr and returns non-zero; none of them ends the caller, not
# even one running with set -e.

X_PID=""
WM_PID=""

x_now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# On a display number Xvfb picks itself (-displayfd), so that no other X server on the machine
# is ever shared. Without -noreset the server resets when its last client leaves, and refuses
# the next one while it does so.
start_x() {
  rm -f "$X_WORK/display"  # a number left from an earlier server must not be taken for the new one's
  Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1024x768x24}" -nolisten tcp -noreset 3>"$X_WORK/display" \
    >"$X_WORK/xvfb.log" 2>&1 &
  X_PID=$!
  local deadline=$(( $(x_now_ms) + 30000 ))
  while [ "$(x_now_ms)" -lt "$deadline" ] && kill -0 "$X_PID" 2>/dev/null; do
    if [ -s "$X_WORK/display" ]; then
      export DISPLAY=":$(head -n 1 "$X_WORK/display")"
      xdpyinfo >/dev/null 2>&1 && return 0
    fi
    sleep 0.05
  done
  echo "could not start Xvfb: $(cat "$X_WORK/xvfb.log")" >&2
  return 1
}

# A server killed outright leaves its socket file behind; the next server on that number
# takes it over.
stop_x() {
  [ -n "$X_PID" ] || return 0
  kill -"$1" "$X_PID" 2>/dev/null || true
  kill -CONT "$X_PID" 2>/dev/null || true  # a frozen server must run again to end
  wait "$X_PID" 2>/dev/null || true
  X_PID=""
}

# Fullscreen and minimising are asked of the window manager, as on any desktop. It is waited
# for until it runs, so that it never adopts the game's window from under whoever is looking.
start_window_manager() {
  openbox >"$X_WORK/wm.log" 2>&1 &
  WM_PID=$!
  local deadline=$(( $(x_now_ms) + 30000 ))
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    if ! kill -0 "$WM_PID" 2>/dev/null || [ "$(x_now_ms)" -ge "$deadline" ]; then
      echo "openbox did not start: $(cat "$X_WORK/wm.log")" >&2
      return 1
    fi
    sleep 0.05
  done
}

stop_window_manager() {
  [ -n "$WM_PID" ] || return 0
  kill "$WM_PID" 2>/dev/null || true
  wait "$WM_PID" 2>/dev/null || true
  WM_PID=""
}

# The window exists, with its name, a while before it is mapped, the longer when a window
# manager is busy: a picture of it taken then is nothing at all, so only a window on the screen
# counts. Gives up at once when the game has exited.
game_window() {  # pid, seconds
  local deadline=$(( $(x_now_ms) + ${2:-60} * 1000 )) id
  while [ "$(x_now_ms)" -lt "$deadline" ] && kill -0 "$1" 2>/dev/null; do
    id=$(xdotool search --onlyvisible --name '^Quendravox$' 2>/dev/null | head -n 1) || true
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.05
  done
  echo "no window titled Quendravox appeared" >&2
  return 1
}
