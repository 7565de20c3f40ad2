#pragma once
// The bystanders' clips and their state machine. The controller declares the eighteen pose flags
// game::CharacterAnimSelector pushes ("WithGun" ... "SlowRun", all false) and the int "Animval"
// (100: the death fall, as game::CharcterHandler sets it). The first flag set, in the selector's
// order, picks the clip; with none set the person idles.
#include "engine/anim/animator_controller.h"

namespace content {

inline constexpr int kPersonDeathAnimval = 100;

// Shared by every person; its states are "Person|Idle", "Person|Phone", "Person|Sitting", ...
const sc::ControllerPtr& PersonController();

}  // namespace content
