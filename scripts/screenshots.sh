#!/usr/bin/env bash
# Writes PNGs of the game's main moments, each taken by the autoplay bot playing in a window at a
# fixed frame time: the menu, the armoury with the gun on show, the loading screen, the objective,
# the scope view on a creature, the bullet camera and the result screen (1280x720); the main menu
# on a 4:3 tablet (1024x768) and a 20:9 phone (1600x720); and the left-handed mission HUD (the
# scope moment on a profile with the left-handed controls); the free hunt's set-up screen and a
# hunt of ten. Works without a display (SDL's offscreen driver) or under Xvfb. Needs the sqlite3 shell for the left-handed profile.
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

# shot NAME MOMENT [OPTIONS...]: the picture of MOMENT in $out/NAME.png.
shot() {
  local name="$1" moment="$2"
  shift 2
  local cmd=("$game" --autoplay "$level" --seed 1 --screenshot-at "$moment" --screenshot "$out/$name.png" "$@")
  "${cmd[@]}" >/dev/null 2>&1 || { echo "screenshots: no picture of the $moment (run: ${cmd[*]})" >&2; exit 1; }
  echo "$out/$name.png"
}

for moment in menu armoury loading objective scope bullet result; do
  shot "$moment" "$moment"
done
shot menu_4x3 menu --window 1024x768
shot menu_20x9 menu --window 1600x720
level=free:10:2 shot free_setup objective
level=free:10:1 shot free_hunt scope --seed 2

command -v sqlite3 >/dev/null || { echo "screenshots: the left-handed HUD needs the sqlite3 shell" >&2; exit 1; }
profile="$(mktemp -d)"
trap 'rm -rf "$profile"' EXIT
"$game" --headless --frames 1 --profile "$profile/left.db" >/dev/null 2>&1
sqlite3 "$profile/left.db" "INSERT OR REPLACE INTO profile (key, kind, value) VALUES ('LeftHanded', 'int', 1);"
shot hud_left scope --profile "$profile/left.db"
