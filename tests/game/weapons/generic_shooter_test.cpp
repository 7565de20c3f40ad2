// The sniper rifle: cadence, magazine and reserve, reload timing, scope and hip view.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "game/weapons/playercontroller.h"
#include "game/weapons/weapon_sway.h"
#include "tests/game/weapons/sniper_scene.h"

namespace game::test {
namespace {

// Drives the sniper scene's rifle frame by frame in a headless world and reads back its counters,
// flags and sounds. The fixture wires the audio sources and the player body before the first
// frame; a test then sets rounds or the zoom slider, fires through the button, key F or a direct
// fire() call, and steps until the delayed effects have come. The reload is one of these, so
// checks sit on both sides of its wait. The sway test needs no mission and runs in a bare world.
sc::AudioClipPtr Tone(const char* name) { return sc::AudioClip::Create(name, std::vector<float>(4410, 0.1f)); }

class RifleTest : public SniperSceneTest {
 protected:
  RifleTest() {
    rifle->fireAudioSource = rifle->gameObject().AddComponent<sc::AudioSource>();
    rifle->myAudioSource = Make("RifleSounds", &rifle->gameObject())->AddComponent<sc::AudioSource>();
    rifle->fireSound = Tone("shot");
    rifle->emptySound = Tone("empty");
    sc::GameObject* body = Make("Body");
    playerBody = body->AddComponent<playercontroller>();
    rifle->player = body;
  }

  // Holds the fire button until the magazine has fired `shots` more rounds; returns the game
  // times of the shots.
  std::vector<float> HoldFireFor(int shots) {
    std::vector<float> times;
    // The button is not released on return. Fewer times than asked can come back: the 60 s limit
    // applies to elapsed_, which carries over between calls in one test, so callers that need them
    // all check the size.
    rifle->CheckFire(true);
    int last = rifle->currentammo;
    while (static_cast<int>(times.size()) < shots && elapsed_ < 60.0f) {
      Step();
      elapsed_ += sc::test::kFrame;
      if (rifle->currentammo < last) {
        times.push_back(elapsed_);
        EXPECT_GE(rifle->fireAudioSource->pitch(), 0.98f);
        EXPECT_LE(rifle->fireAudioSource->pitch(), 1.08f);
      }
      // Also follows the count upwards: after a reload from 0 to 20, the next shot is seen as 20
      // to 19 instead of being missed against the old 0.
      last = rifle->currentammo;
    }
    return times;
  }

  void SetSlider(float v) { slider->SetValue(v); }

  void GiveShells() {
    rifle->shell = sc::Prefab("Shell", [] {
      sc::GameObject* s = sc::GameObject::Create("Shell");
      s->AddComponent<sc::SphereCollider>(0.02f);
      s->AddComponent<sc::Rigidbody>();
      return s;
    });
    rifle->shellPos = Make("ShellPos", &rifle->gameObject());
    rifle->shellejectdelay = 0.1f;
  }

