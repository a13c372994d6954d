#!/usr/bin/env bash
# Usage: tools/ports/windows-libs.sh PREFIX_LINK
# Builds SDL2, zlib, libpng, libogg and libvorbis for 64-bit Windows from Debian's sources with
# the mingw-w64 toolchain, as static libraries, and links PREFIX_LINK to the folder that holds
# them all (include/, lib/, lib/pkgconfig/, licences/). They are built once per set of Debian
# versions, outside the clone, under ${QUENDRAVOX_PORTS_CACHE:-~/.cache/quendravox-ports}/windows-x64/,
# and taken as they are from then on.
set -euo pipefail

link=${1:?the folder to link to the libraries}
here=$(cd "$(dirname "$0")" && pwd)
cache=${QUENDRAVOX_PORTS_CACHE:-$HOME/.cache/quendravox-ports}/windows-x64
jobs=${JOBS:-2}
host=x86_64-w64-mingw32

# Debian 12's versions. The set is built into one folder named by all five, since each library
# is built against the ones before it: a new version of any builds the set afresh beside the old.
SDL2=libsdl2=2.26.5+dfsg-1
ZLIB=zlib=1:1.2.13.dfsg-1
PNG=libpng1.6=1.6.39-2+deb12u5
OGG=libogg=1.3.5-3
VORBIS=libvorbis=1.3.7-1

key() { local v=${1#*=}; echo "${1%%=*}-${v//:/_}"; }
prefix="$cache/$(key "$SDL2")_$(key "$ZLIB")_$(key "$PNG")_$(key "$OGG")_$(key "$VORBIS")"

export CC=$host-gcc-posix CXX=$host-g++-posix AR=$host-ar RANLIB=$host-ranlib RC=$host-windres
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" PKG_CONFIG_PATH=""
export CFLAGS="-O2" CPPFLAGS="-I$prefix/include" LDFLAGS="-L$prefix/lib"

toolchain="$(cd "$here/../.." && pwd)/cmake/mingw-w64-x86_64.cmake"
cmake_build() {  # source folder, then its CMake options
    local src=$1
    shift
    cmake -S "$src" -B "$src/build-win64" -G "Unix Makefiles" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DQV_PORTS_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" "$@"
    cmake --build "$src/build-win64" -j"$jobs"
    cmake --install "$src/build-win64"
}

licence() {  # library name, then its licence files relative to its source folder
    local name=$1 src=$2
    shift 2
    mkdir -p "$prefix/licences/$name"
    for f in "$@"; do cp "$src/$f" "$prefix/licences/$name/"; done
}

build() {  # one library: its package spec
    local spec=$1 stamp
    stamp="$prefix/.built-$(key "$spec")"
    [ -f "$stamp" ] && return 0
    local src
    src=$("$here/debian-source.sh" "$cache/sources" "$spec" | tail -n 1)
    local scratch="$cache/work"
    rm -rf "$scratch" && mkdir -p "$scratch"
    cp -a "$src" "$scratch/src"
    src="$scratch/src"
    echo "windows-libs: building $spec" >&2
    # In the background so that its commands still end it at their first failure (set -e holds
    # there, where it would not within an if).
    build_one "$spec" "$src" >"$scratch/build.log" 2>&1 &
    if ! wait $!; then
        tail -n 40 "$scratch/build.log" >&2
        echo "windows-libs: $spec did not build" >&2
        exit 1
    fi
    rm -rf "$scratch"
    touch "$stamp"
}

build_one() {  # a package spec and its source folder, with the output of its build on ours
    local spec=$1 src=$2
    case "${spec%%=*}" in
    libsdl2)
        cmake_build "$src" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
        licence SDL2 "$src" LICENSE.txt ;;
    zlib)
        (cd "$src" && CHOST=$host ./configure --static --prefix="$prefix" &&
            make -j"$jobs" libz.a && make install)
        mkdir -p "$prefix/licences/zlib"
        # zlib's licence is the notice at the top of its header.
        sed -n '/Copyright (C)/,/^\*\//p' "$src/zlib.h" > "$prefix/licences/zlib/LICENSE.txt" ;;
    libpng1.6)
        cmake_build "$src" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
        licence libpng "$src" LICENSE ;;
    libogg)
        (cd "$src" && ./configure --host=$host --prefix="$prefix" --disable-shared --enable-static &&
            make -j"$jobs" && make install)
        licence libogg "$src" COPYING ;;
    libvorbis)
        (cd "$src" && ./configure --host=$host --prefix="$prefix" --disable-shared --enable-static \
            --disable-docs --disable-examples --disable-oggtest &&
            make -j"$jobs" && make install)
        licence libvorbis "$src" COPYING ;;
    esac
}

command -v "$CXX" >/dev/null || { echo "windows-libs: $CXX is missing (package g++-mingw-w64-x86-64-posix)" >&2; exit 1; }
mkdir -p "$prefix"
for spec in "$SDL2" "$ZLIB" "$PNG" "$OGG" "$VORBIS"; do build "$spec"; done
# The mingw-w64 runtime (winpthreads, the C runtime start-up) is linked into the program too.
mkdir -p "$prefix/licences/mingw-w64"
cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$prefix/licences/mingw-w64/COPYING"
mkdir -p "$(dirname "$link")"
ln -sfn "$prefix" "$link"
echo "$prefix"
