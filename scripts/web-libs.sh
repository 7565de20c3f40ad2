#!/usr/bin/env bash
# Builds the libraries of the browser build from Debian's source packages with emscripten:
# ~/.cache/scopeclaw/web-libs/<name>-<version>/ (or $SC_WEB_LIBS/...) gets include/ and lib/*.a. A library whose stamp (name and
# Debian version) is present is skipped, so a second run only checks. Header-only libraries (fmt,
# glm, nlohmann-json, stb) are copied from the installed Debian packages into
# <that folder>/headers-<versions>/include.
#
#   scripts/web-libs.sh [SOURCE-PACKAGE...]    (after scripts/install-web-deps.sh; default: all)
set -eEuo pipefail
cd "$(dirname "$0")/.."
root=$PWD
# Outside the tree, like ccache: a fresh clone on this machine finds them built.
out="${SC_WEB_LIBS:-${XDG_CACHE_HOME:-$HOME/.cache}/scopeclaw/web-libs}"
src=$out/src
mkdir -p "$out" "$src"
jobs="${SC_WEB_JOBS:-4}"
# Where node is not Debian's, emcc finds its JavaScript modules only through NODE_PATH.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"

# A private source list, so that the machine's apt configuration is left as it is.
apt_dir=$out/apt
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o APT::Sandbox::User=root)
apt_ready=0
prepare_apt() {
  [ "$apt_ready" = 1 ] && return
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  local suite
  suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
  echo "deb-src http://deb.debian.org/debian $suite main" >"$apt_dir/sources.list"
  # The lists are fetched once; delete $out/apt to refresh them.
  if ! ls "$apt_dir/lists/"*Sources >/dev/null 2>&1; then apt-get "${apt_opts[@]}" update -qq; fi
  apt_ready=1
}

# The newest Debian version of a source package (with its epoch, as apt wants it).
source_version() {
  prepare_apt
  apt-cache "${apt_opts[@]}" showsrc "$1" | awk '/^Version:/ {print $2}' | sort -V | tail -1
}

