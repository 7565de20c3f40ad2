#pragma once
// A guarded bystander: a camper beside a tent. Its trigger lets an attacking creature maul it
// (game::CharcterHandler drains the HUD's health bar while the creature's body is inside); a
// blood splat and bleeding particles wait under it, switched off.
namespace sc {
class GameObject;
class UiImage;
}  // namespace sc

namespace content {

sc::GameObject* BuildBystander(sc::GameObject* parent, sc::UiImage* healthBar);

}  // namespace content
