#pragma once
// The body controller of the dinosaurs without a controller of their own: the shared fields
// (body_controller.h) applied every frame — size, skins, forced level of detail and triangle
// count — and, with AI off, the model's viewer parameters driven from the keyboard and pointer:
// "State" 1 walks (W), 4 runs (left Shift and W), "Attack" follows the left button, "Idle" the
// number keys.
#include "game/creatures/body_controller.h"

namespace sc {
class Animator;
}

namespace game {

class SpeciesBodyController : public BodyController {
 public:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;

 private:
  sc::Animator* anim = nullptr;
};

}  // namespace game
