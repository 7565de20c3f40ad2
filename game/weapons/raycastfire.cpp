/*
 * Resolves the sniper's shots and keeps the cross-hair label current. Each ray alerts the level,
 * then looks for a hit and stores it with its collider and creature. A special shot is counted and
 * handed to the bullet flight with creature animations switched off, and no damage is applied
 * here; other hits go through the immediate table, which wounds, removes a weak point or leaves a
 * bullet hole. The stored hit outlives the call, so the final bullet can be sent to the same point
 * later.
 */
#include "game/weapons/raycastfire.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "game/creatures/dino_behaviour_handler.h"
#include "game/mission/game_manager.h"
#include "game/mission/level_info.h"
#include "game/weapons/creature_freeze.h"
#include "game/weapons/generic_shooter.h"
#include "game/weapons/hit_classification.h"

namespace game {

SC_DEFINE_METHODS(raycastfire, sc::Component, SC_METHOD(raycastfire, fire), SC_METHOD(raycastfire, firebullet),
                  SC_METHOD(raycastfire, BulletFired), SC_METHOD(raycastfire, Call_FinalBullet));

namespace {

constexpr float kShotDistance = 500.0f;
constexpr float kCompBodyDamage = 50.0f;
constexpr float kWeakPointDamage = 30.0f;
constexpr float kPteraBodyDamage = 30.0f;
constexpr float kWeakPointRemoveDelay = 0.2f;

void AlertLevel() {
  GameManager* manager = GameManager::_instance.get();
  if (LevelInfo* level = manager ? manager->scr_LevelInfo.get() : nullptr) level->Make_AllDinoAlert();
}

void Wound(DinoBehaviourHandler* creature, const sc::RaycastHit& hit, float damage) {
  if (!creature) return;
  creature->Activate_BloodProjector(hit);
  creature->Apply_Damage(damage, DinoBehaviourHandler::kShotPlain);
}

void RemoveWeakPoint(DinoBehaviourHandler* creature, sc::GameObject& point, const sc::RaycastHit& hit) {
  if (!creature) return;
  Wound(creature, hit, kWeakPointDamage);
  // The point leaves the list before Set_Wkpt runs, so the creature no longer lists it during the
  // 0.2 seconds until the node is destroyed.
  auto& list = creature->mg_Wkpts;
  list.erase(std::remove_if(list.begin(), list.end(), [&point](const auto& r) { return r.get() == &point; }),
             list.end());
  creature->Set_Wkpt();
  sc::Destroy(&point, kWeakPointRemoveDelay);
}

}  // namespace

void raycastfire::Awake() { _instance = this; }

void raycastfire::Update() { hits::ShowCrosshair(hits::ReadCrosshair(Updatehit)); }

void raycastfire::fire() {
  for (int i = 0; i < projectilecount; ++i) firebullet();
}

void raycastfire::firebullet() {
  const sc::Vector3 direction = hits::SpreadDirection(transform(), inaccuracy);
  const sc::Vector3 origin = transform().position();
  // The alert comes before the cast, so a shot that hits nothing still rouses the level.
  AlertLevel();
  sc::RaycastHit shot;
  // Casting into a local keeps the previous hit, collider and creature intact when this ray
  // misses.
  if (!sc::Physics::Raycast(origin, direction, kShotDistance, shot)) return;
  hit = shot;
  hitCollider_ = hit.collider;
  hitCreature_ = hits::CreatureOf(hit.collider);
  if (genericShooter* rifle = genericShooter::myScript.get()) rifle->_bShowZoom = true;
  // This call also counts the shot and idles the creature, so it must run exactly once per hit.
  if (ShowBulletFire(hit)) {
    sc::Log::Debug("FIRE COLLIDER ::{}", hit.collider->gameObject().name());
    SetCreatureAnimationsEnabled(false);
    BulletFired(hit.point);
    return;
  }
  ResolveImmediateHit(hit);
}

bool raycastfire::ShowBulletFire(const sc::RaycastHit& _hit) {
  if (!_hit.collider) return false;
  const sc::GameObject& node = _hit.collider->gameObject();
  int* counter = nullptr;
  switch (hits::ClassifySpecialShot(node.tag(), node.name())) {
    case hits::SpecialShot::Head: counter = &mi_HeadShots; break;
    case hits::SpecialShot::Brain: counter = &mi_BrainShots; break;
    case hits::SpecialShot::Heart: counter = &mi_HeartShots; break;
    case hits::SpecialShot::Lungs: counter = &mi_LungShots; break;
    case hits::SpecialShot::None: return false;
  }
  // A special collider without an owning creature skips only the idling; it is still counted and
  // still starts the bullet flight.
  if (DinoBehaviourHandler* creature = hits::CreatureOf(_hit.collider)) creature->Make_Idle();
  ++*counter;
  return true;
}

void raycastfire::ResolveImmediateHit(const sc::RaycastHit& _hit) {
  sc::GameObject& node = _hit.collider->gameObject();
  const std::string& tag = node.tag();
  // The exact test has to precede the substring test: "Comp_Body" also contains "_Body" and would
  // otherwise take mf_DamgeVal instead of the fixed 50.
  if (tag == "Comp_Body") {
    ++mi_BodyShots;
    Wound(hits::CreatureOf(_hit.collider), _hit, kCompBodyDamage);
  } else if (hits::Contains(tag, "_Body")) {
    ++mi_BodyShots;
    Wound(hits::CreatureOf(_hit.collider), _hit, mf_DamgeVal);
  } else if (hits::Contains(node.name(), "WK_")) {
    // Reached only when the tag has no "_Body", since weak points are known by node name and the
    // tag tests above win.
    RemoveWeakPoint(hits::CreatureOf(_hit.collider), node, _hit);
  } else if (hits::Contains(tag, "PTera")) {
    ++mi_BodyShots;
    Wound(hits::CreatureOf(_hit.collider), _hit, kPteraBodyDamage);
  } else if (tag == "Untagged") {
    hits::PlaceBulletHole(impactnormal, _hit);
  }
}

void raycastfire::BulletFired(sc::Vector3 posToMove) {
  if (genericShooter* rifle = genericShooter::myScript.get()) rifle->CreateBullet(posToMove);
}

void raycastfire::Call_FinalBullet() { BulletFired(hit.point); }

}  // namespace game
