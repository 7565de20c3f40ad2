#pragma once
// The assault rifle's own clips, keyframed on its model, and the state machine that plays them
// on the rifle object's animator. The rifle code only sets the int "AnimCount":
//
//   0  Assault|Idle        rest pose
//   1  Assault|Fire        a short recoil kick, back in the rest pose after 0.1 s
//   2  Assault|MagazineOut the rifle rolls left, the magazine drops out of the well
//   3  Assault|MagazineIn  the new magazine comes up and seats, the rifle levels out
//
// Each state is entered from any other as soon as "AnimCount" names it. The reload clips follow
// the rifle's fixed timetable: out for 0.75 s, in for the remaining second, the magazine seating
// just after the model shows it again (1.5 s into the reload). Paths are relative to the rifle
// object, whose child "Model" holds the parts.
#include "content/guns/gun_catalogue.h"
#include "content/guns/rifle_model.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_controller.h"

namespace content {

struct AssaultClips {
  sc::ClipPtr idle, fire, magazineOut, magazineIn;
};

inline constexpr const char* kAssaultIdleState = "Assault|Idle";
inline constexpr const char* kAssaultFireState = "Assault|Fire";
inline constexpr const char* kAssaultMagazineOutState = "Assault|MagazineOut";
inline constexpr const char* kAssaultMagazineInState = "Assault|MagazineIn";
inline constexpr const char* kAssaultAnimCount = "AnimCount";

// How far below its seat the magazine hangs while out (metres, model space).
inline constexpr float kAssaultMagazineDrop = 0.16f;

AssaultClips BuildAssaultClips(const RifleGeometry& at);

// The rifle animator's controller over those clips (one per rifle: the clips follow its model).
sc::ControllerPtr AssaultRifleController(const AssaultClips& clips);

}  // namespace content
