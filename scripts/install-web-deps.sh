#!/usr/bin/env bash
# Installs what the browser build and its browser test need: Debian's emscripten, chromium and the
# tools to unpack Debian source packages; puppeteer-core from npm into build/web-test/.
# Idempotent: does nothing when everything is already present.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(emscripten chromium dpkg-dev xz-utils python3 nodejs npm cmake ninja-build ccache)

missing=()
for p in "${PACKAGES[@]}"; do
  # A tool that is already on the PATH from elsewhere (node, npm, python3) counts as present.
  if command -v "$p" >/dev/null 2>&1; then continue; fi
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -ne 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  echo "install-web-deps: installing ${missing[*]}"
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The browser test's driver; it drives Debian's /usr/bin/chromium and downloads no browser.
test_dir=build/web-test
if [ ! -d "$test_dir/node_modules/puppeteer-core" ] || ! cmp -s tests/web/package.json "$test_dir/package.json"; then
  mkdir -p "$test_dir"
  cp tests/web/package.json "$test_dir/package.json"
  echo "install-web-deps: installing puppeteer-core into $test_dir"
  (cd "$test_dir" && PUPPETEER_SKIP_DOWNLOAD=1 npm install --no-audit --no-fund --loglevel=error)
fi