# Unpacks source package $1 (once) and prints its folder.
fetch_source() {
  local pkg=$1 version=$2 dir=$src/$1-${2#*:}
  if [ ! -d "$dir" ]; then
    local tmp=$src/tmp-$pkg
    rm -rf "$tmp" && mkdir -p "$tmp"
    (cd "$tmp" && apt-get "${apt_opts[@]}" source -qq "$pkg=$version" >&2) || return 1
    local unpacked
    unpacked=$(find "$tmp" -mindepth 1 -maxdepth 1 -type d | head -1)
    [ -n "$unpacked" ] || return 1
    mv "$unpacked" "$dir"
    rm -rf "$tmp"
  fi
  echo "$dir"
}

# emcmake configure + build + install of a CMake project into $prefix.
cmake_build() {
  local source=$1 prefix=$2
  shift 2
  emcmake cmake -S "$source" -B "$prefix/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "$@" >"$prefix/build.log" 2>&1 &&
    cmake --build "$prefix/build" --parallel "$jobs" >>"$prefix/build.log" 2>&1 &&
    cmake --install "$prefix/build" >>"$prefix/build.log" 2>&1 &&
    rm -rf "$prefix/build"
}

# The listed sources of $source compiled (emcc for .c, em++ for the rest) into lib$name.a.
compile_archive() {
  local source=$1 prefix=$2 name=$3
  shift 3
  local objs=() f
  mkdir -p "$prefix/build" "$prefix/lib"
  for f in "$@"; do
    local o=$prefix/build/$(echo "$f" | tr / _).o
    local compile=(em++ -std=c++17)
    [ "${f##*.}" = c ] && compile=(emcc)
    ccache "${compile[@]}" -O2 ${ARCHIVE_FLAGS:-} -I"$source" -c "$source/$f" -o "$o" >>"$prefix/build.log" 2>&1 || return 1
    objs+=("$o")
  done
  emar rcs "$prefix/lib/lib$name.a" "${objs[@]}" && rm -rf "$prefix/build"
}

build_libsdl2() {
  cmake_build "$1" "$2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
}
build_bullet() {
  cmake_build "$1" "$2" -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
    -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF \
    -DINSTALL_LIBS=ON -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DUSE_DOUBLE_PRECISION=OFF
}
build_sqlite3() {
  local source=$1 prefix=$2
  mkdir -p "$prefix/include" "$prefix/lib" "$prefix/build"
  local amalgamation=$prefix/build
  # Debian's source is the plain tree; its own tool writes the amalgamation.
  (cd "$amalgamation" && "$source/configure" --disable-tcl >"$prefix/build.log" 2>&1 &&
     make sqlite3.c >>"$prefix/build.log" 2>&1)
  [ -f "$amalgamation/sqlite3.c" ] || return 1
  ccache emcc -O2 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 -DSQLITE_ENABLE_JSON1 \
    -c "$amalgamation/sqlite3.c" -o "$amalgamation/sqlite3.o" >>"$prefix/build.log" 2>&1
  emar rcs "$prefix/lib/libsqlite3.a" "$amalgamation/sqlite3.o"
  cp "$amalgamation/sqlite3.h" "$amalgamation/sqlite3ext.h" "$prefix/include/"
  rm -rf "$amalgamation"
}
build_pugixml() {
  cmake_build "$1" "$2" -DPUGIXML_BUILD_TESTS=OFF
}
build_zlib() {
  # Debian's source lacks the Windows files its CMake project lists: the sources are compiled here.
  local source=$1 prefix=$2
  mkdir -p "$prefix/include"
  cp "$source/zlib.h" "$prefix/include/"
  cp "$source/zconf.h.in" "$prefix/include/zconf.h"
  cp "$source/zconf.h.in" "$source/zconf.h"
  ARCHIVE_FLAGS="-DHAVE_UNISTD_H -DHAVE_STDARG_H" compile_archive "$source" "$prefix" z adler32.c compress.c crc32.c deflate.c gzclose.c gzlib.c gzread.c \
    gzwrite.c infback.c inffast.c inflate.c inftrees.c trees.c uncompr.c zutil.c
}
build_libpng1_6() {
  local zlib=$out/$(basename "$(ls -d "$out"/zlib-* | head -1)")
  cmake_build "$1" "$2" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DZLIB_INCLUDE_DIR="$zlib/include" -DZLIB_LIBRARY="$zlib/lib/libz.a" -DCMAKE_FIND_ROOT_PATH="$zlib"
}
build_libjpeg_turbo() {
  # Its size_t probe fails under emscripten: wasm32 has a 4-byte size_t.
  cmake_build "$1" "$2" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF \
    -DWITH_JAVA=OFF -DHAVE_SIZE_T=TRUE -DSIZE_T=4
}
build_imgui() {
  local source=$1 prefix=$2
  compile_archive "$source" "$prefix" imgui imgui.cpp imgui_draw.cpp imgui_tables.cpp imgui_widgets.cpp \
    backends/imgui_impl_opengl3.cpp
  mkdir -p "$prefix/include/imgui/backends"
  cp "$source"/*.h "$prefix/include/imgui/"
  cp "$source"/backends/imgui_impl_opengl3*.h "$prefix/include/imgui/backends/"
}

# Source package names in build order (libpng needs zlib).
LIBS=(zlib libsdl2 bullet sqlite3 pugixml libpng1.6 libjpeg-turbo imgui)
[ $# -gt 0 ] && LIBS=("$@")

for pkg in "${LIBS[@]}"; do
  stamp_glob=("$out/$pkg"-*/.built)
  version=""
  # The stamp names the version: with a stamp and no network the library is still found.
  if [ -e "${stamp_glob[0]}" ] && [ -z "${SC_WEB_LIBS_CHECK:-}" ]; then
    echo "web-libs: $(basename "$(dirname "${stamp_glob[0]}")") is built"
    continue
  fi
  version=$(source_version "$pkg")
  [ -n "$version" ] || { echo "web-libs: no Debian source package $pkg" >&2; exit 1; }
  prefix=$out/$pkg-${version#*:}
  if [ -e "$prefix/.built" ]; then
    echo "web-libs: $pkg-${version#*:} is built"
    continue
  fi
  echo "web-libs: building $pkg-${version#*:}"
  dir=$(fetch_source "$pkg" "$version") || { echo "web-libs: cannot fetch the source of $pkg" >&2; exit 1; }
  rm -rf "$prefix" && mkdir -p "$prefix"
  fn=build_$(echo "$pkg" | tr .- __)
  # A failing step ends the script (set -e): no library, no stamp.
  trap 'echo "web-libs: $pkg failed; the log is $prefix/build.log" >&2; tail -20 "$prefix/build.log" >&2' ERR
  "$fn" "$dir" "$prefix"
  ls "$prefix"/lib/*.a >/dev/null
  trap - ERR
  echo "$pkg $version" >"$prefix/.built"
done

# Header-only libraries, from the installed Debian packages the desktop build uses.
header_version=$(dpkg-query -W -f='${Version}' libfmt-dev libglm-dev nlohmann-json3-dev libstb-dev | md5sum | cut -c1-8)
headers=$out/headers-$header_version
if [ ! -e "$headers/.built" ]; then
  rm -rf "$out"/headers-* && mkdir -p "$headers/include"
  cp -r /usr/include/fmt /usr/include/glm /usr/include/nlohmann /usr/include/stb "$headers/include/"
  echo "headers $header_version" >"$headers/.built"
  echo "web-libs: headers-$header_version copied"
fi
