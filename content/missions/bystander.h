#pragma once
// The people the sniper levels place (content/people's animated model):
//   - a guarded camper beside a tent: its trigger lets an attacking creature maul it
//     (game::CharcterHandler drains the HUD's health bar while the creature's body is inside and
//     plays the death fall through "Animval"); a blood splat and bleeding particles wait under it,
//     switched off;
//   - an onlooker: just the person in its pose, with a log under it when seated.
#include <string_view>

#include "content/people/person_model.h"

namespace sc {
class GameObject;
class UiImage;
}  // namespace sc

namespace content {

sc::GameObject* BuildBystander(sc::GameObject* parent, sc::UiImage* healthBar, std::string_view pose = "Idle");
sc::GameObject* BuildOnlooker(sc::GameObject* parent, std::string_view pose, Outfit outfit);

// The person in `pose` under `parent`, seated on a log when the pose sits.
PersonParts BuildPosedPerson(sc::GameObject* parent, std::string_view pose, Outfit outfit);

}  // namespace content
