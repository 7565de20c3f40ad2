#!/usr/bin/env bash
# Writes PNGs of the game's main moments, each taken by the autoplay bot playing in a window at a
# fixed frame time: the menu, the armoury, the loading screen, the objective, the scope view on a
# creature, the bullet camera and the result screen. Works without a display (SDL's offscreen
# driver) or under Xvfb.
#
#   scripts/screenshots.sh [FOLDER] [MODE:LEVEL]     (defaults: docs/screenshots, 0:1)
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-docs/screenshots}"
level="${2:-0:1}"
game=build/release/app/scopeclaw
[ -x "$game" ] || scripts/build.sh release >/dev/null
mkdir -p "$out"
export ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy
for moment in menu armoury loading objective scope bullet result; do
  "$game" --autoplay "$level" --seed 1 --screenshot-at "$moment" --screenshot "$out/$moment.png" >/dev/null 2>&1 ||
    { echo "screenshots: no picture of the $moment (run: $game --autoplay $level --seed 1 --screenshot-at $moment --screenshot $out/$moment.png)" >&2; exit 1; }
  echo "$out/$moment.png"
done
