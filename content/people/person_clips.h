#pragma once
// The bystanders' clips and their state machine. The controller declares the eighteen pose flags
// game::CharacterAnimSelector pushes ("WithGun" ... "SlowRun", all false) and the int "Animval"
// (100: the death fall, as game::CharcterHandler sets it). The first flag set, in the selector's
// order, picks the clip; with none set the person idles.
#include <string_view>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_controller.h"

namespace content {

inline constexpr int kPersonDeathAnimval = 100;

// The state each pose flag plays ("TalkingOnPhone" → "Person|Phone"); "Person|Idle" for an
// unknown name.
std::string_view PersonStateFor(std::string_view flag);

// The clip of a state ("Person|Idle", "Person|Phone", ...); empty for an unknown name.
sc::ClipPtr PersonClip(std::string_view state);

// Shared by every person.
const sc::ControllerPtr& PersonController();

}  // namespace content
