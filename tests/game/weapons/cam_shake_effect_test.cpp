/*
 * Checks a shake that moves a target object about its local rest position with tweens and brings
 * it back. The rig hangs under a parent away from the origin, and the tests watch its offset from
 * rest and the number of tweens running on it. Shakes can be started in two ways: CallEffect picks
 * one by number and then refuses requests for a second, while the ShakeEffect methods start one
 * directly and ignore that wait.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "game/weapons/cam_shake_effect.h"
#include "tests/support/headless_world.h"

namespace game {
namespace {

class CamShakeEffectTest : public sc::test::HeadlessWorldTest {
 protected:
  void SetUp() override {
    sc::GameObject* parent = Make("PlayerRoot");
    // With the parent far from the origin, a shake that wrote world positions into the local one
    // would show up as a huge offset.
    parent->transform().SetPosition({100, 0, 50});
    rig = Make("PlayerRig", parent);
    rig->transform().SetLocalPosition(rest);
    shake = Make("CamShake")->AddComponent<CamShakeEffect>();
    shake->TargetPlayer = rig;
    Step();
  }
  sc::Vector3 offset() const { return rig->transform().localPosition() - rest; }

  const sc::Vector3 rest{0, 1.6f, 0};
  sc::GameObject* rig = nullptr;
  CamShakeEffect* shake = nullptr;
};

TEST_F(CamShakeEffectTest, EachProfileShakesItsAxesForItsTimeAndComesToRest) {
  // The values are written out again here rather than read from kProfiles, so a change to the
  // table is noticed.
  const CamShakeEffect::Profile expected[8] = {
      {{2.5f, 0, 0}, 0.3f},   {{0, 2.5f, 0}, 0.3f},     {{2.5f, 2.5f, 0}, 0.2f}, {{2.5f, -2.5f, 0}, 0.2f},
      {{-2.5f, -2.5f, 0}, 0.2f}, {{-2.5f, 2.5f, 0}, 0.2f}, {{-2.5f, 0, 0}, 0.3f},  {{0, -2.5f, 0}, 0.3f}};
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE("profile " + std::to_string(n));
    const CamShakeEffect::Profile& p = CamShakeEffect::kProfiles[n - 1];
    EXPECT_EQ(p.amplitude, expected[n - 1].amplitude);
    EXPECT_FLOAT_EQ(p.time, expected[n - 1].time);

    ASSERT_TRUE(shake->CallMethod("ShakeEffect" + std::to_string(n)));
    sc::Vector3 reach{0.0f};
    // 0.3 s is 18 frames and 0.2 s is 12. Rounding matters because the float quotient can fall
    // just below the whole number, and a plain cast would lose a frame.
    const int frames = static_cast<int>(std::lround(p.time / sc::test::kFrame));
    // Stops one frame short of the end, so the tween must still be running afterwards; the two
    // steps further down carry it past its end.
    for (int f = 0; f < frames - 1; ++f) {
      Step();
      const sc::Vector3 o = offset();
      for (int axis = 0; axis < 3; ++axis) {
        EXPECT_LE(std::fabs(o[axis]), 2.5f + 1e-4f);
        reach[axis] = std::fmax(reach[axis], std::fabs(o[axis]));
      }
    }
    EXPECT_TRUE(sc::Tween::HasRunning(rig));
    for (int axis = 0; axis < 3; ++axis) {
      // An axis in use has to move visibly, while an unused one must stay at exactly zero.
      if (p.amplitude[axis] != 0.0f)
        EXPECT_GT(reach[axis], 0.1f) << "axis " << axis;
      else
        EXPECT_EQ(reach[axis], 0.0f) << "axis " << axis;
    }
    Step(2);
    EXPECT_FALSE(sc::Tween::HasRunning(rig));
    EXPECT_EQ(offset(), sc::Vector3(0.0f));
  }
}

TEST_F(CamShakeEffectTest, IgnoresRequestsForOneSecondAfterEachShake) {
  shake->CallEffect(1);
  EXPECT_EQ(sc::Tween::Count(rig), 1);
  EXPECT_FALSE(shake->Is_ReadyToShake);

  // The 0.3 s shake is over by now but the cool-down is not, so the refusal comes from the
  // cool-down and not from a running tween.
  Step(30);  // 0.5 s
  ASSERT_EQ(sc::Tween::Count(rig), 0);
  shake->CallEffect(2);
  EXPECT_EQ(sc::Tween::Count(rig), 0);

  // That makes 59 frames since the call, just under a second; two more pass it.
  Step(29);
  EXPECT_FALSE(shake->Is_ReadyToShake);
  Step(2);
  EXPECT_TRUE(shake->Is_ReadyToShake);
  shake->CallEffect(2);
  EXPECT_EQ(sc::Tween::Count(rig), 1);
}

TEST_F(CamShakeEffectTest, UnknownProfileShakesNothingButStillCoolsDown) {
  // The numbers just outside the valid range of 1 to 8.
  for (int count : {0, 9}) {
    SCOPED_TRACE(count);
    shake->CallEffect(count);
    EXPECT_EQ(sc::Tween::Count(rig), 0);
    EXPECT_FALSE(shake->Is_ReadyToShake);
    shake->CallEffect(3);
    EXPECT_EQ(sc::Tween::Count(rig), 0);
    StepSeconds(1.05f);
    EXPECT_TRUE(shake->Is_ReadyToShake);
  }
}

// The second shake starts while the first is running and does not replace it, so two tweens share
// the rig.
TEST_F(CamShakeEffectTest, DirectEffectsSkipTheCoolDown) {
  shake->CallEffect(1);
  shake->ShakeEffect2();
  EXPECT_EQ(sc::Tween::Count(rig), 2);
}

}  // namespace
}  // namespace game
