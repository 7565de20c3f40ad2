#pragma once
// The player's forearms and gloved hands holding a rifle (sniper or assault): one skinned mesh
// bound to the model's root, so the hands follow its recoil, reload tilt and ready motion.
namespace sc {
class GameObject;
}

namespace content {

struct RifleGeometry;
struct RifleModel;

// Builds "Hands" under `parent` (the object holding the model root, at its origin) on `layer`,
// holding the grips `at` names in the model space of `modelRoot`.
sc::GameObject* BuildRifleArms(const RifleGeometry& at, sc::GameObject* modelRoot, sc::GameObject* parent, int layer);
sc::GameObject* BuildRifleArms(const RifleModel& model, sc::GameObject* parent, int layer);

}  // namespace content
