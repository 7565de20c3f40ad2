#pragma once
// Binds a rig's camera shake (CamShakeEffect::CallEffect) to what the player lives through: the
// rifle's shot, heard as the "fire" message the rifle sends its ray node, where this component
// sits beside the shot resolution; and a creature's strike, seen as the strike tint or the
// flier's bleed switching on on the rig's main camera. The shake's own one-second cool-down
// decides whether a cue shakes.
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace sc {
class Camera;
}

namespace game {
class CamShakeEffect;
}

namespace content {

class ViewShakeCues : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  static constexpr int kShotProfile = 2;    // up and down for 0.3 s: the rifle's kick
  static constexpr int kStrikeProfile = 3;  // both ways for 0.2 s: a blow

  sc::Ref<game::CamShakeEffect> shake;
  sc::Ref<sc::Camera> view;  // the camera whose strike effects are watched

  // The rifle's shot (by message, after the shot is resolved on the same node).
  void fire();
  void LateUpdate() override;

 private:
  bool struck_ = false;  // a strike effect was on at the last look
};

}  // namespace content
