#!/usr/bin/env bash
# The Debian package of a build: what it holds, that lintian and AppStream find nothing wrong with
# it, that it depends on exactly the libraries its program links, that its manual page reads and
# tells of every option, setting and exit status, and that the program in it runs.
set -u
BUILD=${1:?the build directory}
SOURCE=$(cd "$(dirname "$0")/../.." && pwd)
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$BUILD/CPackConfig.cmake" -B "$WORK/out" >"$WORK/cpack.log" 2>&1 || { cat "$WORK/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$WORK"/out/*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no .deb made"
echo "made $(basename "$deb")"

app_id=org.quendravox.Quendravox
dpkg-deb -c "$deb" | awk '{print $NF}' >"$WORK/contents"
for path in ./usr/games/quendravox \
            ./usr/share/applications/$app_id.desktop \
            ./usr/share/metainfo/$app_id.metainfo.xml \
            ./usr/share/man/man6/quendravox.6.gz \
            ./usr/share/doc/quendravox/copyright \
            ./usr/share/doc/quendravox/changelog.gz \
            ./usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/quendravox.png; do
  grep -qx "$path" "$WORK/contents" || fail "$path is not in the package"
done
echo "contents: the program, desktop entry, AppStream metadata, manual page, copyright, changelog, six icons"

lintian --fail-on error,warning "$deb" >"$WORK/lintian.log" 2>&1 || { cat "$WORK/lintian.log" >&2; fail "lintian"; }
grep -E '^[EW]: ' "$WORK/lintian.log" >&2 && fail "lintian"
echo "lintian: no errors, no warnings"

dpkg-deb -x "$deb" "$WORK/root"
appstreamcli validate-tree --no-net "$WORK/root" >"$WORK/appstream.log" 2>&1 || { cat "$WORK/appstream.log" >&2; fail "appstreamcli validate-tree"; }
echo "appstream: the metadata and the desktop entry it launches validate"

# Depends names the package of each library the program links, each at a version where
# dpkg-shlibdeps knows one, and nothing else.
program="$WORK/root/usr/games/quendravox"
readelf -S "$program" | grep -q '\.symtab' && fail "the packaged program is not stripped"
depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
wanted=$(echo "$depends" | tr ',' '\n' | awk '{print $1}' | sort -u)
linked=$(for soname in $(objdump -p "$program" | awk '$1 == "NEEDED" {print $2}'); do
  path=$(ldconfig -p | awk -v so="$soname" '$1 == so && /x86-64/ {print $NF; exit}')
  [ -n "$path" ] || fail "$soname is not on this machine"
  real=$(readlink -f "$path")
  owner=$(dpkg -S "$real" 2>/dev/null || dpkg -S "${real#/usr}" 2>/dev/null) || fail "no package holds $real"
  echo "${owner%%:*}"
done | sort -u)
[ "$wanted" == "$linked" ] || fail "Depends names $(echo $wanted) but the program links $(echo $linked)"
[[ "$depends" == *"libsdl2-2.0-0 (>= "* ]] || fail "Depends gives no version of SDL2"

# The version the package carries is the one its changelog, its AppStream release and its manual
# page give.
version=$(dpkg-deb -f "$deb" Version)
changelog_version=$(zcat "$WORK/root/usr/share/doc/quendravox/changelog.gz" | sed -n '1s/^quendravox (\([^)]*\)).*/\1/p')
[ "$changelog_version" == "$version" ] || fail "the changelog's latest entry is $changelog_version, the package $version"
grep -q "<release version=\"$version\"" "$WORK/root/usr/share/metainfo/$app_id.metainfo.xml" || fail "the AppStream metadata has no release $version"
zcat "$WORK/root/usr/share/man/man6/quendravox.6.gz" | grep -q "^\.TH QUENDRAVOX 6 .*\"Quendravox $version\"" || fail "the manual page is not of version $version"

# The manual page reads without complaint, and names every option the program lists, every
# setting and every exit status the README gives.
manual="$WORK/root/usr/share/man/man6/quendravox.6.gz"
MANWIDTH=100 man --warnings -l "$manual" 2>"$WORK/man.err" | col -b >"$WORK/man.txt"
[ -s "$WORK/man.err" ] && { cat "$WORK/man.err" >&2; fail "man complains about the manual page"; }
section() { awk -v name="$1" '/^[A-Z]/ {inside = ($0 == name)} inside' "$WORK/man.txt"; }
"$program" --help >"$WORK/help.txt" || fail "the packaged program did not run"
for option in $(grep -oE '^ +--[a-z-]+' "$WORK/help.txt"); do
  section OPTIONS | grep -qE "^ +$option( |$)" || fail "the manual page does not describe $option"
done
settings=$(awk '/^\| Setting \|/ {table = 1; next} table && !/^\|/ {exit} table' "$SOURCE/README.md" |
  cut -d'|' -f2 | grep -oE '`[a-z_]+`' | tr -d '`')
[ -n "$settings" ] || fail "no settings found in the README"
for setting in $settings; do
  section SETTINGS | grep -qE "^ +([a-z_]+, )*$setting[ ,]" || fail "the manual page does not describe the setting $setting"
done
statuses=$(awk '/^## Exit status/ {inside = 1; next} inside && /^## / {exit} inside' "$SOURCE/README.md" |
  grep -oE '^\| [0-9]+ \|' | tr -dc '0-9\n')
[ -n "$statuses" ] || fail "no exit statuses found in the README"
for status in $statuses; do
  section "EXIT STATUS" | grep -qE "^ +$status( |$)" || fail "the manual page does not give exit status $status"
done
echo "manual page: $(grep -cE '^ +--' "$WORK/help.txt") options, $(echo $settings | wc -w) settings, $(echo $statuses | wc -w) exit statuses"

version_line=$("$program" --version) || fail "the packaged program did not run"
[[ "$version_line" == "Quendravox $version"* ]] || fail "--version said \"$version_line\""
grep -q '^Exec=quendravox$' "$WORK/root/usr/share/applications/$app_id.desktop" || fail "the desktop entry does not start the program"
echo "the packaged program runs: $version_line"
echo "ok"
