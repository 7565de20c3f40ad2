/*
 * Turns what a ray hits into game terms: a crosshair label, a special-shot kind, the creature that
 * owns the collider, a scattered shot direction and a bullet-hole decal. Labels come from constant
 * tables matched against the tag or name of the node hit. ReadCrosshair casts from the main camera
 * and decides what the HUD should do, and ShowCrosshair carries that out, so the reading can be
 * examined without a HUD.
 */
#include "game/weapons/hit_classification.h"

#include <array>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "game/creatures/dino_behaviour_handler.h"
#include "game/hud/in_game_ui_handler.h"

namespace game::hits {
namespace {

// Matched against the whole tag, so "Rex_Head" finds its row but "Rex_Head2" does not.
struct ExactRow {
  std::string_view body, head, label;
};
constexpr std::array<ExactRow, 12> kDinoRows{{
    {"Anky_Body", "Anky_Head", "[Ankylosaurus]"},
    {"Brach_Body", "Brach_Head", "[Brachiosaurus]"},
    {"Comp_Body", "Comp_Head", "[Compsognathus]"},
    {"Dilo_Body", "Dilo_Head", "[Dilophosaur]"},
    {"Rex_Body", "Rex_Head", "[T-Rex]"},
    {"Rap_Body", "Rap_Head", "[Raptor]"},
    {"Para_Body", "Para_Head", "[Parasaurolophus]"},
    {"Tric_Body", "Tric_Head", "[Triceratops]"},
    {"Dime_Body", "Dime_Head", "[Dimetrodon]"},
    {"Ovi_Body", "Ovi_Head", "[Oviraptor]"},
    {"Spino_Body", "Spino_Head", "[Spinosaurus]"},
    {"Steg_Body", "Steg_Head", "[Stegosaurus]"},
}};

struct ContainsRow {
  std::string_view part, label;
};
constexpr std::array<ContainsRow, 11> kAnimalRows{{
    {"Giraffe", "[Giraffe]"},
    {"Zebra", "[Zebra]"},
    {"Lion", "[Lion]"},
    {"Buffalo", "[Buffalo]"},
    {"Hyena", "[Hyena]"},
    {"Cheetha", "[Cheetha]"},
    {"Rhino", "[Rhinoceros]"},
    {"Gorilla", "[Gorilla]"},
    {"Camel", "[Camel]"},
    {"Hippo", "[Hippopotamus]"},
    {"Deer", "[Deer]"},
}};
// Looked up in the node's name, unlike the creature tables, which use its tag.
constexpr std::array<ContainsRow, 3> kOrganRows{{
    {"_Brain", "[Brain]"},
    {"Heart", "[Heart]"},
    {"Lungs", "[Lungs]"},
}};

constexpr std::string_view kPteraLabel = "[Pteranodon]";

constexpr float kProbeDistance = 1000.0f;

}  // namespace

// Creature tags are tried before organ names, so a node with both gets the creature's label. With
// pteraHeadLabelled false, "PTera_Head" falls through to the later tables. The returned view
// points at constant text and outlives the call; an empty one means no match.
std::string_view CrosshairLabel(std::string_view tag, std::string_view name, bool pteraHeadLabelled) {
  for (const ExactRow& row : kDinoRows)
    if (tag == row.body || tag == row.head) return row.label;
  if (tag == "PTera" || (pteraHeadLabelled && tag == "PTera_Head")) return kPteraLabel;
  for (const ContainsRow& row : kAnimalRows)
    if (Contains(tag, row.part)) return row.label;
  for (const ContainsRow& row : kOrganRows)
    if (Contains(name, row.part)) return row.label;
  return {};
}

// Gives 12 + 1 + 11 = 24 labels in table order; organ labels are left out.
std::vector<std::string_view> CreatureLabels() {
  std::vector<std::string_view> labels;
  for (const ExactRow& row : kDinoRows) labels.push_back(row.label);
  labels.push_back(kPteraLabel);
  for (const ContainsRow& row : kAnimalRows) labels.push_back(row.label);
  return labels;
}

CrosshairReading ReadCrosshair(sc::RaycastHit& into, bool pteraHeadLabelled) {
  sc::Camera* cam = sc::Camera::main();
  if (!cam) return {};
  const sc::Transform& view = cam->transform();
  // Reset before the cast so that a miss cannot leave the caller with an earlier hit. Without a
  // main camera, into is not touched.
  into = sc::RaycastHit{};
  if (!sc::Physics::Raycast(view.position(), view.forward(), kProbeDistance, into))
    return {CrosshairReading::Kind::Clear, {}};
  const sc::GameObject& node = into.collider->gameObject();
  const std::string_view label = CrosshairLabel(node.tag(), node.name(), pteraHeadLabelled);
  if (label.empty()) return {CrosshairReading::Kind::Clear, {}};
  const DinoBehaviourHandler* creature = CreatureOf(into.collider);
  // A labelled node still needs a living creature above it; otherwise the default reading is
  // returned instead of an explicit Clear.
  if (!creature || creature->mf_HealthVal <= 0.0f) return {};
  return {CrosshairReading::Kind::Show, label};
}

// Clear sends an empty string to wipe the name, whereas Keep returns early and leaves the HUD as
// it was.
void ShowCrosshair(const CrosshairReading& reading) {
  if (reading.kind == CrosshairReading::Kind::Keep) return;
  InGameUIHandler* hud = InGameUIHandler::_instance.get();
  if (!hud) return;
  hud->DisplayName(reading.kind == CrosshairReading::Kind::Show ? std::string(reading.label) : std::string());
}

// The head test comes first and uses the tag, so a head-tagged node counts as Head even if its
// name contains "Heart".
SpecialShot ClassifySpecialShot(std::string_view tag, std::string_view name) {
  if (Contains(tag, "_Head")) return SpecialShot::Head;
  if (Contains(name, "_Brain")) return SpecialShot::Brain;
  if (Contains(name, "Heart")) return SpecialShot::Heart;
  if (Contains(name, "Lungs")) return SpecialShot::Lungs;
  return SpecialShot::None;
}

DinoBehaviourHandler* CreatureOf(const sc::Collider* collider) {
  return collider ? collider->gameObject().GetComponentInParent<DinoBehaviourHandler>() : nullptr;
}

// The offsets along up and right are drawn separately, so the spread is a square, not a circle.
// With inaccuracy 0.08 one axis alone tilts the shot by up to about 4.6 degrees, and a corner by
// about 6.5. Drawing a and b in separate statements fixes the order in which random numbers are
// used.
sc::Vector3 SpreadDirection(const sc::Transform& node, float inaccuracy) {
  const sc::Quaternion r = node.rotation();
  const float a = sc::Random::Range(-inaccuracy, inaccuracy);
  const float b = sc::Random::Range(-inaccuracy, inaccuracy);
  return sc::math::Normalize(r * sc::math::kForward + a * (r * sc::math::kUp) + b * (r * sc::math::kRight));
}

// Returns null when there is no decal or it cannot be created. Parenting the hole to the transform
// hit makes it follow a moving target.
sc::GameObject* PlaceBulletHole(const sc::Prefab& decal, const sc::RaycastHit& hit) {
  if (!decal) return nullptr;
  const sc::Quaternion onSurface = sc::math::FromToRotation(sc::math::kUp, hit.normal);
  sc::GameObject* hole = sc::Instantiate(decal, hit.point, onSurface);
  if (!hole) return nullptr;
  if (hit.transform) hole->transform().SetParent(hit.transform, true);
  hole->SetName("BulletShot");
  return hole;
}

}  // namespace game::hits
