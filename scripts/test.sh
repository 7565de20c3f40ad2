#!/usr/bin/env bash
# Installs what is missing, checks the include order of the layers, builds the release and the
# sanitizer (address + undefined) builds, runs the whole test suite in both, gives every fuzz
# target a short run on its corpus (scripts/fuzz.sh), then builds the browser build and runs its
# test in headless Chromium (scripts/web-test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/check_layers.sh
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
export ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy
for preset in release asan; do
  echo "== $preset build"
  scripts/build.sh "$preset"
  echo "== $preset tests"
  ctest --preset "$preset" --parallel "$(nproc)"
done
echo "== fuzz smoke run"
scripts/fuzz.sh 3
echo "== browser build and test"
scripts/web-test.sh
