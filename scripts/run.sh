#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it: a window where there is a display,
# the headless autoplay demo where there is none. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh release >/dev/null
game=build/release/app/scopeclaw
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$game" "$@"
else
  echo "No display found: the bot plays Dino level 1 headless."
  exec "$game" --headless --autoplay 0:1 "$@"
fi
