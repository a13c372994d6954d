#!/usr/bin/env bash
# Usage: tools/ports/debian-source.sh DEST PACKAGE[=VERSION]...
# Unpacks Debian's source of each PACKAGE into DEST (one folder per package, as dpkg-source
# names it), through a private list of the system's own archives: the system's apt
# configuration is left as it is. A package whose folder is already in DEST is not fetched
# again. Prints the path of each unpacked folder, one a line, in the order given.
set -euo pipefail

dest=${1:?destination folder}
shift
[ $# -gt 0 ] || { echo "debian-source: no package named" >&2; exit 2; }
mkdir -p "$dest"
dest=$(cd "$dest" && pwd)

apt_dir="$dest/.apt"
apt_opts=(-o "Dir::Etc::SourceList=/dev/null"
          -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
          -o "Dir::State::Lists=$apt_dir/lists"
          -o "Dir::Cache::archives=$apt_dir/archives"
          -o "APT::Sandbox::User=root")
# Root's apt drops to the _apt user to download, and that user cannot write into our folder.
[ "$(id -u)" -eq 0 ] || apt_opts=("${apt_opts[@]:0:8}")

list_sources() {
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -e "$f" ] && sed 's/^Types:.*$/Types: deb-src/' "$f"
        echo
    done
    if [ -s /etc/apt/sources.list ]; then
        grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' > "$apt_dir/sources.list.d/legacy.list"
    fi
}

folder_of() {  # the unpacked folder of a package already in DEST, if any
    local name=${1%%=*} d
    for d in "$dest"/*/; do
        [ -f "$d/.debian-source" ] && [ "$(cat "$d/.debian-source")" = "$1" ] && { echo "${d%/}"; return 0; }
    done
    return 1
}

updated=0
for pkg in "$@"; do
    if folder=$(folder_of "$pkg"); then
        echo "$folder"
        continue
    fi
    command -v dpkg-source >/dev/null || { echo "debian-source: dpkg-source is missing (package dpkg-dev)" >&2; exit 1; }
    if [ "$updated" -eq 0 ]; then
        mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/archives/partial"
        list_sources > "$apt_dir/sources.list.d/debian.sources"
        apt-get "${apt_opts[@]}" -qq update >&2
        updated=1
    fi
    work="$dest/.fetch-$$"
    rm -rf "$work" && mkdir -p "$work"
    (cd "$work" && apt-get "${apt_opts[@]}" -qq source "$pkg" >&2) || {
        rm -rf "$work"; echo "debian-source: could not fetch the source of $pkg" >&2; exit 1; }
    unpacked=$(find "$work" -mindepth 1 -maxdepth 1 -type d | head -n 1)
    [ -n "$unpacked" ] || { rm -rf "$work"; echo "debian-source: $pkg unpacked nothing" >&2; exit 1; }
    name=$(basename "$unpacked")
    rm -rf "${dest:?}/$name"
    mv "$unpacked" "$dest/$name"
    echo "$pkg" > "$dest/$name/.debian-source"
    rm -rf "$work"
    echo "$dest/$name"
done
