/*
 * Builds a species' model and fills in its behaviour component from a creature spec (what it is)
 * and a placement (where it stands and heads). Fliers with flight data get a waypoint mover, while
 * other creatures get a ground follower when a terrain is given. The prefab form stores a spec and
 * a bare placement and runs the same builder for each copy, so spawned and directly placed
 * creatures are set up alike. An unknown species gives null on both routes.
 */
#include "content/missions/hunted_creature.h"

#include "content/creatures/blood_prefabs.h"
#include "content/creatures/creature_body_controller.h"
#include "content/creatures/creature_model.h"
#include "content/creatures/species_catalogue.h"
#include "content/missions/ground_follow.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/minimap_marker.h"
#include "engine/platform/waypoint_path_mover.h"
#include "game/creatures/body_controller.h"
#include "game/creatures/dino_behaviour_handler.h"

namespace content {
namespace {

using Dino = game::DinoBehaviourHandler;

// Fliers share RunAway with the run-aways; what tells them apart is Is_FlyingDino, set by the
// builder. With no default case, a compiler can warn when a new role is left out.
Dino::e_DinoBihaviour BehaviourOf(CreatureRole role) {
  switch (role) {
    case CreatureRole::ChargePlayer: return Dino::e_DinoBihaviour::AttacktoPlayer;
    case CreatureRole::AttackBystander: return Dino::e_DinoBihaviour::AttacktoCivilian;
    case CreatureRole::RunAway:
    case CreatureRole::Fly: break;
  }
  return Dino::e_DinoBihaviour::RunAway;
}

// Built on the first call and kept for the rest of the program, so all creatures draw on one
// template.
const sc::Prefab& BloodSpray() {
  static const sc::Prefab prefab = BloodPartPrefab();
  return prefab;
}

const sc::Prefab& BloodSplat() {
  static const sc::Prefab prefab = BloodProjectorPrefab();
  return prefab;
}

}  // namespace

bool IsKnownSpecies(std::string_view species) { return SpeciesCatalogue::Default().Find(species) != nullptr; }

game::DinoBehaviourHandler* BuildHuntedCreature(const CreatureSpec& creature, const CreaturePlacement& at,
                                                sc::GameObject* parent) {
  sc::World& world = sc::World::current();
  // Every way out has to close this staging: with null when the species has no model, with the
  // root once all fields are set.
  world.BeginStaging();
  CreatureParts parts = BuildCreature(creature.species, parent);
  if (!parts.valid()) {
    world.EndStaging(nullptr);
    return nullptr;
  }
  sc::GameObject* root = parts.root;
  root->transform().SetPositionAndRotation(at.position, sc::math::Euler(0.0f, at.yaw, 0.0f));
  // The behaviour drives a hunted creature: its body controller only follows the states the
  // behaviour plays. Its sound source is 2D, and a hunted creature is far off.
  if (game::BodyController* body = FindBodyController(root)) body->AI = true;
  if (auto* voice = root->GetComponent<sc::AudioSource>()) voice->SetEnabled(false);

  auto* dino = root->AddComponent<Dino>();
  dino->Is_FlyingDino = creature.role == CreatureRole::Fly;
  // The cast carries the number and not the name, so StartState must keep the same values as
  // e_DinoState.
  dino->m_DinoState = static_cast<Dino::e_DinoState>(creature.state);
  dino->m_DinoBehaviour = BehaviourOf(creature.role);
  dino->mb_RespondinStart = creature.respondInStart;
  dino->mf_HealthVal = creature.health;
  dino->mf_WalkSpeed = creature.walkSpeed;
  dino->mf_RunSpeed = creature.runSpeed;
  dino->mf_DistoAttack = creature.attackDistance;
  dino->mt_TargetPos = at.target;
  dino->mt_FlyPos = at.flyPos;
  dino->mat_Normal = parts.normalMaterial;
  dino->mat_Transparancy = parts.xrayMaterial;
  dino->mg_Brain = parts.brain;
  dino->mg_Heart = parts.heart;
  dino->mg_Lungs = parts.lungs;
  // A spec names a single organ, so at most one of these three flags is true.
  dino->mb_Brain = creature.organ == Organ::Brain;
  dino->mb_Heart = creature.organ == Organ::Heart;
  dino->mb_Lungs = creature.organ == Organ::Lungs;
  for (sc::GameObject* w : parts.weakPoints) dino->mg_Wkpts.emplace_back(w);
  dino->BloodPart = BloodSpray();
  dino->obj_HitBloodProjector = BloodSplat();

  if (parts.marker && at.blip)
    if (auto* marker = parts.marker->GetComponent<sc::MiniMapMarker>()) marker->sprite = at.blip;

  // A flier without flight data falls to the other branch and follows the ground if one is given.
  // With three waypoints the event below sits on index 2, the last, and passes the strike delay
  // along.
  if (creature.role == CreatureRole::Fly && creature.flight) {
    auto* mover = root->AddComponent<sc::WaypointPathMover>();
    for (sc::GameObject* w : at.flightPath) mover->waypoints.emplace_back(w);
    mover->speed = creature.flight->speed;
    mover->loop = false;
    mover->orientToPath = true;
    mover->playOnStart = true;
    // At the strike point the flight cycle takes over.
    mover->AddEvent(static_cast<int>(at.flightPath.size()) - 1, "Check_FlyingBehavior",
                    sc::Value(creature.flight->firstStrikeDelay));
  } else if (at.ground) {
    // After the body controller's ground step: the behaviour walks straight lines at speeds the
    // controller's easing toward the ground was not made for, so the height is put on the terrain.
    root->AddComponent<GroundFollow>()->ground = at.ground;
  }
  SetBodyControl(root, kBodyControllersInHunts);
  world.EndStaging(root);
  return dino;
}

// Without a body controller this returns early and leaves the rigid body as it is. Otherwise the
// two are switched together, so physics does not act on a body whose controller is off.
void SetBodyControl(sc::GameObject* creature, bool on) {
  game::BodyController* body = FindBodyController(creature);
  if (!body) return;
  body->SetEnabled(on);
  if (auto* rigid = creature->GetComponent<sc::Rigidbody>()) rigid->SetEnabled(on);
}

// The name is copied before the spec is moved into the lambda; taken afterwards it could be empty.
// The lambda owns its spec and placement, so the caller's may go away, but the terrain is held by
// plain pointer and must outlive the prefab.
sc::Prefab HuntedCreaturePrefab(CreatureSpec creature, sc::TerrainCollider* ground, sc::SpritePtr blip) {
  std::string name = creature.species;
  CreaturePlacement at;
  at.ground = ground;
  at.blip = std::move(blip);
  return sc::Prefab(std::move(name), [creature = std::move(creature), at = std::move(at)]() -> sc::GameObject* {
    game::DinoBehaviourHandler* dino = BuildHuntedCreature(creature, at, nullptr);
    return dino ? &dino->gameObject() : nullptr;
  });
}

}  // namespace content
