/*
 * Builds creatures from the species catalogue in a headless world and checks what other code looks
 * up in them: tags and names that shot resolution reads, bone paths, animator states and
 * parameters, sizes, levels of detail and x-ray materials. Many tests call BuildCreature, change
 * the tree through the returned CreatureParts, and step the world so that physics, animation or
 * the choice of level catches up before they look again. Tests of fixed data read the blueprint or
 * the catalogue instead. Loops over species put the name in a trace, so a failure tells which one
 * broke.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/creatures/creature_blueprint.h"
#include "content/creatures/creature_model.h"
#include "content/creatures/species_catalogue.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/minimap_marker.h"
#include "engine/render/camera.h"
#include "engine/render/lod_group.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/store/profile_store.h"
#include "game/profile/static_variables.h"
#include "game/weapons/hit_classification.h"
#include "tests/support/headless_world.h"

namespace {

using content::BuildCreature;
using content::CreatureParts;
using content::SpeciesInfo;
using sc::Collider;
using sc::GameObject;
using sc::Vector3;

// Matches the part anywhere in the string and by exact case, so "_Brain" is found in "Rap_Brain"
// but not in "Brain".
bool Has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// The sniper rifle's cross-hair label for a node, from the real table.
std::string_view Label(const std::string& tag, const std::string& name) { return game::hits::CrosshairLabel(tag, name); }

// Every species of the catalogue (the catalogue test ties it to the cross-hair table's rows).
const std::vector<SpeciesInfo>& AllSpecies() { return content::SpeciesCatalogue::Default().all(); }

class CreatureModelTest : public sc::test::HeadlessWorldTest {
 protected:
  // The true takes in inactive objects as well; organs and weak points start switched off and
  // would otherwise be missed.
  std::vector<Collider*> CollidersOf(GameObject* root) { return root->GetComponentsInChildren<Collider>(true); }
};

TEST_F(CreatureModelTest, CatalogueHoldsOneSpeciesPerCreatureRowOfTheLabelTable) {
  const auto& catalogue = content::SpeciesCatalogue::Default();
  const std::vector<std::string_view> labels = game::hits::CreatureLabels();
  // Equal counts, no label seen twice and, at the end, equal sets together prove that species and
  // table rows pair off one to one.
  ASSERT_EQ(catalogue.all().size(), labels.size());
  std::set<std::string_view> seen;
  for (const SpeciesInfo& s : catalogue.all()) {
    SCOPED_TRACE(s.name);
    // Shot resolution reads both tags as the species' row, and only the head tag as a head shot.
    EXPECT_EQ(Label(s.bodyTag, ""), s.label);
    EXPECT_EQ(Label(s.headTag, ""), s.label);
    EXPECT_EQ(game::hits::ClassifySpecialShot(s.headTag, ""), game::hits::SpecialShot::Head);
    EXPECT_EQ(game::hits::ClassifySpecialShot(s.bodyTag, ""), game::hits::SpecialShot::None);
    EXPECT_TRUE(seen.insert(s.label).second) << "one species per row";
    // Compares addresses, so Find has to return the catalogue's own entry and not an equal copy.
    EXPECT_EQ(catalogue.Find(s.armature), &s) << "found by armature name too";
  }
  EXPECT_EQ(seen, std::set<std::string_view>(labels.begin(), labels.end()));
}

TEST_F(CreatureModelTest, EverySpeciesHasItsTreeSkeletonAndHitParts) {
  for (const SpeciesInfo& row : AllSpecies()) {
    SCOPED_TRACE(row.name);
    const CreatureParts parts = BuildCreature(row.name);
    // A failed ASSERT leaves the whole test, so later species go unchecked; it is kept for what
    // the following lines dereference.
    ASSERT_TRUE(parts.valid());
    GameObject* root = parts.root;

    // Child 0 the skeleton, child 1 the skinned body the x-ray material goes on.
    ASSERT_GE(root->transform().childCount(), 2);
    EXPECT_EQ(&root->transform().GetChild(0)->gameObject(), parts.armature);
    // The body object carries three skinned renderers, one for each level of detail, and this
    // lookup has to yield the full one.
    auto* skin = root->transform().GetChild(1)->gameObject().GetComponent<sc::SkinnedMeshRenderer>();
    ASSERT_NE(skin, nullptr);
    ASSERT_TRUE(skin->sharedMesh && skin->sharedMesh->skinned());
    EXPECT_GE(skin->bones().size(), 20u);
    EXPECT_TRUE(skin->sharedMesh->Validate());
    // Checks the first bone index of each vertex, which must lie inside the renderer's bone list
    // or skinning would read past its end.
    for (const sc::BoneWeight& w : skin->sharedMesh->boneWeights)
      ASSERT_LT(w.index[0], skin->bones().size());
    EXPECT_EQ(skin->sharedMaterial(), parts.normalMaterial);
    EXPECT_NE(parts.xrayMaterial, nullptr);
    ASSERT_NE(root->GetComponent<sc::Animator>(), nullptr);
    EXPECT_TRUE(root->GetComponent<sc::Animator>()->HasParameter("AnimCount"));
    EXPECT_NE(root->GetComponentInChildren<sc::MiniMapMarker>(), nullptr);

    // The two flags record that at least one collider of each tag turned up, since a species may
    // have several; the organs are counted because exactly one of each is allowed.
    bool body = false, head = false;
    int brains = 0, hearts = 0, lungs = 0, weak = 0;
    // Sorts every collider by tag first and by name second. Body and head parts are known by their
    // exact tags; whatever is left has to be an organ or a weak point by its name, and a collider
    // that fits neither fails the test.
    for (Collider* c : CollidersOf(root)) {
      const GameObject& go = c->gameObject();
      const std::string& tag = go.tag();
      const std::string& name = go.name();
      EXPECT_EQ(go.layer(), content::kCreatureLayer) << name;
      EXPECT_FALSE(c->isTrigger()) << name;
      if (tag == row.bodyTag || tag == row.headTag) {
        (tag == row.bodyTag ? body : head) = true;
        EXPECT_TRUE(go.activeInHierarchy()) << name;
        EXPECT_EQ(Label(tag, name), row.label) << name;
        // A body part named like an organ or a weak point would be misread by shot resolution.
        for (const char* word : {"_Brain", "Heart", "Lungs", "WK_"}) EXPECT_FALSE(Has(name, word)) << name;
        // Hit parts are active from the start, so they must not reach the check below that the
        // object is switched off.
        continue;
      }
      EXPECT_FALSE(go.activeSelf()) << name << " is shown only when the level asks";
      if (Has(name, "_Brain")) {
        ++brains;
        EXPECT_TRUE(Has(tag, "Brain"));
        EXPECT_EQ(Label(tag, name), "[Brain]");
      } else if (Has(name, "Heart")) {
        ++hearts;
        EXPECT_TRUE(Has(tag, "Heart"));
        EXPECT_EQ(Label(tag, name), "[Heart]");
      } else if (Has(name, "Lungs")) {
        ++lungs;
        EXPECT_TRUE(Has(tag, "Lungs"));
        EXPECT_EQ(Label(tag, name), "[Lungs]");
      } else if (Has(name, "WK_")) {
        ++weak;
        // No tag any shot rule matches: only the weak-point name decides.
        for (const char* word : {"_Body", "_Head", "PTera", "Untagged"}) EXPECT_FALSE(Has(tag, word)) << tag;
      } else {
        ADD_FAILURE() << "unexpected collider " << name << " tagged " << tag;
      }
    }
    EXPECT_TRUE(body);
    EXPECT_TRUE(head);
    EXPECT_EQ(brains, 1);
    EXPECT_EQ(hearts, 1);
    EXPECT_EQ(lungs, 1);
    EXPECT_GE(weak, 3);
    EXPECT_EQ(parts.brain->name(), std::string(parts.armature->name()) + "_Brain");
    EXPECT_NE(parts.brain->GetComponent<sc::MeshRenderer>(), nullptr) << "organs show under the x-ray view";
    // The list in CreatureParts and the colliders found by walking the tree must agree, or a weak
    // point could be present but unknown to whoever uses the list.
    EXPECT_EQ(parts.weakPoints.size(), static_cast<size_t>(weak));
  }
}

TEST_F(CreatureModelTest, ModelsKeepTheirNominalSize) {
  for (const SpeciesInfo& row : AllSpecies()) {
    SCOPED_TRACE(row.name);
    // Measures the mesh in the blueprint, so no creature has to be placed in the world.
    const content::CreatureBlueprint* bp = content::FindBlueprint(row.name);
    ASSERT_NE(bp, nullptr);
    const content::SpeciesInfo& s = *bp->species;
    const sc::Bounds& b = bp->body->bounds;
    const Vector3 size = b.size();
    // Fliers are judged by wingspan alone, within a fifth: a span of 10 may measure 8 to 12. The
    // checks of length and of feet on the ground are skipped for them.
    if (s.flies()) {
      EXPECT_NEAR(size.x, s.wingspan, 0.2f * s.wingspan);
      continue;
    }
    // For a length of 4 the body may measure 3 to 5.4 along z; for a hip height of 2 it may stand
    // 2 to 7 tall, with its lowest point within 0.1 of the ground.
    EXPECT_GT(size.z, 0.75f * s.length);
    EXPECT_LT(size.z, 1.35f * s.length);
    EXPECT_NEAR(b.min().y, 0.0f, 0.05f * s.hipHeight) << "feet on the ground at the origin";
    EXPECT_GT(size.y, s.hipHeight);
    EXPECT_LT(size.y, 3.5f * s.hipHeight);
  }
}

TEST_F(CreatureModelTest, ShotsAtFlankAndHeadHitTheTaggedColliders) {
  float x = 0.0f;
  std::vector<std::pair<const SpeciesInfo*, CreatureParts>> built;
  for (const SpeciesInfo& row : AllSpecies()) {
    CreatureParts parts = BuildCreature(row.name);
    x += 40.0f;  // apart, so no ray crosses a neighbour
    parts.root->transform().SetPosition({x, 0.0f, 0.0f});
    built.emplace_back(&row, parts);
  }
  // The roots were moved after building, so the world is stepped once before rays are cast at the
  // colliders' new places.
  Step();
  for (const auto& [row, parts] : built) {
    SCOPED_TRACE(row->name);
    const content::CreatureLayout& l = content::FindBlueprint(row->name)->layout;
    const Vector3 origin = parts.root->transform().position();
    // Shoots across the creature from its +x side: the ray starts 15 beyond the target and runs 30
    // towards -x, ending 15 past it. The target is in the creature's own space, and adding the
    // origin is enough because the roots are moved but not turned. A miss returns an empty tag,
    // which then fails the comparison.
    const auto shoot = [&](const Vector3& target) {
      sc::RaycastHit hit;
      const Vector3 from = origin + target + Vector3(15.0f, 0.0f, 0.0f);
      EXPECT_TRUE(sc::Physics::Raycast(from, Vector3(-1, 0, 0), 30.0f, hit));
      return hit.collider ? hit.collider->gameObject().tag() : std::string();
    };
    const content::PartFrame flank = l.FrameAt(*l.Part(content::PartKind::Torso), 0.5f);
    EXPECT_EQ(shoot(flank.position), row->bodyTag);
    const content::PartFrame head = l.FrameAt(*l.Part(content::PartKind::Head), 0.5f);
    EXPECT_EQ(shoot(head.position), row->headTag);
  }
}

TEST_F(CreatureModelTest, BodyControllerBonePathsResolve) {
  const CreatureParts rap = BuildCreature("Raptor");
  sc::Transform& r = rap.root->transform();
  std::string tail = "Rap/root/pelvis/tail0";
  // Extends the path link by link, tail0/tail1 and so on to tail11, because Find needs every
  // parent on the way; a single renamed bone breaks the whole path.
  for (int i = 1; i <= 11; ++i) tail += "/tail" + std::to_string(i);
  std::string spine = "Rap/root/spine0";
  for (int i = 1; i <= 5; ++i) spine += "/spine" + std::to_string(i);
  for (const std::string& path : {tail, spine, spine + "/left arm0", spine + "/right arm0",
                                  spine + "/neck0/neck1/neck2/neck3/head"})
    EXPECT_NE(r.Find(path), nullptr) << path;

  const CreatureParts anky = BuildCreature("Ankylosaurus");
  sc::Transform& a = anky.root->transform();
  for (const char* path : {"Anky/root/pelvis/tail0/tail1/tail2/tail3/tail4/tail5", "Anky/root/spine0/spine1/spine2",
                           "Anky/root/spine0/spine1/spine2/spine3/spine4/neck0/neck1/neck2/neck3/head"})
    EXPECT_NE(a.Find(path), nullptr) << path;

  // Each bone's local Y runs along it and local Z points up, so a turn about Z swings it sideways.
  const sc::Transform* spine0 = r.Find("Rap/root/spine0");
  const sc::Transform* spine1 = r.Find("Rap/root/spine0/spine1");
  const Vector3 along = sc::math::Normalize(spine1->position() - spine0->position());
  // A dot product above 0.99 allows about 8 degrees between the bone's Y axis and the line to the
  // next bone; the 0.9 below allows about 26 degrees between its Z axis and straight up.
  EXPECT_GT(sc::math::Dot(spine0->rotation() * Vector3(0, 1, 0), along), 0.99f);
  EXPECT_GT((spine0->rotation() * Vector3(0, 0, 1)).y, 0.9f);
}

TEST_F(CreatureModelTest, BodyControllersFindTheirStatesAndParameters) {
  const struct {
    const char* species;
    std::array<const char*, 7> states;
  } kCases[] = {{"Raptor", {"Rap|StandA", "Rap|HuntWalk", "Rap|HuntRun", "Rap|EatA", "Rap|AttackA", "Rap|StandC", "Rap|Die"}},
                {"Ankylosaurus",
                 {"Anky|Stand1A", "Anky|HuntWalk", "Anky|HuntRun", "Anky|EatA", "Anky|AttackLoop", "Anky|Stand1B", "Anky|Die1"}}};
  for (const auto& c : kCases) {
    // The controller is read from the blueprint, so the lookups need neither a creature nor a
    // step. A negative index means that the name is not there.
    const sc::ControllerPtr& controller = content::FindBlueprint(c.species)->controller;
    for (const char* state : c.states) EXPECT_GE(controller->FindState(state), 0) << state;
    for (const char* p : {"AnimCount", "State", "Idle", "Attack", "Onground"})
      EXPECT_GE(controller->FindParameter(p), 0) << p;
  }
}

TEST_F(CreatureModelTest, AnimCountReachesEveryStateOfEverySpecies) {
  for (const SpeciesInfo& row : AllSpecies()) {
    SCOPED_TRACE(row.name);
    const CreatureParts parts = BuildCreature(row.name);
    const content::StateNames& states = parts.species->states;
    // Ends with 6, the death, after a return to 0 from 5, so no other state has to be reached from
    // the dead one.
    for (int k : {1, 2, 3, 4, 5, 0, 6}) {
      parts.animator->SetInteger("AnimCount", k);
      // Twenty steps must be enough for the blend into the new state to finish; the transition
      // check below fails if it is still running.
      Step(20);
      const sc::AnimatorStateInfo info = parts.animator->GetCurrentAnimatorStateInfo(0);
      // The value of AnimCount is also the index into the species' state names, so the order of
      // that list is part of the contract.
      EXPECT_TRUE(info.IsName(states[static_cast<size_t>(k)])) << "AnimCount " << k << " plays " << info.name();
      EXPECT_FALSE(parts.animator->IsInTransition(0));
    }
    // Removed at once so that the steps for the next species don't animate this one as well.
    world.DestroyImmediate(parts.root);
  }
}

TEST_F(CreatureModelTest, ViewerKeysDriveAModelWhileNothingWritesAnimCount) {
  const CreatureParts parts = BuildCreature("Triceratops");
  const content::StateNames& states = parts.species->states;
  // Takes an index into the same state list that AnimCount uses, so the keys and the parameter are
  // checked against one numbering: 0 for rest, 1 for walking, 2 for running, 4 for attacking.
  const auto playing = [&](size_t k) { return parts.animator->GetCurrentAnimatorStateInfo(0).IsName(states[k]); };
  world.input().Key(sc::KeyCode::W, true);
  Step(20);
  EXPECT_TRUE(playing(1)) << "W walks";
  world.input().Key(sc::KeyCode::LeftShift, true);
  Step(20);
  EXPECT_TRUE(playing(2)) << "left Shift and W run";
  // Keys stay down until released here, so both are let go before the button is pressed; otherwise
  // the attack would be tested against a held run.
  world.input().Key(sc::KeyCode::W, false);
  world.input().Key(sc::KeyCode::LeftShift, false);
  world.input().PointerButton(0, true);
  Step(20);
  EXPECT_TRUE(playing(4)) << "the left button attacks";
  world.input().PointerButton(0, false);
  Step(20);
  EXPECT_TRUE(playing(0));

  // A behaviour's AnimCount takes over from the keys.
  world.input().Key(sc::KeyCode::W, true);
  // W is still held, so seeing state 3 instead of the walk shows that the parameter wins over the
  // key.
  parts.animator->SetInteger("AnimCount", 3);
  Step(20);
  EXPECT_TRUE(playing(3));
}

TEST_F(CreatureModelTest, BoundPoseMatchesTheMeshAndClipsMoveIt) {
  const CreatureParts parts = BuildCreature("Zebra");
  sc::Mesh baked;
  // Baked before the first step, while no clip has moved a bone yet, so the result can be compared
  // with the mesh vertex by vertex.
  parts.skin->BakeMesh(baked);
  const sc::Mesh& mesh = *parts.skin->sharedMesh;
  ASSERT_EQ(baked.vertices.size(), mesh.vertices.size());
  float worst = 0.0f;
  for (size_t i = 0; i < mesh.vertices.size(); ++i)
    worst = std::max(worst, sc::math::Distance(baked.vertices[i], mesh.vertices[i]));
  EXPECT_LT(worst, 1e-3f) << "skinned at the bind pose the body is the mesh";

  sc::Transform* thigh = parts.root->transform().Find("Zebra/root/pelvis/left leg0");
  ASSERT_NE(thigh, nullptr);
  // A copy of the rotation at rest, taken before the walk starts, as the thigh itself will turn.
  const sc::Quaternion bind = thigh->localRotation();
  parts.animator->SetInteger("AnimCount", 1);
  Step(15);
  EXPECT_GT(sc::math::Angle(thigh->localRotation(), bind), 5.0f) << "walking swings the legs";

  parts.animator->SetInteger("AnimCount", 6);
  // Gives the death clip time to bring the body down before it is measured.
  StepSeconds(2.5f);
  parts.skin->BakeMesh(baked);
  // The limits below read the bounds, so these are worked out from the freshly baked vertices
  // first.
  baked.RecalculateBounds();
  // A body that stood 1.5 high must now stay under 0.9.
  EXPECT_LT(baked.bounds.max().y, 0.6f * mesh.bounds.max().y) << "the dead body lies on the ground";
  EXPECT_GT(baked.bounds.min().y, -0.25f) << "and not under it";
}

TEST_F(CreatureModelTest, PteranodonFlapsItsWings) {
  const CreatureParts parts = BuildCreature("Pteranodon");
  sc::Transform* wing = parts.root->transform().Find("Ptera/root/spine0/spine1/spine2/right wing0");
  ASSERT_NE(wing, nullptr);
  parts.animator->SetInteger("AnimCount", 1);
  // The extremes start the wrong way round, so the first sample replaces both.
  float low = 1e9f, high = -1e9f;
  for (int i = 0; i < 60; ++i) {
    Step();
    // Follows a point one unit along the bone's own Y axis in world space; it rises and falls when
    // the bone turns, even if the joint itself stays put.
    const float tipY = wing->TransformPoint(Vector3(0, 1, 0)).y;
    low = std::min(low, tipY);
    high = std::max(high, tipY);
  }
  EXPECT_GT(high - low, 0.3f);
}

TEST_F(CreatureModelTest, EveryBodyHasThreeLevelsOfDetailOnTheSameSkeleton) {
  for (const SpeciesInfo& row : AllSpecies()) {
    SCOPED_TRACE(row.name);
    const CreatureParts parts = BuildCreature(row.name);
    ASSERT_NE(parts.lods, nullptr);
    EXPECT_EQ(parts.lods, parts.root->GetComponent<sc::LODGroup>());
    const auto& lods = parts.lods->lods();
    ASSERT_EQ(lods.size(), 3u);
    // The order of the components matters: index 0 is the full body, and the loop pairs each
    // further one with the level of the same index.
    const std::vector<sc::SkinnedMeshRenderer*> bodies = parts.body->GetComponents<sc::SkinnedMeshRenderer>();
    ASSERT_EQ(bodies.size(), 3u) << "every level on the body object";
    EXPECT_EQ(bodies[0], parts.skin) << "the full body comes first";
    // The largest possible count lets the full body pass the first comparison. After that each
    // level must have strictly fewer triangles than the one before, and after the loop this holds
    // the coarsest count.
    size_t previous = SIZE_MAX;
    for (size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(lods[i].screenRelativeHeight, content::kBodyLodHeights[i]);
      ASSERT_EQ(lods[i].renderers.size(), 1u);
      EXPECT_EQ(lods[i].renderers[0].get(), bodies[i]);
      EXPECT_EQ(bodies[i]->enabled(), i == 0) << "the full body until the first evaluation";
      // With the same bones in the same order, one skeleton moves all three bodies and a switch of
      // level does not change the pose.
      EXPECT_EQ(bodies[i]->bones(), parts.skin->bones());
      const sc::Mesh& mesh = *bodies[i]->sharedMesh;
      EXPECT_TRUE(mesh.Validate());
      EXPECT_LT(mesh.triangleCount(), previous);
      previous = mesh.triangleCount();
      const Vector3 size = mesh.bounds.size(), full = parts.skin->sharedMesh->bounds.size();
      // Each axis may differ from the full body by a tenth: 2.0 may become 1.8 to 2.2.
      for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(size[axis], full[axis], 0.1f * full[axis]) << "same shape";
      sc::Mesh baked;
      bodies[i]->BakeMesh(baked);
      float worst = 0.0f;
      for (size_t v = 0; v < mesh.vertices.size(); ++v)
        worst = std::max(worst, sc::math::Distance(baked.vertices[v], mesh.vertices[v]));
      EXPECT_LT(worst, 1e-3f) << "bound at the same pose as the full body";
    }
    // The product comes before the division, as 6 / 10 alone would be 0 in integers: 1000
    // triangles give a limit of 600.
    EXPECT_LT(previous, parts.skin->sharedMesh->triangleCount() * 6 / 10) << "the coarsest saves";
    world.DestroyImmediate(parts.root);
  }
}

TEST_F(CreatureModelTest, FarCreatureDrawsItsCoarsestBodyInWhatTheFullBodyWears) {
  // The level depends on how much of the screen's height the creature takes up, so the screen size
  // is fixed for the distances below to give known levels.
  sc::Screen::width = 1280;
  sc::Screen::height = 720;
  GameObject* eye = Make("Eye");
  eye->SetTag("MainCamera");
  eye->AddComponent<sc::Camera>();
  const CreatureParts parts = BuildCreature("Raptor");
  // Counted before any switch of level, to show later that the level drawn leaves the hit
  // colliders as they were.
  const size_t colliders = CollidersOf(parts.root).size();
  const std::vector<sc::SkinnedMeshRenderer*> bodies = parts.body->GetComponents<sc::SkinnedMeshRenderer>();
  // Only the creature moves, never the eye. At 400 it is tiny on the screen, yet the coarsest body
  // must still be drawn.
  for (const auto& [distance, level] : {std::pair{2.0f, 0}, std::pair{8.0f, 1}, std::pair{400.0f, 2}}) {
    SCOPED_TRACE(distance);
    parts.root->transform().SetPosition({0, 0, distance});
    Step();
    EXPECT_EQ(parts.lods->currentLOD(), level) << "never culled";
    // Exactly one body may be enabled at a time, or two would be drawn over each other.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(bodies[static_cast<size_t>(i)]->enabled(), i == level);
    EXPECT_EQ(parts.lods->visibleTriangleCount(), static_cast<int>(bodies[static_cast<size_t>(level)]->sharedMesh->triangleCount()));
  }
  EXPECT_EQ(CollidersOf(parts.root).size(), colliders);
  // The x-ray view dresses the first skinned mesh of the body; the coarser ones follow it.
  parts.skin->SetSharedMaterial(parts.xrayMaterial);
  // The material was set on the full body alone; the step lets the coarser bodies take it over,
  // and the second change below shows that they also follow it back.
  Step();
  for (const sc::SkinnedMeshRenderer* body : bodies) EXPECT_EQ(body->sharedMaterial(), parts.xrayMaterial);
  parts.skin->SetSharedMaterial(parts.normalMaterial);
  Step();
  EXPECT_EQ(bodies[2]->sharedMaterial(), parts.normalMaterial);
}

TEST_F(CreatureModelTest, FindCreaturePartsRecoversABuiltTree) {
  const CreatureParts built = BuildCreature("Stegosaurus");
  // Starts from nothing but the root. The comparisons are of pointers, so the same objects have to
  // be found and not just similar ones, and the weak points must come in the same order.
  const CreatureParts found = content::FindCreatureParts(built.root);
  EXPECT_EQ(found.armature, built.armature);
  EXPECT_EQ(found.skin, built.skin);
  EXPECT_EQ(found.lods, built.lods);
  EXPECT_EQ(found.animator, built.animator);
  EXPECT_EQ(found.brain, built.brain);
  EXPECT_EQ(found.heart, built.heart);
  EXPECT_EQ(found.lungs, built.lungs);
  EXPECT_EQ(found.weakPoints, built.weakPoints);
  EXPECT_EQ(found.marker, built.marker);
  EXPECT_EQ(found.species, built.species);
}

TEST_F(CreatureModelTest, XRayPaletteChoiceReachesBodyAndOrganMaterials) {
  // Has to come before the store is opened, since it checks the colour used while there is no
  // profile.
  EXPECT_EQ(content::CreatureXRayMaterial()->color, sc::Material::XRay()->color) << "no profile: standard";
  sc::ProfileStore::Open(std::string(sc::ProfileStore::kMemoryPath));
  struct Case {
    int palette;
    bool organVertexColors;  // the standard organs keep their meshes' pink, red and salmon
  };
  for (const Case c : {Case{game::StaticVariables::kXRayStandard, true}, Case{game::StaticVariables::kXRayHighContrast, false}}) {
    SCOPED_TRACE(c.palette);
    // Chosen before the creature is built, so that the build takes its body and organ materials
    // from this palette.
    game::StaticVariables::mi_XRayPalette = c.palette;
    const CreatureParts parts = BuildCreature("Raptor");
    ASSERT_TRUE(parts.valid());
    ASSERT_NE(parts.xrayMaterial, nullptr);
    EXPECT_EQ(parts.xrayMaterial, content::CreatureXRayMaterial());
    const sc::Color body = parts.xrayMaterial->color;
    EXPECT_GT(body.b, body.r + 0.3f) << "the x-ray body stays blue";
    const sc::GameObject* organs[] = {parts.brain, parts.heart, parts.lungs};
    for (size_t i = 0; i < std::size(organs); ++i) {
      ASSERT_NE(organs[i], nullptr);
      const auto* r = organs[i]->GetComponent<sc::MeshRenderer>();
      ASSERT_NE(r, nullptr);
      ASSERT_FALSE(r->sharedMaterials.empty());
      const sc::MaterialPtr& m = r->sharedMaterials[0];
      EXPECT_EQ(m->vertexColors, c.organVertexColors) << organs[i]->name();
      if (c.palette == game::StaticVariables::kXRayHighContrast) {
        // White, yellow, orange: no organ relies on red against green, and each is far from the body.
        EXPECT_EQ(m->color, content::kXRayHighContrastOrgans[i]);
        EXPECT_GE(m->color.g, 0.5f) << organs[i]->name();
        // Red and green together must exceed the body's by more than 1: if the body has 0.4, an
        // organ needs over 1.4, which a full yellow meets with 2.
        EXPECT_GT(m->color.r + m->color.g, body.r + body.g + 1.0f) << organs[i]->name();
      }
    }
  }
  // The loop ended on the high-contrast palette, so the colour must differ here; after the switch
  // back it must be the standard one again with no creature rebuilt.
  EXPECT_NE(content::CreatureXRayMaterial()->color, sc::Material::XRay()->color);
  game::StaticVariables::mi_XRayPalette = game::StaticVariables::kXRayStandard;
  EXPECT_EQ(content::CreatureXRayMaterial()->color, sc::Material::XRay()->color);
  sc::ProfileStore::Close();
}

TEST_F(CreatureModelTest, UnknownSpeciesBuildsNothing) {
  // Set up before the call, so that the message is caught. An unknown name gives invalid parts and
  // a log entry naming it.
  sc::LogCapture log;
  EXPECT_FALSE(BuildCreature("Unicorn").valid());
  EXPECT_TRUE(log.Contains("Unicorn"));
}

}  // namespace
