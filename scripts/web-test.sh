#!/usr/bin/env bash
# The browser test: installs what is missing, builds the browser build, then runs tests/web/ in
# Debian's headless Chromium through puppeteer-core, against build/web served on 127.0.0.1.
# Screenshots land in build/web-test/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web-build.sh
export NODE_PATH="$PWD/build/web-test/node_modules"
node --test --test-reporter=tap tests/web/
