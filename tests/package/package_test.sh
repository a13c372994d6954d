#!/usr/bin/env bash
# The Debian package of a build: it holds the program, its desktop entry and its icons, depends
# on the libraries the program needs, and the program in it runs.
set -u
BUILD=${1:?the build directory}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$BUILD/CPackConfig.cmake" -B "$WORK/out" >"$WORK/cpack.log" 2>&1 || { cat "$WORK/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$WORK"/out/*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no .deb made"
echo "made $(basename "$deb")"

dpkg-deb -c "$deb" | awk '{print $NF}' >"$WORK/contents"
for path in ./usr/bin/quendravox ./usr/share/applications/quendravox.desktop; do
  grep -qx "$path" "$WORK/contents" || fail "$path is not in the package"
done
for size in 16 32 48 64 128 256; do
  path="./usr/share/icons/hicolor/${size}x${size}/apps/quendravox.png"
  grep -qx "$path" "$WORK/contents" || fail "$path is not in the package"
done
echo "contents: the program, its desktop entry and six icons"

depends=$(dpkg-deb -f "$deb" Depends)
for library in libsdl2 libpng libvorbis libogg; do
  [[ "$depends" == *"$library"* ]] || fail "Depends has no $library: $depends"
done
echo "depends: $depends"

dpkg-deb -x "$deb" "$WORK/root"
version=$("$WORK/root/usr/bin/quendravox" --version) || fail "the packaged program did not run"
[[ "$version" == Quendravox\ * ]] || fail "--version said \"$version\""
grep -q '^Exec=quendravox$' "$WORK/root/usr/share/applications/quendravox.desktop" || fail "the desktop entry does not start the program"
echo "the packaged program runs: $version"
echo "ok"
