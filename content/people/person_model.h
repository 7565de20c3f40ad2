#pragma once
// A low-poly bystander: one flat-shaded skinned mesh per outfit (shared) on the eleven bones of
// person_rig.h, the shared state machine of person_clips.h and a game::CharacterAnimSelector
// that applies its pose on the first frame.
//
//   Person_<outfit>    Animator, CharacterAnimSelector
//   ├─ Armature        hips ─ spine ─ head / armL ─ forearmL / armR ─ forearmR, thighs ─ shins
//   └─ Body            SkinnedMeshRenderer
//
// It stands on its origin facing +Z, about 1.8 m tall.
#include <string_view>

namespace sc {
class Animator;
class GameObject;
}  // namespace sc

namespace game {
class CharacterAnimSelector;
}

namespace content {

enum class Outfit { Ranger, Hiker, Camper, Guide, kCount };

struct PersonParts {
  sc::GameObject* root = nullptr;
  sc::Animator* animator = nullptr;
  game::CharacterAnimSelector* pose = nullptr;
};

// A person under `parent` holding `pose`, one of the selector's parameter names ("Dancing",
// "TalkingOnPhone", ...); an unknown pose is logged and the person idles.
PersonParts BuildPerson(sc::GameObject* parent, Outfit outfit, std::string_view pose);

}  // namespace content
