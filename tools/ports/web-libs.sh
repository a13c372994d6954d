#!/usr/bin/env bash
# Usage: tools/ports/web-libs.sh LINKS
# Builds the libraries the browser build links (SDL2, zlib, libpng, libogg, libvorbis) from
# Debian's sources with emcc, once per version, into a cache outside the clone, and links
# them into the folder LINKS as LINKS/sdl2, zlib, png, ogg and vorbis. Each library goes into PORTS/<name>-<version>/ with include/ and lib/; one
# already there is not built again, so only a new version (or a new recipe below) costs time.
#
# No library's own configure step is run: SDL2 ships its configuration for emscripten, and the
# others need at most a header written here. That keeps a cold build to about a minute on
# two cores, where configuring SDL2 alone takes minutes of compiler checks.
set -euo pipefail

links=${1:?folder for the links to the built libraries}
here=$(cd "$(dirname "$0")" && pwd)
emscripten_version=$(emcc --version 2>/dev/null | sed -n '1s/.*) \([0-9.]*\).*/\1/p')
[ -n "$emscripten_version" ] || { echo "web-libs: emcc is missing (package emscripten)" >&2; exit 1; }
cache=${QUENDRAVOX_PORTS_CACHE:-$HOME/.cache/quendravox-ports}
ports="$cache/web-emscripten-$emscripten_version"
sources="$cache/sources"
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}  # emcc's optimiser needs Debian's acorn
jobs=${JOBS:-2}

# The versions built, as Debian names them. Bump RECIPE when the way of building changes.
RECIPE=1
declare -A VERSION=(
    [libsdl2]=2.26.5+dfsg-1
    [zlib]=1:1.2.13.dfsg-1
    [libpng1.6]=1.6.39-2+deb12u5
    [libogg]=1.3.5-3
    [libvorbis]=1.3.7-1
)
CFLAGS=(-O2 -w)

prefix_of() { echo "$ports/$1-${VERSION[$1]//:/_}-r$RECIPE"; }

source_of() {  # the unpacked Debian source of package $1, fetched when not there yet
    "$here/debian-source.sh" "$sources" "$1=${VERSION[$1]}" | tail -n 1
}

# Compiles every C file named after the options into objects under $objects, several files to
# a compiler run and $jobs runs at once (each run of emcc starts a Python of its own).
compile() {
    local objects=$1
    shift
    local flags=() files=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do flags+=("$1"); shift; done
    shift
    files=("$@")
    mkdir -p "$objects"
    local i
    for i in "${!files[@]}"; do printf '%s\0' "${files[$i]}"; done |
        xargs -0 -n 12 -P "$jobs" bash -c '
            objects=$1; shift; flags=(); while [ "$1" != -- ]; do flags+=("$1"); shift; done; shift
            for f in "$@"; do
                o="$objects/$(echo "$f" | tr / _).o"
                emcc "${flags[@]}" -c "$f" -o "$o" || exit 255
            done' _ "$objects" "${flags[@]}" --
}

