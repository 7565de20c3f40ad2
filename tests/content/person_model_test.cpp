// The bystander model: every pose flag plays its own moving clip, the death pose wins over any
// pose, and the body is skinned to the bones.
#include <gtest/gtest.h>

#include <string>

#include "content/people/person_clips.h"
#include "content/people/person_model.h"
#include "content/people/person_rig.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/creatures/character_anim_selector.h"
#include "tests/support/headless_world.h"

namespace content {
namespace {

using sc::Vector3;

// Builds people without a parent, so a bone's world height can be read directly as its height
// above the model's own origin.
class PersonModelTest : public sc::test::HeadlessWorldTest {
 protected:
  // Looks the bone up by its path from the root and dereferences the result, so a renamed or moved
  // bone breaks the lookup before any height is compared.
  Vector3 BoneAt(const PersonParts& p, person::Bone b) const {
    return p.root->transform().Find(person::kBones[b].path)->position();
  }
};

TEST_F(PersonModelTest, DeclaresThePoseFlagsAndTheDeathValue) {
  const sc::AnimatorController& c = *PersonController();
  for (std::string_view flag : game::CharacterAnimSelector::ParameterNames()) {
    const int p = c.FindParameter(flag);
    // A missing parameter gives a negative index, so this check must stop the test before the
    // index is cast to size_t and used.
    ASSERT_GE(p, 0) << flag;
    EXPECT_EQ(c.parameters()[static_cast<size_t>(p)].type, sc::AnimatorParameterType::Bool);
    // With all the flags off by default, no pose is asked for until one is set, and the controller
    // rests in its default state.
    EXPECT_FALSE(c.parameters()[static_cast<size_t>(p)].defaultBool);
  }
  const int animval = c.FindParameter("Animval");
  ASSERT_GE(animval, 0);
  EXPECT_EQ(c.parameters()[static_cast<size_t>(animval)].type, sc::AnimatorParameterType::Int);
  EXPECT_EQ(c.state(c.defaultState()).name, "Person|Idle");
}

TEST_F(PersonModelTest, EachPosePlaysItsMovingClip) {
  // Where the pose puts the body: hips height and the right hand's height, after settling.
  struct Case {
    const char* pose;
    const char* state;
    float hipsMin, hipsMax;
    float handMin, handMax;
  } cases[] = {
      {"Idle", "Person|Idle", 0.9f, 1.0f, 0.8f, 1.05f},
      {"TalkingOnPhone", "Person|Phone", 0.9f, 1.0f, 1.5f, 1.85f},
      {"Sitting", "Person|Sitting", 0.45f, 0.6f, 0.5f, 1.0f},
      {"SittingOnRoad", "Person|SitOnRoad", 0.05f, 0.2f, 0.0f, 0.6f},
      {"Dancing", "Person|Dance", 0.8f, 1.0f, 1.6f, 2.4f},
      {"Yelling", "Person|Yell", 0.9f, 1.05f, 1.8f, 2.4f},
      {"GirlTalking", "Person|Talk", 0.9f, 1.0f, 1.0f, 1.5f},
      {"Crouch", "Person|Crouch", 0.45f, 0.65f, 0.3f, 1.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pose);
    PersonParts p = BuildPerson(nullptr, Outfit::Guide, c.pose);
    // One second must cover the blend into the pose; the checks below want the state reached and
    // no transition running, since a half-blended body would give heights belonging to neither
    // clip.
    StepSeconds(1.0f);
    EXPECT_TRUE(p.animator->GetCurrentAnimatorStateInfo(0).IsName(c.state));
    EXPECT_FALSE(p.animator->IsInTransition(0));
    const float hips = BoneAt(p, person::Hips).y;
    EXPECT_GE(hips, c.hipsMin);
    EXPECT_LE(hips, c.hipsMax);
    // The hand sits 0.3 m down the forearm.
    const sc::Transform* fore = p.root->transform().Find(person::kBones[person::ForearmR].path);
    const float hand = fore->TransformPoint(Vector3(0, -0.3f, 0)).y;
    EXPECT_GE(hand, c.handMin);
    EXPECT_LE(hand, c.handMax);
    // The clip loops and moves something.
    const Vector3 head = BoneAt(p, person::Head), foreArm = fore->position();
    // Two samples 0.37 s apart are compared, adding the movement of head and forearm so that
    // either may be the moving part. A loop whose length went evenly into 0.37 s would look still,
    // so keep that in mind when changing clip lengths.
    StepSeconds(0.37f);
    const float moved = glm::length(BoneAt(p, person::Head) - head) + glm::length(fore->position() - foreArm);
    EXPECT_GT(moved, 0.001f);
    sc::Destroy(p.root);
    Step();
  }
}

TEST_F(PersonModelTest, TheDeathValueFellsAnyPoseAndItStaysDown) {
  for (const char* pose : {"Dancing", "Sitting", "TalkingOnPhone"}) {
    SCOPED_TRACE(pose);
    PersonParts p = BuildPerson(nullptr, Outfit::Camper, pose);
    StepSeconds(0.5f);
    // The pose's flag is left set, so the pose and the death are both asked for at once and death
    // has to win.
    p.animator->SetInteger("Animval", kPersonDeathAnimval);
    StepSeconds(2.0f);
    EXPECT_TRUE(p.animator->GetCurrentAnimatorStateInfo(0).IsName("Person|Death"));
    // Reaching the state isn't enough, the body must be down as well: a dancer's hips drop from
    // 0.8 or more to below 0.2.
    EXPECT_LT(BoneAt(p, person::Hips).y, 0.2f);
    EXPECT_LT(BoneAt(p, person::Head).y, 0.4f);  // lying down
    // A later pose request does not stand it up again.
    p.pose->_changeState = true;
    // Long enough for a wrongly accepted pose request to finish its blend, as the first test of
    // the poses allows the same second.
    StepSeconds(1.0f);
    EXPECT_TRUE(p.animator->GetCurrentAnimatorStateInfo(0).IsName("Person|Death"));
    sc::Destroy(p.root);
    Step();
  }
}

TEST_F(PersonModelTest, TheBodyIsSkinnedToTheBonesAndSharedPerOutfit) {
  PersonParts a = BuildPerson(nullptr, Outfit::Ranger, "Idle");
  // Same outfit but another pose, so the shared mesh also shows that the pose plays no part in
  // choosing it.
  PersonParts b = BuildPerson(nullptr, Outfit::Ranger, "Walk");
  PersonParts c = BuildPerson(nullptr, Outfit::Hiker, "Idle");
  auto* skinA = a.root->GetComponentInChildren<sc::SkinnedMeshRenderer>();
  auto* skinB = b.root->GetComponentInChildren<sc::SkinnedMeshRenderer>();
  auto* skinC = c.root->GetComponentInChildren<sc::SkinnedMeshRenderer>();
  ASSERT_TRUE(skinA && skinB && skinC);
  EXPECT_EQ(skinA->sharedMesh, skinB->sharedMesh);
  EXPECT_NE(skinA->sharedMesh, skinC->sharedMesh);
  // The bone list must match the rig's count, because skinned vertices refer to their bones by
  // index into it.
  EXPECT_EQ(skinA->bones().size(), static_cast<size_t>(person::kBoneCount));
  std::string error;
  EXPECT_TRUE(skinA->sharedMesh->Validate(&error)) << error;
  EXPECT_TRUE(skinA->sharedMesh->skinned());
  // Standing, about 1.8 m tall.
  EXPECT_NEAR(skinA->sharedMesh->bounds.max().y, 1.9f, 0.1f);
  // The soles sit at the model's origin to within a centimetre, so a root placed at ground height
  // stands on the ground.
  EXPECT_NEAR(skinA->sharedMesh->bounds.min().y, 0.0f, 0.01f);
}

}  // namespace
}  // namespace content
