#!/usr/bin/env bash
# Fails, naming file and line, when an #include runs against the layer order of
# docs/architecture.md: app -> content -> game -> engine, and inside game/ only down its floors.
# tests/ and bench/ may include anything. Usage: scripts/check_layers.sh [ROOT] (default: the repo).
set -euo pipefail
root="${1:-$(dirname "$0")/..}"
cd "$root"

# The floors of game/, lowest first. A folder may include its own folder, any folder on a lower
# floor, and the other folders of its group (folders that build one library).
declare -A FLOOR=([shared]=0 [profile]=1 [flow]=2 [services]=2
                  [mission]=3 [creatures]=3 [weapons]=3 [hud]=3 [frontend]=4)
declare -A GROUP=([mission]=play [creatures]=play [weapons]=play [hud]=play)
declare -A LAYER=([engine]=0 [game]=1 [content]=2 [app]=3)

status=0
fault() {
  echo "$1: $2" >&2
  status=1
}

# Every game/ folder must have a floor, so a new one is placed on purpose.
if [ -d game ]; then
  for dir in game/*/; do
    dir="${dir%/}"
    sub="${dir#game/}"
    [ -n "${FLOOR[$sub]+x}" ] || fault "$dir" "a game folder without a floor: add it to scripts/check_layers.sh and docs/architecture.md"
  done
fi

while IFS= read -r hit; do
  file="${hit%%:*}"
  rest="${hit#*:}"
  line="${rest%%:*}"
  [[ "${rest#*:}" =~ \"([^\"]+)\" ]] || continue
  target="${BASH_REMATCH[1]}"
  from_layer="${file%%/*}"
  to_layer="${target%%/*}"
  [ -n "${LAYER[$to_layer]+x}" ] || continue  # a library or a file beside it
  if (( LAYER[$to_layer] > LAYER[$from_layer] )); then
    fault "$file:$line" "$from_layer/ may not include \"$target\" ($to_layer/ is a higher layer)"
    continue
  fi
  if [ "$from_layer" = game ] && [ "$to_layer" = game ]; then
    from_sub="${file#game/}" && from_sub="${from_sub%%/*}"
    to_sub="${target#game/}" && to_sub="${to_sub%%/*}"
    [ "$from_sub" = "$to_sub" ] && continue
    [ -n "${FLOOR[$from_sub]+x}" ] && [ -n "${FLOOR[$to_sub]+x}" ] || continue  # reported above
    if [ -n "${GROUP[$from_sub]+x}" ] && [ "${GROUP[$from_sub]}" = "${GROUP[$to_sub]:-}" ]; then continue; fi
    if (( FLOOR[$to_sub] >= FLOOR[$from_sub] )); then
      fault "$file:$line" "game/$from_sub (floor ${FLOOR[$from_sub]}) may not include \"$target\" (game/$to_sub, floor ${FLOOR[$to_sub]})"
    fi
  fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' --include='*.h' --include='*.hpp' \
           --include='*.cpp' --include='*.cc' engine game content app 2>/dev/null || true)

if [ "$status" -eq 0 ]; then echo "check_layers: every include runs down the layers"; fi
exit "$status"
