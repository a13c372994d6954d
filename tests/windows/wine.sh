# Shared by the Windows tests: Wine with a prefix of our own, and the unpacked program.
# Source it; GAME is the quendravox.exe under test (the first argument of every test).

export WINEPREFIX=${QV_WINEPREFIX:?set QV_WINEPREFIX to the Wine prefix the tests use}
export WINEARCH=win64
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml="  # no .NET or web browser engine asked for
GAME=${1:?the quendravox.exe to test}
WINE_TMP=$(mktemp -d)
trap 'rm -rf "$WINE_TMP"' EXIT

# Runs the program under Wine, its output on ours; Windows line ends become Unix ones.
run_game() {
  local status
  wine "$GAME" "$@" > >(tr -d '\r') 2> >(tr -d '\r' >&2)
  status=$?
  wait
  return $status
}

# The folder the player's settings live in (%APPDATA%\Quendravox), as a Linux path. Wine
# starts its desktop on the display of the first program of a session: once there is a
# display, ask it.
settings_folder() {
  local appdata
  appdata=$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')
  echo "$(winepath -u "$appdata" 2>/dev/null)/Quendravox"
}
