/*
 * Base for the physics tests: a test builds its scene with the Make helpers, advances it with
 * FixedSteps where simulation is wanted, and identifies ray hits by object name.
 */
#pragma once
// A headless world with helpers that place colliders.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/sphere_collider.h"
#include "tests/support/headless_world.h"

namespace sc::test {

class PhysicsTest : public HeadlessWorldTest {
 protected:
  // One fixed step per frame.
  static constexpr float kStep = 0.02f;
  void FixedSteps(int n) { Step(n, kStep); }

  // The size is the full edge length, so the default box reaches 0.5 to each side of its position.
  GameObject* MakeBox(const std::string& name, const Vector3& position,
                      const Vector3& size = Vector3(1.0f), int layer = 0) {
    GameObject* g = Make(name);
    g->transform().SetPosition(position);
    g->SetLayer(layer);
    g->AddComponent<BoxCollider>(size);
    return g;
  }
  GameObject* MakeSphere(const std::string& name, const Vector3& position, float radius,
                         bool trigger = false) {
    GameObject* g = Make(name);
    g->transform().SetPosition(position);
    g->AddComponent<SphereCollider>(radius)->SetIsTrigger(trigger);
    return g;
  }
  // Gives "-" when the hit has no collider, which lets a table of expected names include misses.
  // The name is read through the collider pointer, so the collider must still exist.
  static std::string HitName(const RaycastHit& h) {
    return h.collider ? h.collider->gameObject().name() : std::string("-");
  }
};

}  // namespace sc::test
