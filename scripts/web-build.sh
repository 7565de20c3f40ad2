#!/usr/bin/env bash
# Installs what the browser build needs, builds its libraries (cached in ~/.cache/scopeclaw/web-libs) and the
# game: build/web/index.html + index.js + index.wasm + index.data.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-web-deps.sh
scripts/web-libs.sh >/dev/null
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
cmake --preset web >/dev/null
cmake --build build/web --parallel "${SC_WEB_JOBS:-4}"
