/*
 * Chooses the look-control scheme once at start: touch drag on Android or with Is_Test on, pointer
 * drag otherwise.
 */
#include "game/profile/game_var.h"

namespace game {

SC_DEFINE_METHODS(GameVar, sc::Component);

namespace {
#if defined(__ANDROID__)
constexpr bool kOnAndroid = true;
#else
constexpr bool kOnAndroid = false;
#endif
}  // namespace

void GameVar::Awake() { myScript = this; }

void GameVar::Start() {
  GameControlles = kOnAndroid ? kTouchDrag : kPointerDrag;
  if (Is_Test) GameControlles = kTouchDrag;
}

}  // namespace game
