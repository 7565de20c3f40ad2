/*
 * Builds complete creatures in a headless world and checks what their body controllers make of
 * input, ground, water and display settings. Input enters in two ways: held keys and pointer moves
 * drive a creature whose AI flag is off, while with AI on the tests write the animator's
 * parameters themselves. Frames are then stepped, and the outcome is read back from the transform,
 * the animator state, the bones, the materials and the shown level of detail. Several tests put
 * two creatures side by side, or the same settings on different species, because the species
 * differ on purpose.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/creatures/creature_body_controller.h"
#include "content/creatures/creature_model.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/lod_group.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/creatures/anky_cs_dino.h"
#include "game/creatures/rap_cs.h"
#include "game/creatures/species_body_controller.h"
#include "tests/support/headless_world.h"

namespace game::test {
namespace {

using sc::KeyCode;
using sc::Vector3;
namespace math = sc::math;

// Fixture with the ground, creature and input helpers. Nothing moves between calls: a key, a
// parameter or a new position takes effect only once Step runs.
class BodyControllerTest : public sc::test::HeadlessWorldTest {
 protected:
  // A ground box on layer 8 whose top face passes through the origin, tilted `slope` degrees
  // about X (its high side toward -Z).
  sc::GameObject* Ground(float slope = 0.0f) {
    sc::GameObject* g = Make("Ground");
    g->SetLayer(8);
    g->transform().SetRotation(math::Euler(slope, 0.0f, 0.0f));
    // The box is 2 thick, so its centre goes 1 below the origin along its own tilted up axis.
    // Lowering it straight down instead would leave the top face off the origin on a slope, and
    // the height checks rely on that face.
    g->transform().SetPosition(g->transform().rotation() * Vector3(0.0f, -1.0f, 0.0f));
    g->AddComponent<sc::BoxCollider>(Vector3(400.0f, 2.0f, 400.0f));
    return g;
  }

  content::CreatureParts Creature(const char* species, Vector3 at = Vector3(0.0f)) {
    content::CreatureParts parts = content::BuildCreature(species);
    parts.root->transform().SetPosition(at);
    return parts;
  }

  static bool Playing(const content::CreatureParts& c, const char* state) {
    // Looks at animator layer 0 only.
    return c.animator->GetCurrentAnimatorStateInfo(0).IsName(state);
  }
  // Steps until the state plays (false after `frames`).
  bool StepUntil(const content::CreatureParts& c, const char* state, int frames = 240) {
    // The state is tested before the first step, so a state already playing costs no frame, and
    // the loop stops on the first frame that shows it.
    for (int i = 0; i < frames && !Playing(c, state); ++i) Step();
    return Playing(c, state);
  }
  // A key stays down across steps until it is released here, so a test must let go of it before
  // expecting the creature to rest.
  void Key(KeyCode k, bool down) { world.input().Key(k, down); }
};

// One long run in which each stage starts from the state the stage before left, so the order of
// the blocks matters. The waits use ASSERT because a missed state would make the later checks
// meaningless.
TEST_F(BodyControllerTest, KeysDriveTheRaptorThroughWalkRunAttackJumpAndAnIdle) {
  Ground();
  const content::CreatureParts rap = Creature("Raptor");
  auto* body = rap.root->GetComponent<rap_cs>();
  ASSERT_NE(body, nullptr);
  Step();
  EXPECT_TRUE(Playing(rap, "Rap|StandA"));

  // W: into the walk, speed rising toward 0.2 body units a frame, moved along the body's forward.
  Key(KeyCode::W, true);
  // The transition state is awaited by itself, since waiting for the walk alone would step past it
  // unnoticed.
  ASSERT_TRUE(StepUntil(rap, "Rap|StandToWalk"));
  ASSERT_TRUE(StepUntil(rap, "Rap|Walk"));
  bool stepped = false;
  // A footstep sounds on some frames only, so the result is gathered over 60 frames instead of
  // sampled once.
  for (int i = 0; i < 60; ++i) {
    Step();
    stepped |= rap.root->GetComponent<sc::AudioSource>()->isPlaying();
  }
  EXPECT_TRUE(stepped) << "footsteps on their frames";
  // The position is taken right before a single step, so the difference is one frame's move. The
  // raptor is not turned, so its forward is +Z. For example, a speed of 0.2 at scale 0.5 must move
  // it 0.1.
  const float z = rap.root->transform().position().z;
  Step();
  EXPECT_GT(body->forwardSpeed(), 0.0f);
  EXPECT_LE(body->forwardSpeed(), 0.2f);
  EXPECT_NEAR(rap.root->transform().position().z - z, body->forwardSpeed() * body->scale, 1e-4f)
      << "v × scale × animation speed, once per frame";

  // Left Shift and W: the run, speed up to 0.75.
  Key(KeyCode::LeftShift, true);
  ASSERT_TRUE(StepUntil(rap, "Rap|Run"));
  Step(60);
  EXPECT_GT(body->forwardSpeed(), 0.7f);
  // The bound leaves room for the speed to pass 0.75 by as much as one frame time.
  EXPECT_LE(body->forwardSpeed(), 0.75f + 1.0f * sc::test::kFrame);
  EXPECT_EQ(rap.animator->GetInteger("State"), 4);

  // The left button while running: the running attack, then back to the run.
  world.input().PointerButton(0, true);
  // The button is held until the attack shows, then released before the return to the run is
  // awaited.
  ASSERT_TRUE(StepUntil(rap, "Rap|RunAttackA"));
  world.input().PointerButton(0, false);
  ASSERT_TRUE(StepUntil(rap, "Rap|Run"));

  // Space: up, through the air and down again.
  Key(KeyCode::W, false);
  Key(KeyCode::LeftShift, false);
  ASSERT_TRUE(StepUntil(rap, "Rap|RunToStand"));
  ASSERT_TRUE(StepUntil(rap, "Rap|StandA"));
  Key(KeyCode::Space, true);
  ASSERT_TRUE(StepUntil(rap, "Rap|StandJumpUp"));
  Key(KeyCode::Space, false);
  ASSERT_TRUE(StepUntil(rap, "Rap|JumpLoop"));
  float top = 0.0f;
  bool airborne = false;
  // Height and the loss of ground contact are passing values, so they are collected on the way.
  // The loop also ends after 240 frames, which is why the landing state is asserted again below.
  for (int i = 0; i < 240 && !Playing(rap, "Rap|StandJumpDown"); ++i) {
    Step();
    top = std::max(top, rap.root->transform().position().y);
    airborne |= !rap.animator->GetBool("Onground");
  }
  EXPECT_TRUE(airborne);
  EXPECT_GT(top, 1.0f);
  ASSERT_TRUE(Playing(rap, "Rap|StandJumpDown")) << "landing reported by Onground";
  ASSERT_TRUE(StepUntil(rap, "Rap|StandA"));
  EXPECT_NEAR(rap.root->transform().position().y, 0.0f, 0.05f);

  // A number key: its idle, and the parameter back to 0 once released.
  Key(KeyCode::Alpha3, true);
  ASSERT_TRUE(StepUntil(rap, "Rap|StandD"));
  EXPECT_EQ(rap.animator->GetInteger("Idle"), 3);
  Key(KeyCode::Alpha3, false);
  Step();
  EXPECT_EQ(rap.animator->GetInteger("Idle"), 0);
  EXPECT_TRUE(StepUntil(rap, "Rap|StandA"));
}

TEST_F(BodyControllerTest, RightDragBendsTheRaptorsChainsOnTopOfTheAnimatedPose) {
  // Two raptors in the same pose; only the driven one listens to the pointer.
  const content::CreatureParts still = Creature("Raptor", {-20.0f, 0.0f, 0.0f});
  const content::CreatureParts driven = Creature("Raptor", {20.0f, 0.0f, 0.0f});
  // Keeps this raptor's look at zero, which makes it the reference pose for the bone comparison.
  still.root->GetComponent<rap_cs>()->AI = true;
  auto* body = driven.root->GetComponent<rap_cs>();
  // The pointer is placed and a frame stepped before the button goes down, so the drag starts from
  // this point and not from wherever the pointer was.
  world.input().PointerMove({400.0f, 300.0f});
  Step();
  world.input().PointerButton(1, true);
  // Ten frames at 3 degrees of yaw would give 30, but the sixth already passes 16, where the yaw
  // is held.
  for (int i = 1; i <= 10; ++i) {
    world.input().PointerMove({400.0f + 30.0f * i, 300.0f - 10.0f * i});
    Step();
  }
  EXPECT_FLOAT_EQ(body->lookYaw(), 16.0f) << "3 per frame, held at the limit";
  EXPECT_FLOAT_EQ(body->lookPitch(), -9.0f);
  EXPECT_EQ(still.root->GetComponent<rap_cs>()->lookYaw(), 0.0f) << "AI ignores the pointer";

  const float yaw = body->lookYaw(), pitch = body->lookPitch(), lean = body->lean();
  // Expected extra turn for one bone of each chain, built from the controller's own values. With
  // yaw 16 and pitch -9 the spine and head get 9 about X, 16 * -9 / 24 = -6 about Y and lean - 16
  // about Z. The arms get 8 * -9 = -72, the left about X and the right about Y, and the tail only
  // undoes the lean.
  const struct {
    std::string path;
    sc::Quaternion bend;
  } kBones[] = {
      {"Rap/root/spine0", math::Euler(-pitch, yaw * pitch / 24.0f, lean - yaw)},
      {"Rap/root/spine0/spine1/spine2/spine3/spine4/spine5/neck0/neck1/neck2/neck3/head",
       math::Euler(-pitch, yaw * pitch / 24.0f, lean - yaw)},
      {"Rap/root/pelvis/tail0/tail1/tail2", math::Euler(0.0f, 0.0f, -lean)},
      {"Rap/root/spine0/spine1/spine2/spine3/spine4/spine5/left arm0", math::Euler(8.0f * pitch, 0.0f, 0.0f)},
      {"Rap/root/spine0/spine1/spine2/spine3/spine4/spine5/right arm0", math::Euler(0.0f, 8.0f * pitch, 0.0f)},
  };
  for (const auto& b : kBones) {
    SCOPED_TRACE(b.path);
    const sc::Transform* posed = still.root->transform().Find(b.path);
    const sc::Transform* bent = driven.root->transform().Find(b.path);
    ASSERT_NE(bent, nullptr);
    // The bend is multiplied on the right, so it turns the bone about its own axes after the
    // animated pose. Swapping the order would give another rotation.
    EXPECT_LT(math::Angle(posed->localRotation() * b.bend, bent->localRotation()), 0.05f);
  }

  // Released, the look eases back toward rest.
  world.input().PointerButton(1, false);
  Step(60);
  EXPECT_LT(std::abs(body->lookYaw()), 1.0f);
}

TEST_F(BodyControllerTest, GroundStepTiltsToTheSlopeAndSlidesPastEachSpeciesThreshold) {
  // Each species has one slope it holds on and one it slides on. At 15 degrees the raptor stays
  // and the ankylosaurus slides, so a threshold shared by both would fail.
  const struct {
    const char* species;
    float slope;
    bool slides;
  } kCases[] = {{"Raptor", 15.0f, false}, {"Raptor", 35.0f, true}, {"Ankylosaurus", 5.0f, false},
                {"Ankylosaurus", 15.0f, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.species) + " on " + std::to_string(c.slope));
    sc::GameObject* ground = Ground(c.slope);
    const content::CreatureParts dino = Creature(c.species, {0.0f, 0.5f, 0.0f});
    content::FindBodyController(dino.root)->AI = true;
    Step(120);
    const sc::Transform& t = dino.root->transform();
    if (c.slides) {
      // Down the slope (toward +Z), faster the steeper it is.
      EXPECT_GT(t.position().z, 0.5f);
      // The surface falls toward +Z, so sliding also lowers the body: at z = 0.5 on 35 degrees it
      // lies about 0.35 below the origin.
      EXPECT_LT(t.position().y, 0.0f);
    } else {
      const Vector3 normal = math::Euler(c.slope, 0.0f, 0.0f) * math::kUp;
      // 0.999 allows about 2.6 degrees of error, so a body left upright fails even on the 5 degree
      // slope, where the product would be 0.996.
      EXPECT_GT(math::Dot(t.up(), normal), 0.999f) << "up follows the surface normal";
      EXPECT_NEAR(t.position().y, 0.0f, 0.01f);
      EXPECT_NEAR(t.position().z, 0.0f, 1e-4f);
    }
    // Removed at once, so that the next case does not meet this tilted box or this creature.
    world.DestroyImmediate(dino.root);
    world.DestroyImmediate(ground);
  }
}

TEST_F(BodyControllerTest, IdleHundredSuspendsTheRaptorsGroundStepButNotTheAnkylosaurus) {
  Ground();
  const content::CreatureParts rap = Creature("Raptor", {0.0f, 0.0f, 0.0f});
  const content::CreatureParts anky = Creature("Ankylosaurus", {30.0f, 0.0f, 0.0f});
  rap.root->GetComponent<rap_cs>()->AI = true;
  anky.root->GetComponent<anky_csDino>()->AI = true;
  // Lets both settle on the ground first, so the raptor's later height is exactly the 2 units
  // added by hand.
  Step(5);
  EXPECT_TRUE(rap.animator->GetBool("Onground"));
  for (const content::CreatureParts* c : {&rap, &anky}) {
    c->animator->SetInteger("Idle", 100);
    // A lift and a tilt that the ground step would undo if it ran: the raptor must keep both, the
    // ankylosaurus must drop back.
    c->root->transform().SetPositionAndRotation(c->root->transform().position() + Vector3(0.0f, 2.0f, 0.0f),
                                                math::Euler(10.0f, 0.0f, 0.0f));
  }
  Step(30);
  EXPECT_FLOAT_EQ(rap.root->transform().position().y, 2.0f) << "height kept";
  EXPECT_NEAR(math::Angle(rap.root->transform().rotation(), math::Euler(10.0f, 0.0f, 0.0f)), 0.0f, 1e-3f)
      << "tilt kept";
  EXPECT_EQ(rap.animator->GetInteger("Idle"), 100) << "and the value stays reserved";
  EXPECT_FLOAT_EQ(anky.root->transform().position().y, 0.0f) << "snapped at once, Idle or not";
}

TEST_F(BodyControllerTest, AnAnkylosaurusWalkingWithAIOnCoversTwiceTheDistance) {
  Ground();
  const content::CreatureParts byKeys = Creature("Ankylosaurus", {-20.0f, 0.0f, 0.0f});
  const content::CreatureParts driven = Creature("Ankylosaurus", {20.0f, 0.0f, 0.0f});
  driven.root->GetComponent<anky_csDino>()->AI = true;
  // Held W does not drive this one, so its walk is requested through the animator parameter.
  driven.animator->SetInteger("State", 1);
  Key(KeyCode::W, true);
  ASSERT_TRUE(StepUntil(byKeys, "Anky|Walk"));
  // Both must be walking at the same moment, or the distances below would cover different parts of
  // the walk.
  ASSERT_TRUE(Playing(driven, "Anky|Walk"));
  // A run-up while the speed still rises; distance is measured only over the 30 frames after it.
  Step(30);
  const float a = byKeys.root->transform().position().z, b = driven.root->transform().position().z;
  Step(30);
  const float byKeysWent = byKeys.root->transform().position().z - a;
  const float drivenWent = driven.root->transform().position().z - b;
  EXPECT_GT(byKeysWent, 0.0f);
  // The tolerance is 2% of the distance walked by keys: if that is 1.0, the other must cover
  // between 1.98 and 2.02.
  EXPECT_NEAR(drivenWent, 2.0f * byKeysWent, 0.02f * byKeysWent);
}

TEST_F(BodyControllerTest, SkinsEyesLevelOfDetailAndSizeReachTheModelExceptOnTheAnkylosaurus) {
  const struct {
    const char* species;
    // Whether skin, eyes, level of detail and the triangle text take effect. The checks compare
    // against this flag, so for the ankylosaurus they demand that nothing changes.
    bool applies;
  } kCases[] = {{"Raptor", true}, {"Triceratops", true}, {"Ankylosaurus", false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.species);
    const content::CreatureParts dino = Creature(c.species);
    BodyController* body = content::FindBodyController(dino.root);
    ASSERT_NE(body, nullptr);
    body->AI = true;
    Step();
    // Taken after one frame at the initial scale, as the reference for the size check below.
    const sc::Vector3 lifeSize = dino.armature->transform().lossyScale();
    body->BodySkin = BodyController::skinselect::SkinC;
    body->EyesSkin = BodyController::eyesselect::Type5;
    body->scale = 0.5f;
    body->LodLevel = BodyController::lodselect::Lod_2;
    Step(2);
    const auto& materials = dino.skin->sharedMaterials;
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_EQ(materials[0]->texture == body->skin[2], c.applies);
    EXPECT_EQ(materials[1]->texture == body->eyes[5], c.applies);
    // All detail levels must carry the same materials, or the creature would change its look when
    // the level switches.
    dino.body->ForEachComponent<sc::SkinnedMeshRenderer>(
        [&](sc::SkinnedMeshRenderer& level) { EXPECT_EQ(level.sharedMaterials, materials) << "every level"; });
    EXPECT_EQ(content::CreatureBodyMaterial()->texture, nullptr) << "the shared material stays untouched";
    // Not tied to the flag: the size must change for the ankylosaurus too.
    EXPECT_NEAR(dino.armature->transform().lossyScale().x, 2.0f * lifeSize.x, 1e-5f) << "scale 0.5 doubles it";
    EXPECT_EQ(dino.lods->currentLOD(), c.applies ? 2 : 0) << "no camera: level 0 unless forced";
    const std::string shown = std::to_string(dino.lods->visibleTriangleCount()) + " triangles";
    EXPECT_EQ(body->infos == shown, c.applies);

    body->LodLevel = BodyController::lodselect::Auto;
    Step();
    EXPECT_EQ(dino.lods->currentLOD(), 0) << "back to choosing by screen height";
    world.DestroyImmediate(dino.root);
  }
}

TEST_F(BodyControllerTest, WaterSlowsTheAnimationWhileTheBodyStaysInIt) {
  Ground();
  const content::CreatureParts rap = Creature("Raptor");
  rap.root->GetComponent<rap_cs>()->AI = true;
  sc::GameObject* water = Make("Water");
  // The box reaches 5 units to each side and 2 up and down from the origin, so it encloses the
  // standing raptor. As a trigger it reports the overlap without pushing the body.
  water->AddComponent<sc::BoxCollider>(Vector3(10.0f, 4.0f, 10.0f))->SetIsTrigger(true);
  Step(3);
  EXPECT_TRUE(rap.root->GetComponent<rap_cs>()->inWater());
  EXPECT_FLOAT_EQ(rap.animator->speed(), 0.75f);
  // The water is moved away instead of the raptor, so leaving it is the only change, and the
  // normal animation speed must return.
  water->transform().SetPosition({100.0f, 0.0f, 0.0f});
  Step(3);
  EXPECT_FALSE(rap.root->GetComponent<rap_cs>()->inWater());
  EXPECT_FLOAT_EQ(rap.animator->speed(), 1.0f);
}

}  // namespace
}  // namespace game::test
