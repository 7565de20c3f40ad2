#!/usr/bin/env bash
# Installs every Debian package the build, the tests, the window build, the screenshots and the
# fuzz build need.
# Idempotent: does nothing when every package is already present.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache mold pkg-config git
  libsdl2-dev libgles-dev libegl-dev libgl-dev libgl1-mesa-dri
  libbullet-dev libopenal-dev libsqlite3-dev sqlite3 libpugixml-dev libcurl4-openssl-dev
  libstb-dev libimgui-dev libglm-dev libfmt-dev nlohmann-json3-dev
  libpng-dev libjpeg62-turbo-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core xvfb xauth
  clang-16 libclang-rt-16-dev llvm
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "install-deps: installing ${missing[*]}"
$SUDO apt-get update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
