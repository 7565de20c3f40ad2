#pragma once
// A bystander's pose: the flags below, set on the scene object, are written into the bystander's
// animation state machine as bool parameters in the frame `_changeState` is set (which it then
// clears). Nothing is written before: a selector never asked keeps the controller's defaults.
#include <span>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace game {

class CharacterAnimSelector : public sc::Component {
 public:
  bool run = false;
  bool walk = false;
  bool dead = false;
  bool idle = false;
  bool dancing = false;
  bool sitting = false;
  bool crouch = false;
  bool climbingRope = false;
  bool shoot = false;
  bool withGun = false;
  bool psycoRun = false;
  bool slowRun = false;
  bool sitOnRoad = false;
  bool yelling = false;
  bool talkingOnPhone = false;
  bool girlTalking = false;
  bool tellingSecret = false;
  bool hanging = false;
  bool _changeState = false;    // request to push the flags
  sc::Ref<sc::Animator> _animator;  // taken once before the first frame

  void Start() override;
  void Update() override;

  // Sets the flag a bool parameter name stands for ("Dancing" → dancing); false for an unknown name.
  bool SetFlag(std::string_view parameter, bool value);
  // The parameter names, in the order they are pushed.
  static std::span<const std::string_view> ParameterNames();
};

}  // namespace game
