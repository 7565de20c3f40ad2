#!/usr/bin/env bash
# The layer check on a small tree: each upward include is named by file and line, the allowed
# ones pass, and the real tree passes.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
check="$here/../../scripts/check_layers.sh"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT

put() {  # put FILE LINE...
  mkdir -p "$tree/$(dirname "$1")"
  local file="$1"
  shift
  printf '%s\n' "$@" >"$tree/$file"
}
put game/weapons/rifle.cpp '#include "game/mission/game_manager.h"' '#include "game/profile/static_variables.h"' '#include <vector>'
put game/mission/game_manager.h '#pragma once' '#include "game/hud/in_game_ui_handler.h"' '#include "engine/core/world.h"'
put content/scene.cpp '#include "game/frontend/menu_handler.h"'
put app/main.cpp '#include "content/scene.h"'

fails=0
expect() {  # expect STATUS PATTERN...: the check exits STATUS and prints every pattern
  local want="$1"
  shift
  out="$("$check" "$tree" 2>&1)"
  local got=$?
  if [ "$got" -ne "$want" ]; then
    echo "FAIL: exit $got, wanted $want; output:"
    echo "$out"
    fails=1
  fi
  for p in "$@"; do
    if ! grep -qF -- "$p" <<<"$out"; then
      echo "FAIL: no line with '$p' in:"
      echo "$out"
      fails=1
    fi
  done
}

expect 0 "every include runs down the layers"

put game/hud/in_game_ui_handler.h '#pragma once' '' '#include "game/frontend/upgrade_manager.h"'
put game/flow/sound_manager.cpp '#include "game/services/ad_manager.h"'
put game/profile/static_variables.cpp '#include "game/shared/hunt_mode.h"' '  #include "game/flow/loading_page.h"'
put engine/core/world.cpp '#include "game/shared/scene_names.h"'
put game/shared/gun_kind.h '#include "content/guns/gun_catalogue.h"'
put content/guns/gun_catalogue.cpp '#include "app/autoplay/autoplay_plan.h"'
put game/arena/arena.cpp '#include "game/shared/hunt_mode.h"'
expect 1 \
  'game/hud/in_game_ui_handler.h:3: game/hud (floor 3) may not include "game/frontend/upgrade_manager.h"' \
  'game/flow/sound_manager.cpp:1: game/flow (floor 2) may not include "game/services/ad_manager.h"' \
  'game/profile/static_variables.cpp:2: game/profile (floor 1) may not include "game/flow/loading_page.h"' \
  'engine/core/world.cpp:1: engine/ may not include "game/shared/scene_names.h"' \
  'game/shared/gun_kind.h:1: game/ may not include "content/guns/gun_catalogue.h"' \
  'content/guns/gun_catalogue.cpp:1: content/ may not include "app/autoplay/autoplay_plan.h"' \
  'game/arena: a game folder without a floor'

"$check" >/dev/null || { echo "FAIL: the project's own tree breaks the layer order"; fails=1; }
[ "$fails" -eq 0 ] && echo "check_layers_test: passed"
exit "$fails"
