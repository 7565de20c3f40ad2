#include "game/weapons/raycastfire_assault.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "game/creatures/dino_behaviour_handler.h"
#include "game/mission/free_world_handler.h"
#include "game/mission/game_manager.h"
#include "game/mission/level_info.h"
#include "game/profile/static_variables.h"
#include "game/weapons/assault_movement.h"
#include "game/weapons/hit_classification.h"

namespace game {

SC_DEFINE_METHODS(RayCastFire_Assault, sc::Component, SC_METHOD(RayCastFire_Assault, fire),
                  SC_METHOD(RayCastFire_Assault, firebullet), SC_METHOD(RayCastFire_Assault, BulletFired));

namespace {

constexpr float kShotDistance = 500.0f;
constexpr float kCompBodyDamage = 50.0f;
constexpr float kOrganDamage = 100.0f;  // head, brain, heart and lungs alike

// Shots alert the creatures only once the player stands at the wave position (a scene without the
// wave walk never walks, so its player always stands).
// The mission controller holds a level in the campaign modes only, so the mode (a profile read)
// is asked only without one.
void AlertCreatures() {
  if (const AssaultMovement* walk = AssaultMovement::_instance.get(); walk && !walk->mb_Reached) return;
  GameManager* manager = GameManager::_instance.get();
  if (LevelInfo* level = manager ? manager->scr_LevelInfo.get() : nullptr) {
    level->Make_AllDinoAlert();
    return;
  }
  if (StaticVariables::_iSelectedMode != HuntMode::FreeWorld) return;
  if (FreeWorldHandler* freeWorld = FreeWorldHandler::_instance.get()) freeWorld->Make_Alert();
}

void Damage(DinoBehaviourHandler* creature, float value, ShotKind kind) {
  if (creature) creature->Apply_Damage(value, kind);
}

void Bleed(DinoBehaviourHandler* creature, const sc::RaycastHit& hit) {
  if (creature) creature->Activate_BloodProjector(hit);
}

}  // namespace

void RayCastFire_Assault::Awake() { myScript = this; }

void RayCastFire_Assault::Update() {
  hits::ShowCrosshair(hits::ReadCrosshair(Updatehit, /*pteraHeadLabelled=*/false));
}

void RayCastFire_Assault::fire() {
  for (int i = 0; i < projectilecount; ++i) firebullet();
}

void RayCastFire_Assault::firebullet() {
  const sc::Vector3 direction = hits::SpreadDirection(transform(), inaccuracy);
  const sc::Vector3 origin = transform().position();
  AlertCreatures();
  sc::RaycastHit shot;
  if (!sc::Physics::Raycast(origin, direction, kShotDistance, shot)) return;
  hit = shot;

  // Every hit resolves now, first match wins; the organ counters count hits, kills or not.
  sc::GameObject& node = hit.collider->gameObject();
  const std::string& tag = node.tag();
  const std::string& name = node.name();
  DinoBehaviourHandler* creature = hits::CreatureOf(hit.collider);
  using K = DinoBehaviourHandler;
  auto organ = [&](int& counter, ShotKind kind) {
    ++counter;
    Damage(creature, kOrganDamage, kind);
    Bleed(creature, hit);
  };
  if (tag == "Comp_Body") {
    ++mi_BodyShots;
    Bleed(creature, hit);
    Damage(creature, kCompBodyDamage, K::kShotPlain);
  } else if (hits::Contains(tag, "_Body")) {
    ++mi_BodyShots;
    Damage(creature, mf_DamgeVal, K::kShotPlain);
    Bleed(creature, hit);
  } else if (hits::Contains(tag, "_Head")) {
    organ(mi_HeadShots, K::kShotHead);
  } else if (hits::Contains(tag, "PTera")) {
    ++mi_BodyShots;
    Bleed(creature, hit);
    Damage(creature, mf_DamgeVal, K::kShotPlain);
  } else if (hits::Contains(name, "_Brain")) {
    organ(mi_BrainShots, K::kShotBrain);
  } else if (hits::Contains(name, "Heart")) {
    organ(mi_HeartShots, K::kShotHeart);
  } else if (hits::Contains(name, "Lungs")) {
    organ(mi_LungShots, K::kShotLung);
  } else if (tag == "Untagged") {
    hits::PlaceBulletHole(impactnormal, hit);
  }
}

void RayCastFire_Assault::BulletFired(sc::Vector3) {}

}  // namespace game
