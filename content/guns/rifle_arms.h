#pragma once
// The player's forearms and gloved hands holding a rifle: one skinned mesh bound to the model's
// root, so the hands follow its recoil, reload tilt and ready motion.
namespace sc {
class GameObject;
}

namespace content {

struct RifleModel;

// Builds "Hands" under `parent` (the object holding the model root, at its origin) on `layer`.
sc::GameObject* BuildRifleArms(const RifleModel& model, sc::GameObject* parent, int layer);

}  // namespace content
