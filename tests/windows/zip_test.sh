#!/usr/bin/env bash
# What the zip hands out: one folder named after it holding the program, its README.txt and the
# licence of every library inside the program, and nothing else; the program is a windowed one
# that needs no DLL but Windows' own, and carries its icon at every size and its version.
set -u
source "$(dirname "$0")/wine.sh"
zip=${2:?the zip}
fail() { echo "FAIL: $*"; exit 1; }
top=$(basename "$zip" .zip)
version=${top#quendravox-}
version=${version%-windows-x64}

expected="$top/README.txt
$top/licences/SDL2/LICENSE.txt
$top/licences/libogg/COPYING
$top/licences/libpng/LICENSE
$top/licences/libvorbis/COPYING
$top/licences/mingw-w64/COPYING
$top/licences/zlib/LICENSE.txt
$top/quendravox.exe"
held=$(unzip -Z1 "$zip" | grep -v '/$' | LC_ALL=C sort)
[ "$held" = "$(printf '%s\n' "$expected" | LC_ALL=C sort)" ] || fail "the zip holds:
$held
expected:
$expected"
for licence in $(printf '%s\n' "$expected" | grep /licences/); do
  [ "$(unzip -p "$zip" "$licence" | wc -c)" -gt 500 ] || fail "$licence is (nearly) empty"
done
readme=$(unzip -p "$zip" "$top/README.txt" | tr -d '\r')
for line in "Quendravox $version" '%APPDATA%\Quendravox\settings' "Escape" "--autopilot" "Exit status" "licences"; do
  printf '%s\n' "$readme" | grep -qF -- "$line" || fail "README.txt does not mention $line"
done
echo "the zip: $(printf '%s\n' "$expected" | wc -l) files in $top/, $(stat -c %s "$zip") bytes"

headers=$(x86_64-w64-mingw32-objdump -p "$GAME")
printf '%s\n' "$headers" | grep -q 'Subsystem.*(Windows GUI)' || fail "not a windowed program: a console would open"
system_dlls=" advapi32 gdi32 imm32 kernel32 msvcrt ole32 oleaut32 setupapi shell32 user32 version winmm "
for dll in $(printf '%s\n' "$headers" | sed -n 's/.*DLL Name: \(.*\)\.dll$/\1/ip' | tr 'A-Z' 'a-z'); do
  case "$system_dlls" in *" $dll "*) ;; *) fail "the program needs $dll.dll, which Windows does not have" ;; esac
done
echo "needs only Windows' own DLLs: $(printf '%s\n' "$headers" | sed -n 's/.*DLL Name: //p' | tr '\n' ' ')"

resources=$(x86_64-w64-mingw32-windres -i "$GAME" -O rc 2>&1) || fail "cannot read the resources: $resources"
icons=$(printf '%s\n' "$resources" | grep -c 'RT_ICON')
sizes=$(find "$(dirname "$0")/../../data/icons" -name 'quendravox-*.png' | wc -l)
[ "$icons" -eq "$sizes" ] || fail "$icons icon pictures in the program, $sizes drawn"
printf '%s\n' "$resources" | grep -q "VALUE \"ProductVersion\", \"$version\"" || fail "no version $version in the program"
echo "icon at $icons sizes; version $version"
echo "ok"