archive() {  # archive NAME OBJECTS PREFIX
    mkdir -p "$3/lib"
    rm -f "$3/lib/lib$1.a"
    emar rcs "$3/lib/lib$1.a" "$2"/*.o
}

build_zlib() {
    local src=$1 out=$2 work=$3
    (cd "$src" && compile "$work" "${CFLAGS[@]}" -- adler32.c compress.c crc32.c deflate.c inffast.c inflate.c \
        inftrees.c trees.c uncompr.c zutil.c)
    archive z "$work" "$out"
    mkdir -p "$out/include" && cp "$src/zlib.h" "$src/zconf.h" "$out/include/"
}

build_libpng() {
    local src=$1 out=$2 work=$3 zlib
    zlib=$(prefix_of zlib)
    mkdir -p "$out/include"
    cp "$src/scripts/pnglibconf.h.prebuilt" "$out/include/pnglibconf.h"
    cp "$src/png.h" "$src/pngconf.h" "$out/include/"
    (cd "$src" && compile "$work" "${CFLAGS[@]}" -I"$out/include" -I"$zlib/include" -DPNG_ARM_NEON_OPT=0 -- \
        png.c pngerror.c pngget.c pngmem.c pngread.c pngrio.c pngrtran.c pngrutil.c pngset.c pngtrans.c \
        pngwio.c pngwrite.c pngwtran.c pngwutil.c)
    archive png16 "$work" "$out"
}

build_libogg() {
    local src=$1 out=$2 work=$3
    mkdir -p "$out/include/ogg"
    cp "$src/include/ogg/ogg.h" "$src/include/ogg/os_types.h" "$out/include/ogg/"
    cat > "$out/include/ogg/config_types.h" <<'EOF'
#ifndef __CONFIG_TYPES_H__
#define __CONFIG_TYPES_H__
#include <stdint.h>
typedef int16_t ogg_int16_t;
typedef uint16_t ogg_uint16_t;
typedef int32_t ogg_int32_t;
typedef uint32_t ogg_uint32_t;
typedef int64_t ogg_int64_t;
typedef uint64_t ogg_uint64_t;
#endif
EOF
    (cd "$src" && compile "$work" "${CFLAGS[@]}" -I"$out/include" -- src/bitwise.c src/framing.c)
    archive ogg "$work" "$out"
}

build_libvorbis() {
    local src=$1 out=$2 work=$3 ogg
    ogg=$(prefix_of libogg)
    mkdir -p "$out/include/vorbis"
    cp "$src"/include/vorbis/*.h "$out/include/vorbis/"
    # The game only decodes: the encoder's tables stay out of the page.
    (cd "$src" && compile "$work" "${CFLAGS[@]}" -I"$src/include" -I"$src/lib" -I"$ogg/include" -- \
        lib/mdct.c lib/smallft.c lib/block.c lib/envelope.c lib/window.c lib/lsp.c lib/lpc.c lib/analysis.c \
        lib/synthesis.c lib/psy.c lib/info.c lib/floor1.c lib/floor0.c lib/res0.c lib/mapping0.c \
        lib/registry.c lib/codebook.c lib/sharedbook.c lib/lookup.c lib/bitrate.c lib/vorbisfile.c)
    archive vorbis "$work" "$out"
}

build_libsdl2() {
    local src=$1 out=$2 work=$3
    # Only what the game uses in a page: video on the canvas with the GLES2 renderer and the
    # software one, keyboard and mouse events, the Gamepad API, Web Audio and timers.
    local files=()
    local dir
    for dir in . atomic audio audio/emscripten audio/dummy audio/disk cpuinfo events file filesystem/emscripten \
        haptic haptic/dummy hidapi joystick joystick/emscripten joystick/virtual libm loadso/dlopen \
        locale locale/emscripten misc misc/emscripten power power/emscripten render render/opengles2 \
        render/software sensor sensor/dummy stdlib thread thread/generic timer timer/unix video \
        video/emscripten video/yuv2rgb; do
        for f in "$src/src/$dir"/*.c; do [ -e "$f" ] && files+=("src/$dir/$(basename "$f")"); done
    done
    mkdir -p "$out/include/SDL2"
    cp "$src"/include/*.h "$out/include/SDL2/"
    (cd "$src" && compile "$work" "${CFLAGS[@]}" -I"$src/include" -- "${files[@]}")
    archive SDL2 "$work" "$out"
}

build() {  # build PACKAGE FUNCTION
    local out work src
    out=$(prefix_of "$1")
    [ -f "$out/.built" ] && return 0
    src=$(source_of "$1")
    work="$out.objects"
    rm -rf "$out" "$work"
    echo "web-libs: building $1 ${VERSION[$1]}" >&2
    "$2" "$src" "$out" "$work"
    rm -rf "$work"
    touch "$out/.built"
}

mkdir -p "$ports"
build zlib build_zlib
build libpng1.6 build_libpng
build libogg build_libogg
build libvorbis build_libvorbis
build libsdl2 build_libsdl2
mkdir -p "$links"
ln -sfn "$(prefix_of libsdl2)" "$links/sdl2"
ln -sfn "$(prefix_of zlib)" "$links/zlib"
ln -sfn "$(prefix_of libpng1.6)" "$links/png"
ln -sfn "$(prefix_of libogg)" "$links/ogg"
ln -sfn "$(prefix_of libvorbis)" "$links/vorbis"
