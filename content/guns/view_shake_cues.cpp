/*
 * Turns events into camera shakes: a fire call plays the shot profile, and a tint or bleed effect
 * coming on at the view camera plays the strike profile.
 */
#include "content/guns/view_shake_cues.h"

#include "engine/render/camera.h"
#include "engine/render/color_tint_effect.h"
#include "engine/render/screen_bleed_effect.h"
#include "game/weapons/cam_shake_effect.h"

namespace content {

SC_DEFINE_METHODS(ViewShakeCues, sc::Component, SC_METHOD(ViewShakeCues, fire));

namespace {

template <class Effect>
bool IsOn(const sc::Camera& view) {
  const auto* effect = view.gameObject().GetComponent<Effect>();
  return effect && effect->enabled();
}

}  // namespace

void ViewShakeCues::fire() {
  if (shake) shake->CallEffect(kShotProfile);
}

void ViewShakeCues::LateUpdate() {
  const sc::Camera* cam = view.get();
  const bool struck = cam && (IsOn<sc::ColorTintEffect>(*cam) || IsOn<sc::ScreenBleedEffect>(*cam));
  // Only the change from off to on counts, so an effect lit for thirty frames shakes the view
  // once.
  if (struck && !struck_ && shake) shake->CallEffect(kStrikeProfile);
  struck_ = struck;
}

}  // namespace content