  playercontroller* playerBody = nullptr;
  float elapsed_ = 0.0f;
};

TEST_F(RifleTest, HeldButtonFiresOncePerDelayAndTheLastRoundStartsAReloadAfterTheFireClip) {
  GiveShells();
  StartPlay();

  const std::vector<float> times = HoldFireFor(20);
  ASSERT_EQ(times.size(), 20u);
  for (size_t i = 1; i < times.size(); ++i) {
    // Shots are noticed at frame ends, so a gap may exceed the delay by up to 2.5 frames, about
    // 0.042 s; the small lower allowance absorbs float rounding in the summed times.
    EXPECT_GE(times[i] - times[i - 1], rifle->DelayForShoot - 1e-4f) << "shot " << i;
    EXPECT_LE(times[i] - times[i - 1], rifle->DelayForShoot + 2.5f * sc::test::kFrame) << "shot " << i;
  }
  // The 20th shot ends the hold; the reload waits for the fire clip.
  EXPECT_FALSE(rifle->Is_Fire);
  EXPECT_TRUE(rifle->reloadDue());
  EXPECT_EQ(rifle->currentammo, 0);
  EXPECT_EQ(rifle->ammo, 200);
  // Brackets the wait: at 0.2 s the magazine is still empty, at 0.35 s the rounds have moved and
  // the reserve is 200 - 20 = 180. They move before the reload ends, so reloading() is still true
  // with a full magazine.
  StepSeconds(0.2f);
  EXPECT_EQ(rifle->currentammo, 0);
  EXPECT_FALSE(rifle->reloading());
  StepSeconds(0.15f);
  EXPECT_EQ(rifle->currentammo, 20);
  EXPECT_EQ(rifle->ammo, 180);
  EXPECT_TRUE(rifle->reloading());
  StepSeconds(kReloadClipLength + 0.05f);
  EXPECT_FALSE(rifle->reloading());
  EXPECT_FALSE(rifle->reloadDue());

  int shells = 0;
  for (auto& o : world.objects()) shells += o->name() == "Shell";
  EXPECT_EQ(shells, 20);
}

TEST_F(RifleTest, FirstShellIsPushedUpByItsForce) {
  GiveShells();
  StartPlay();
  rifle->fire();
  sc::GameObject* shell = nullptr;
  ASSERT_TRUE(StepUntil(
      [&] {
        for (auto& o : world.objects())
          if (o->name() == "Shell") shell = o.get();
        return shell != nullptr;
      },
      0.5f));
  // Two frames last about 0.033 s, longer than one 50 Hz physics step, so the push has become
  // velocity before it is read.
  Step(2);
  auto* body = shell->GetComponent<sc::Rigidbody>();
  EXPECT_GT(body->velocity().y, 0.0f);
  EXPECT_GT(body->velocity().x, 0.0f);
  EXPECT_GT(sc::math::Magnitude(body->angularVelocity()), 0.0f);
}

TEST_F(RifleTest, ASmallReserveCapsEveryLaterReload) {
  // One shot empties the magazine, and the reload finds just 7 rounds in reserve. That sets
  // ammoToReload to 7, and it stays there: with the reserve back at 30, the next reload takes 7
  // and leaves 23.
  rifle->currentammo = 1;
  rifle->ammo = 7;
  StartPlay();
  rifle->fire();
  StepSeconds(0.4f);
  EXPECT_EQ(rifle->currentammo, 7);
  EXPECT_EQ(rifle->ammo, 0);
  EXPECT_EQ(rifle->ammoToReload, 7);
  StepSeconds(kReloadClipLength + 0.1f);

  rifle->ammo = 30;
  HoldFireFor(7);
  StepSeconds(0.4f);
  EXPECT_EQ(rifle->currentammo, 7);
  EXPECT_EQ(rifle->ammo, 23);
}

TEST_F(RifleTest, ZoomSliderAtOneEntersScopeViewAndBelowStaysInHipView) {
  rifle->aimposition = {0.0f, -0.1f, 0.3f};
  struct Case {
    float slider;
    bool scope;
  };
  for (const Case c : {Case{0.9f, false}, Case{1.0f, true}}) {
    SCOPED_TRACE(c.slider);
    SetSlider(c.slider);
    StepSeconds(2.0f);
    EXPECT_EQ(rifle->inScopeView(), c.scope);
    EXPECT_EQ(rifle->Is_ZoomMode, c.scope);
    EXPECT_FLOAT_EQ(rifle->inaccuracy, c.scope ? rifle->spreadAim : rifle->spreadNormal);
    EXPECT_NEAR(mainCamera->fieldOfView, c.scope ? rifle->aimFOV : rifle->normalFOV, 0.01f);
    EXPECT_EQ(playerBody->canrun, !c.scope);
    EXPECT_EQ(scope->activeSelf(), c.scope);
    EXPECT_EQ(gunMesh->enabled(), !c.scope);
    const sc::Vector3 pose = c.scope ? rifle->aimposition : rifle->normalposition;
    EXPECT_NEAR(sc::math::Distance(rifle->transform().localPosition(), pose), 0.0f, 1e-4f);
  }
}

TEST_F(RifleTest, ReloadForcesHipViewAndSniperOneDropsOutOfTheScopeAfterAMiss) {
  rifle->aimposition = {0.0f, 0.0f, 0.2f};
  struct Case {
    int sniper;
    bool scopeAfterReload;
  };
  // Both rifles leave the scope for the reload but differ in the slider. With 1 it drops to 0, so
  // the hip view remains afterwards; with 2 it stays at 1 and the scope returns by itself.
  for (const Case c : {Case{1, false}, Case{2, true}}) {
    SCOPED_TRACE(c.sniper);
    StaticVariables::mi_Selected_Sniper = c.sniper;
    rifle->currentammo = 1;
    SetSlider(1.0f);
    StepSeconds(0.2f);
    ASSERT_TRUE(rifle->inScopeView());
    rifle->fire();  // misses: nothing in front of the rifle
    Step();
    EXPECT_FALSE(rifle->inScopeView());
    StepSeconds(0.4f);
    ASSERT_TRUE(rifle->reloading());
    EXPECT_FALSE(rifle->inScopeView());
    EXPECT_FLOAT_EQ(rifle->mainFieldOfViewTarget(), rifle->normalFOV);
    EXPECT_FLOAT_EQ(slider->value(), c.scopeAfterReload ? 1.0f : 0.0f);
    StepSeconds(kReloadClipLength);
    EXPECT_FALSE(rifle->reloading());
    EXPECT_EQ(rifle->inScopeView(), c.scopeAfterReload);
  }
}

TEST_F(RifleTest, DryRifleIgnoresFireAndPlaysTheEmptySoundOnFire1) {
  rifle->currentammo = 0;
  rifle->ammo = 0;
  StartPlay();
  rifle->CheckFire(true);
  world.input().Key(sc::KeyCode::F, true);
  Step(2);
  EXPECT_FALSE(rifle->Is_Fire);
  EXPECT_EQ(rifle->currentammo, 0);
  EXPECT_FALSE(rifle->myAudioSource->isPlaying());
  // F and the fire button are still held and left this source silent, so the sound must come from
  // the pointer press.
  world.input().PointerButton(0, true);
  Step();
  EXPECT_TRUE(rifle->myAudioSource->isPlaying());
}

TEST_F(RifleTest, KeyFFiresOncePerPress) {
  StartPlay();
  for (int press = 1; press <= 2; ++press) {
    world.input().Key(sc::KeyCode::F, true);
    // Three frames with the key down make one shot; the frame after the release lets the rifle see
    // the key up before the next press.
    Step(3);
    world.input().Key(sc::KeyCode::F, false);
    Step();
    EXPECT_EQ(ShotsFired(), press);
  }
}

class WeaponSwayTest : public sc::test::HeadlessWorldTest {};

TEST_F(WeaponSwayTest, TiltsAgainstACameraTurnWithinTheClampOfTheAimState) {
  struct Case {
    bool aim;
    float tilt;  // 15 in hip view, a sixth of it while aiming
  };
  for (const Case c : {Case{false, 15.0f}, Case{true, 2.5f}}) {
    SCOPED_TRACE(c.aim);
    sc::GameObject* cam = Make("Camera");
    auto* sway = Make("Rifle")->AddComponent<weaponSway>();
    sway->myCamera = cam;
    sway->doaim = c.aim;
    sway->speed = 20.0f;  // settles within the test
    Step();
    for (int i = 0; i < 300; ++i) {
      cam->transform().Rotate(sc::Vector3(0.0f, 10.0f, 0.0f));  // 600 degrees per second to the right
      Step();
    }
    EXPECT_FLOAT_EQ(sway->yTilt(), c.tilt);
    // The tilt is positive but turns the rifle the other way. An angle of -15 may read back as
    // 345, which DeltaAngle turns into -15 again.
    EXPECT_NEAR(sc::math::DeltaAngle(0.0f, sway->transform().localEulerAngles().y), -c.tilt, 0.05f);
  }
}

}  // namespace
}  // namespace game::test
