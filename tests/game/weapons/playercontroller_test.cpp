// The player body: it lands on the ground and stays put (also with a spent shell lying in its
// capsule), walks by the keyboard along the look camera's yaw with footsteps and the arms'
// parameters, jumps, and is destroyed at 0 hit points.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "game/weapons/playercontroller.h"
#include "tests/support/headless_world.h"

namespace game::test {
namespace {

class BodyTest : public sc::test::HeadlessWorldTest {
 protected:
  BodyTest() {
    sc::GameObject* ground = Make("Ground");
    ground->transform().SetPosition({0.0f, -0.5f, 0.0f});
    ground->AddComponent<sc::BoxCollider>(sc::Vector3(100.0f, 1.0f, 100.0f));

    bodyObj = Make("Player");
    bodyObj->transform().SetPosition({0.0f, 1.0f, 0.0f});
    capsule = bodyObj->AddComponent<sc::CharacterController>(0.3f, 1.8f, sc::Vector3(0.0f, 0.9f, 0.0f));
    body = bodyObj->AddComponent<playercontroller>();
    view = Make("LookCamera", bodyObj);
    view->transform().SetLocalPosition({0.0f, 1.6f, 0.0f});
    body->mycamera = view;
    sc::GameObject* arms = Make("WeaponRoot", view);
    auto c = std::make_shared<sc::AnimatorController>("Arms");
    c->AddFloat("speed");
    c->AddBool("grounded");
    c->AddState("Idle", sc::ClipBuilder("Idle", 1.0f).Build());
    animator = arms->AddComponent<sc::Animator>(c);  // no "jump": the body sets what exists
    body->weaponRoot = arms;
    body->myAudioSource = bodyObj->AddComponent<sc::AudioSource>();
    for (const char* name : {"step1", "step2"})
      body->footSounds.push_back(sc::AudioClip::Create(name, std::vector<float>(2205, 0.1f)));
  }

  sc::Vector3 At() const { return bodyObj->transform().position(); }

  sc::GameObject* bodyObj = nullptr;
  sc::CharacterController* capsule = nullptr;
  playercontroller* body = nullptr;
  sc::GameObject* view = nullptr;
  sc::Animator* animator = nullptr;
};

TEST_F(BodyTest, LandsOnTheGroundAndStaysPutWithAShellInItsCapsule) {
  StepSeconds(0.1f);
  EXPECT_FLOAT_EQ(At().y, 1.0f) << "nothing happens before the reference node exists (0.2 s)";
  StepSeconds(1.5f);
  EXPECT_NEAR(At().y, 0.0f, 0.05f);
  EXPECT_TRUE(animator->GetBool("grounded"));
  const sc::Vector3 stood = At();

  // A spent shell thrown from the scope pose lands inside the capsule.
  sc::GameObject* shell = Make("SpentShell");
  shell->transform().SetPosition(stood + sc::Vector3(0.1f, 0.5f, 0.1f));
  shell->AddComponent<sc::BoxCollider>(sc::Vector3(0.013f, 0.013f, 0.056f));
  shell->AddComponent<sc::Rigidbody>()->SetMass(0.01f);
  StepSeconds(2.0f);
  EXPECT_LT(sc::math::Distance(At(), stood), 1e-3f);
  EXPECT_FALSE(body->myAudioSource->isPlaying()) << "no footsteps while standing";
}

TEST_F(BodyTest, KeyboardWalksAlongTheViewsYawWithFootsteps) {
  StepSeconds(1.5f);
  view->transform().SetLocalEulerAngles({20.0f, 90.0f, 0.0f});  // looking right and a little down
  const sc::Vector3 start = At();
  world.input().Key(sc::KeyCode::W, true);
  float lowest = 2.0f, highest = 0.0f;
  bool stepped = false;
  for (int i = 0; i < 60; ++i) {
    Step();
    if (body->myAudioSource->isPlaying()) {
      stepped = true;
      lowest = std::min(lowest, body->myAudioSource->pitch());
      highest = std::max(highest, body->myAudioSource->pitch());
    }
  }
  world.input().Key(sc::KeyCode::W, false);
  const sc::Vector3 moved = At() - start;
  EXPECT_NEAR(moved.x, 4.0f, 0.25f);  // `speed` for one second
  EXPECT_NEAR(moved.z, 0.0f, 1e-3f);
  EXPECT_NEAR(moved.y, 0.0f, 0.02f);
  EXPECT_TRUE(stepped);
  EXPECT_GE(lowest, 0.98f);
  EXPECT_LE(highest, 1.08f);
  EXPECT_GT(animator->GetFloat("speed"), 0.5f);
  Step(5);
  const sc::Vector3 stopped = At();
  StepSeconds(0.5f);
  EXPECT_EQ(At(), stopped) << "no keys, no walk";
}

TEST_F(BodyTest, AJumpWaitsItsIntervalAfterLandingThenRisesAndLandsAgain) {
  StepSeconds(1.0f);  // landed at about 0.5 s: the next jump is allowed 1.5 s later
  world.input().Key(sc::KeyCode::Space, true);
  float peak = 0.0f;
  for (float t = 0.0f; t < 2.0f; t += sc::test::kFrame) {
    Step();
    if (t < 0.8f) {
      EXPECT_LT(At().y, 0.03f) << "too early at " << t;
    }
    peak = std::max(peak, At().y);
  }
  world.input().Key(sc::KeyCode::Space, false);
  // 2 m/s up against 20 m/s²: about 0.1 m, a little more in 50 Hz steps.
  EXPECT_GT(peak, 0.08f);
  EXPECT_LT(peak, 0.2f);
  StepSeconds(1.0f);
  EXPECT_NEAR(At().y, 0.0f, 0.03f);
}

TEST_F(BodyTest, DamageToZeroDestroysTheBody) {
  StepSeconds(0.5f);
  body->Damage(60.0f);
  Step();
  EXPECT_FLOAT_EQ(body->hitpoints, 40.0f);
  sc::Ref<sc::GameObject> alive(bodyObj);
  body->Damage(40.0f);
  StepSeconds(0.1f);
  EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace game::test
