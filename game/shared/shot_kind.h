#pragma once
// What a shot hit, the second argument of DinoBehaviourHandler::Apply_Damage.
namespace game {

enum class ShotKind : int {
  Head = 0,
  Brain = 1,
  Heart = 2,
  Lung = 3,
  Plain = 4,       // immediate hit of a rifle ray
  BulletBody = 5,  // body hit delivered by the bullet camera
};

}  // namespace game
