// The assault rifle: cadence under the shot state, the reload timetable, the magazine set from
// the reserve, aim and hip views, the dry rifle.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_source.h"
#include "tests/game/weapons/assault_scene.h"

namespace game::test {
namespace {

// Drives the rifle built by the base scene frame by frame and checks what each phase leaves in its
// public state. Settings go in before StartPlay, whose first step runs the components' starts.
// Input then comes through CheckFire, the F key or the pointer, and time advances only through the
// stepping helpers. Magazine, reserve, counter text, animation number and view are read between
// steps, so each timing is known to the frame.
class AssaultRifleTest : public AssaultSceneTest {
 protected:
  // Steps for `seconds` and returns the game times at which rounds left the magazine.
  std::vector<float> ShotTimes(float seconds) {
    std::vector<float> times;
    int last = rifle->currentammo;
    for (float t = 0.0f; t < seconds; t += sc::test::kFrame) {
      Step();
      elapsed_ += sc::test::kFrame;
      // Only a drop counts as a shot. The round that empties the magazine refills it in the same
      // call, 1 to 20, and would be missed, so callers must stop short of it.
      if (rifle->currentammo < last) times.push_back(elapsed_);
      last = rifle->currentammo;
    }
    return times;
  }
  // Runs on across calls, so only differences between returned times carry meaning.
  float elapsed_ = 0.0f;
};

TEST_F(AssaultRifleTest, HeldFireShootsEveryDelayButNeverFasterThanTheShotState) {
  struct Case {
    float delay;
    bool keyF;  // the desktop key instead of the fire button
    float interval;
  };
  // A delay of 0.05 s is below the shot state's 0.1 s and gets raised to it; 0.25 s is above and
  // holds as set.
  for (const Case c : {Case{0.05f, false, 0.1f}, Case{0.05f, true, 0.1f}, Case{0.25f, false, 0.25f}}) {
    SCOPED_TRACE(::testing::Message() << "delay " << c.delay << (c.keyF ? " key F" : " button"));
    rifle->DelayForShoot = c.delay;
    rifle->currentammo = 20;
    StartPlay();
    if (c.keyF)
      world.input().Key(sc::KeyCode::F, true);
    else
      rifle->CheckFire(true);
    const std::vector<float> times = ShotTimes(1.0f);
    ASSERT_GE(times.size(), 3u);
    for (size_t i = 1; i < times.size(); ++i) {
      EXPECT_GE(times[i] - times[i - 1], c.interval - 1e-4f) << "shot " << i;
      // Shots are seen only at frame ends, so a gap may run over by up to 2.5 frames: about 0.142
      // s for a 0.1 s interval.
      EXPECT_LE(times[i] - times[i - 1], c.interval + 2.5f * sc::test::kFrame) << "shot " << i;
    }
    world.input().Key(sc::KeyCode::F, false);
    rifle->CheckFire(false);
    // Longer than the longest delay, so no wait from this case reaches into the next.
    StepSeconds(0.5f);
  }
}

TEST_F(AssaultRifleTest, TheLastRoundReloadsAtOnceAndTheRifleFiresAgainAfterTheTimetable) {
  rifle->DelayForShoot = 0.1f;
  StartPlay();
  EXPECT_EQ(counter->text, "20/20");
  rifle->CheckFire(true);
  // Waits for 1 because 0 never shows between frames: the last shot already refills the magazine.
  ASSERT_TRUE(StepUntil([&] { return rifle->currentammo == 1; }, 5.0f));
  EXPECT_EQ(counter->text, "1/20");
  ASSERT_TRUE(StepUntil([&] { return rifle->reloading(); }, 1.0f));

  // The 20th shot ends the hold and sets the magazine from the reserve in the same call.
  EXPECT_FALSE(rifle->Is_Fire);
  EXPECT_EQ(rifle->currentammo, 20);
  EXPECT_EQ(rifle->ammo, 180);
  // The second number is not the reserve, which is 180 here.
  EXPECT_EQ(counter->text, "20/20");
  EXPECT_EQ(rifle->animCount(), 2);
  EXPECT_FALSE(rifle->aimAllowed());
  EXPECT_FALSE(clipShell->activeSelf());

  world.input().Key(sc::KeyCode::F, true);  // held throughout: fires as soon as the rifle may
  struct Mark {
    float at;
    int animCount;
    bool reloading, magazineShown;
  };
  float t = 0.0f;
  // The marks bracket each change: animation 2 to 3 between 0.7 and 0.8 s, reloading over between
  // 1.3 and 1.4 s, magazine visible between 1.4 and 1.55 s. They must ascend, since each step
  // covers the difference from the one before.
  for (const Mark m : {Mark{0.7f, 2, true, false}, Mark{0.8f, 3, true, false}, Mark{1.3f, 3, true, false},
                       Mark{1.4f, 3, false, false}, Mark{1.55f, 3, false, true}, Mark{1.7f, 3, false, true}}) {
    StepSeconds(m.at - t);
    t = m.at;
    SCOPED_TRACE(m.at);
    EXPECT_EQ(rifle->animCount(), m.animCount);
    EXPECT_EQ(rifle->reloading(), m.reloading);
    EXPECT_EQ(clipShell->activeSelf(), m.magazineShown);
    EXPECT_EQ(rifle->currentammo, 20) << "no shot before the magazine is in";
  }
  StepSeconds(0.1f);
  EXPECT_EQ(rifle->currentammo, 19) << "fires again 1.75 s after the reload began";
  EXPECT_EQ(counter->text, "19/20");
}

TEST_F(AssaultRifleTest, AReloadSetsTheMagazineFromTheReserveWithoutToppingUp) {
  struct Case {
    int magazine, reserve;
    int magazineAfter, reserveAfter;
    const char* counterAfter;
    const char* counterAfterNextShot;
  };
  // The 15 loaded rounds are lost: 200 - 20 leaves 180, where topping up would leave 195. With 7
  // in reserve the magazine even shrinks from 15 to 7.
  for (const Case c : {Case{15, 200, 20, 180, "20/20", "19/20"}, Case{15, 7, 7, 0, "7/7", "6/7"}}) {
    SCOPED_TRACE(c.reserve);
    rifle->ammoToReload = 20;
    rifle->currentammo = c.magazine;
    rifle->ammo = c.reserve;
    StartPlay();
    rifle->reload();  // the HUD's reload button, with rounds still in the magazine
    EXPECT_EQ(rifle->currentammo, c.magazineAfter);
    EXPECT_EQ(rifle->ammo, c.reserveAfter);
    EXPECT_EQ(counter->text, c.counterAfter);
    // Outlasts the 1.75 s during which a reload blocks firing.
    StepSeconds(1.8f);
    rifle->fire();
    EXPECT_EQ(counter->text, c.counterAfterNextShot);
    StepSeconds(0.3f);
  }
}

TEST_F(AssaultRifleTest, AimViewHidesTheRifleAndCrossHairAndAReloadDropsBackToHip) {
  rifle->aimposition = {0.0f, -0.05f, 0.2f};
  rifle->spreadAim = 0.01f;
  rifle->spreadNormal = 0.05f;
  StartPlay();
  struct Case {
    bool zoom;
    bool aim;
  };
  for (const Case c : {Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(c.zoom);
    rifle->Is_ZoomMode = c.zoom;
    // Gives the field of view and the rifle's pose time to settle before they are compared.
    StepSeconds(2.0f);
    EXPECT_EQ(rifle->inAimView(), c.aim);
    EXPECT_EQ(gunMesh->enabled(), !c.aim);
    EXPECT_EQ(crosshair->activeSelf(), !c.aim);
    EXPECT_EQ(body->canrun, !c.aim);
    EXPECT_FLOAT_EQ(ray->inaccuracy, c.aim ? 0.01f : 0.05f) << "the shot takes the view's spread";
    EXPECT_NEAR(mainCamera->fieldOfView, c.aim ? rifle->aimFOV : rifle->normalFOV, 0.01f);
    const sc::Vector3 pose = c.aim ? rifle->aimposition : rifle->normalposition;
    EXPECT_NEAR(sc::math::Distance(rifle->transform().localPosition(), pose), 0.0f, 1e-4f);
  }
  rifle->reload();
  StepSeconds(0.2f);
  EXPECT_TRUE(rifle->Is_ZoomMode) << "the zoom toggle stays on";
  EXPECT_FALSE(rifle->inAimView());
  EXPECT_TRUE(crosshair->activeSelf());
  // Now 1.5 s into the reload; the view returns without a new toggle.
  StepSeconds(1.3f);
  EXPECT_TRUE(rifle->inAimView()) << "aiming is allowed again 1.35 s into the reload";
}

TEST_F(AssaultRifleTest, DryRifleClicksOnFire1AndKeepsItsZoom) {
  rifle->currentammo = 0;
  rifle->ammo = 0;
  rifle->myAudioSource = rifle->gameObject().AddComponent<sc::AudioSource>();
  rifle->emptySound = sc::AudioClip::Create("empty", std::vector<float>(4410, 0.1f));
  rifle->Is_ZoomMode = true;
  StartPlay();
  // Neither held fire nor the F key may sound the click; only the pointer press below does.
  rifle->CheckFire(true);
  world.input().Key(sc::KeyCode::F, true);
  Step(3);
  EXPECT_EQ(rifle->currentammo, 0);
  EXPECT_FALSE(rifle->myAudioSource->isPlaying());
  EXPECT_TRUE(rifle->Is_ZoomMode);
  world.input().PointerButton(0, true);
  Step();
  EXPECT_TRUE(rifle->myAudioSource->isPlaying());
}

}  // namespace
}  // namespace game::test
