// The bullet camera: damage on arrival, the rifle held until then, the last creature's kill, and
// the protected character.
#include <gtest/gtest.h>

#include "engine/anim/animator_controller.h"
#include "engine/ui/ui_image.h"
#include "game/hud/fade_in_out.h"
#include "game/weapons/charcter_handler.h"
#include "tests/game/weapons/sniper_scene.h"

namespace game::test {
namespace {

// Adds ways to find the bullet in flight and wait for its arrival. A shot taken by the bullet
// camera is settled in two parts, at the trigger and at arrival, and the tests check the state on
// both sides of that wait.
class BulletCameraTest : public SniperSceneTest {
 protected:
  // The rifle's reference empties once the bullet is destroyed, so this gives null both before a
  // shot and after the bullet is gone.
  BulletControl* FlyingBullet() const {
    sc::GameObject* b = rifle->obj_BullettoFollow.get();
    return b ? b->GetComponent<BulletControl>() : nullptr;
  }
  // Steps until the bullet in flight has arrived.
  bool StepUntilArrival(float seconds = 10.0f) {
    // The bullet is looked up once and then held by a reference that notices its destruction, so a
    // bullet that vanishes also counts as arrived. With no bullet in flight the result is false at
    // once, which makes the asserts on it fail instead of waiting.
    BulletControl* bullet = FlyingBullet();
    const sc::Ref<sc::GameObject> ref(bullet ? &bullet->gameObject() : nullptr);
    return bullet && StepUntil([&ref] { return !ref || ref->GetComponent<BulletControl>()->arrived(); }, seconds);
  }
};

// The head shot is counted at the trigger, but its 100 damage waits: health stays at 250 during
// the flight and drops to 150 on arrival. The count must still be 1 afterwards, so the arrival may
// not count the hit again.
TEST_F(BulletCameraTest, HeadShotDamagesOnlyWhenTheBulletArrivesThenReleasesEverything) {
  DinoBehaviourHandler* rex = AddCreature("Rex", {0.0f, 0.0f, 40.0f}, 250.0f);
  AddPart(rex, "Head", "Rex_Head");
  // A creature that was not hit shows that the freeze during the flight, and its release, take in
  // both creatures and not just the target.
  DinoBehaviourHandler* other = AddCreature("Rap", {10.0f, 0.0f, 40.0f}, 100.0f);
  StartPlay();
  rifle->fire();

  EXPECT_EQ(ray->mi_HeadShots, 1);
  EXPECT_TRUE(rifle->isBulletMoving);
  ASSERT_NE(FlyingBullet(), nullptr);
  EXPECT_FALSE(rex->m_Animator->enabled());
  EXPECT_FALSE(other->m_Animator->enabled());
  EXPECT_TRUE(chase->chasing());
  EXPECT_TRUE(chase->GetComponent<sc::Camera>()->enabled());
  EXPECT_FLOAT_EQ(chase->GetComponent<sc::Camera>()->fieldOfView, 10.0f);
  // The bullet starts as a child of the rifle and is detached by the time of the check 0.8 s
  // later, after which the chase camera is in another mode.
  EXPECT_EQ(FlyingBullet()->transform().parent(), &rifle->transform());

  StepSeconds(0.8f);  // past the hand-over
  EXPECT_FLOAT_EQ(rex->mf_HealthVal, 250.0f);
  EXPECT_EQ(FlyingBullet()->transform().parent(), nullptr);
  EXPECT_EQ(chase->mMode, CameraSmoothFollow::eCameraMode::CP3);

  ASSERT_TRUE(StepUntilArrival());
  EXPECT_FLOAT_EQ(rex->mf_HealthVal, 150.0f);
  EXPECT_EQ(ray->mi_HeadShots, 1);
  EXPECT_TRUE(rex->m_Animator->enabled());
  EXPECT_TRUE(other->m_Animator->enabled());
  EXPECT_FALSE(rifle->isBulletMoving);
  EXPECT_TRUE(rifle->Is_ReadyShoot);
  EXPECT_FALSE(rifle->_bShowZoom);
  EXPECT_EQ(chase->mMode, CameraSmoothFollow::eCameraMode::MoveCamera);

  StepSeconds(0.3f);  // the view has widened
  EXPECT_FLOAT_EQ(chase->GetComponent<sc::Camera>()->fieldOfView, 60.0f);
  // Together with the 0.3 s above this is 1.7 s after arrival, past both the chase's end at 1.5 s
  // and the bullet's removal at 1.6 s.
  StepSeconds(1.4f);  // the chase camera is off and the bullet gone
  EXPECT_FALSE(chase->chasing());
  EXPECT_FALSE(chase->GetComponent<sc::Camera>()->enabled());
  EXPECT_FALSE(rifle->obj_BullettoFollow);
}

// Measures when each event first happens, counted from the arrival frame, instead of sampling the
// state at fixed times.
TEST_F(BulletCameraTest, AfterArrivalTheFadeStartsAt0_8AndTheChaseEndsAt1_5) {
  sc::GameObject* fadeObj = Make("Fade");
  auto* fade = fadeObj->AddComponent<FadeInOut>();
  fade->FadeImage = Make("FadeImage", fadeObj);
  auto* image = fade->FadeImage->AddComponent<sc::UiImage>();
  // Starting fully transparent makes the first alpha above zero the start of the fade.
  image->SetAlpha(0.0f);
  DinoBehaviourHandler* rex = AddCreature("Rex", {0.0f, 0.0f, 40.0f}, 250.0f);
  AddPart(rex, "Head", "Rex_Head");
  AddCreature("Rap", {10.0f, 0.0f, 40.0f}, 100.0f);
  StartPlay();
  rifle->fire();
  // The reference must be taken while the bullet exists; it later turns empty and so marks the
  // removal.
  const sc::Ref<sc::GameObject> bullet(&FlyingBullet()->gameObject());
  ASSERT_TRUE(StepUntilArrival());

  // Seconds after the arrival frame until each thing first happens.
  float fadeStarts = -1.0f, chaseEnds = -1.0f, bulletGone = -1.0f;
  // Each time is recorded once, since -1 means not yet seen. The loop ends with the bullet, the
  // last event expected, so a chase outliving it would leave chaseEnds at -1 and fail. The 3 s
  // bound stops the loop if the bullet is never removed.
  for (float t = sc::test::kFrame; t < 3.0f && bulletGone < 0.0f; t += sc::test::kFrame) {
    Step();
    if (fadeStarts < 0.0f && image->color.a > 0.0f) fadeStarts = t;
    if (chaseEnds < 0.0f && !chase->chasing()) chaseEnds = t;
    if (bulletGone < 0.0f && !bullet) bulletGone = t;
  }
  // Events land on whole frames and t adds up rounding, so one and a half frames, 0.025 s, are
  // allowed.
  constexpr float kWithinAFrame = 1.5f * sc::test::kFrame;
  EXPECT_NEAR(fadeStarts, 0.8f, kWithinAFrame);
  EXPECT_NEAR(chaseEnds, 1.5f, kWithinAFrame);
  EXPECT_NEAR(bulletGone, 1.6f, kWithinAFrame);
}

TEST_F(BulletCameraTest, HeldButtonCannotFireAgainWhileTheBulletFlies) {
  // With 500 health the creature survives the hit, so the mission goes on and a second shot is
  // possible.
  DinoBehaviourHandler* rex = AddCreature("Rex", {0.0f, 0.0f, 60.0f}, 500.0f);
  AddPart(rex, "Head", "Rex_Head");
  rifle->DelayForShoot = 0.1f;
  StartPlay();
  rifle->CheckFire(true);
  Step();
  ASSERT_EQ(ShotsFired(), 1);
  // At a delay of 0.1 s the held button would have fired about fifteen more times by now if the
  // flight did not block it.
  StepSeconds(1.5f);
  EXPECT_EQ(ShotsFired(), 1);
  ASSERT_TRUE(StepUntilArrival());
  StepSeconds(0.1f);
  EXPECT_EQ(ShotsFired(), 2);  // the cadence resumes with the arrival
}

// Unlike the head shot, this hit takes the health to zero at the trigger. The death itself is held
// back, so the creature is not counted and the mission stays in GamePlay until the bullet lands.
TEST_F(BulletCameraTest, LastCreatureKilledByABodyShotDiesThroughTheBulletCamera) {
  // The only creature, with less health than one shot takes, so this hit decides the mission.
  DinoBehaviourHandler* rex = AddCreature("Rex", {0.0f, 0.0f, 30.0f}, 50.0f);
  AddPart(rex, "Body", "Rex_Body");
  StartPlay();
  rifle->fire();

  EXPECT_FLOAT_EQ(rex->mf_HealthVal, 0.0f);
  EXPECT_TRUE(rifle->isBulletMoving);
  EXPECT_FALSE(rex->deathCounted());
  EXPECT_EQ(manager->m_GameState, GameManager::e_GameState::GamePlay);

  ASSERT_TRUE(StepUntilArrival());
  EXPECT_TRUE(rex->deathCounted());
  EXPECT_EQ(shotName->text, "Body Shot");
  EXPECT_EQ(manager->m_GameState, GameManager::e_GameState::LC);
}

TEST_F(BulletCameraTest, LastCreatureKilledOnAPartNoTagNamesStillDiesWhenTheBulletArrives) {
  // A flier's body ("PTera") matches no damage word, and a weak point is gone before arrival.
  DinoBehaviourHandler* ptera = AddCreature("Ptera", {0.0f, 0.0f, 30.0f}, 30.0f);
  sc::BoxCollider* part = AddPart(ptera, "Body", "PTera");
  StartPlay();
  rifle->fire();
  EXPECT_FLOAT_EQ(ptera->mf_HealthVal, 0.0f);
  ASSERT_TRUE(rifle->isBulletMoving);
  // With the part destroyed in mid-flight, the arrival cannot rely on the collider that was hit;
  // the death still has to be counted and the level completed.
  sc::Destroy(&part->gameObject());
  ASSERT_TRUE(StepUntilArrival());
  EXPECT_TRUE(ptera->deathCounted());
  EXPECT_EQ(manager->m_GameState, GameManager::e_GameState::LC);
}

// Being touched is not enough: the creature overlaps the person from the start, and only its state
// changes between the two halves of the test.
TEST_F(BulletCameraTest, ProtectedCharacterDrainsOnlyUnderAnAttackingCreature) {
  sc::GameObject* person = Make("Civilian");
  person->transform().SetPosition({50.0f, 0.0f, 0.0f});
  person->AddComponent<sc::BoxCollider>(sc::Vector3(2.0f))->SetIsTrigger(true);
  auto controller = std::make_shared<sc::AnimatorController>("Civilian");
  controller->AddInt("Animval");
  controller->AddState("Idle", sc::ClipBuilder("Idle", 1.0f).Build());
  auto* body = person->AddComponent<sc::Animator>(controller);
  auto* character = person->AddComponent<CharcterHandler>();
  auto* bar = Make("HealthBar")->AddComponent<sc::UiImage>();
  character->im_HealthBar = bar;
  sc::GameObject* blood = Make("BloodProj");
  blood->SetActive(false);
  character->mg_BloodProj = blood;

  DinoBehaviourHandler* rap = AddCreature("Rap", {50.0f, 0.0f, 0.5f}, 100.0f);
  // The part is put on the layer the character handler names for attacks and sits within reach of
  // the person's trigger box.
  AddPart(rap, "Jaw", "Rap_Body", sc::Vector3(0.0f), sc::Vector3(1.0f))->gameObject().SetLayer(CharcterHandler::kAttackLayer);
  StartPlay();

  rap->m_DinoState = DinoBehaviourHandler::e_DinoState::Walk;
  StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(bar->fillAmount, 1.0f);
  EXPECT_FALSE(blood->activeSelf());
  EXPECT_FALSE(character->bleeding());

  rap->m_DinoState = DinoBehaviourHandler::e_DinoState::Attack;
  StepSeconds(1.0f);
  // One second of attack takes a tenth of the bar, so the remaining nine tenths empty within the
  // 10 s wait below.
  EXPECT_NEAR(bar->fillAmount, 0.9f, 0.01f);
  EXPECT_TRUE(blood->activeSelf());
  EXPECT_TRUE(character->bleeding());

  ASSERT_TRUE(StepUntil([&] { return bar->fillAmount <= 0.0f; }, 10.0f));
  Step();
  EXPECT_EQ(body->GetInteger("Animval"), 100);
  EXPECT_EQ(rap->m_DinoState, DinoBehaviourHandler::e_DinoState::Idle);
  EXPECT_EQ(manager->m_GameState, GameManager::e_GameState::GamePlay);
  // The fall comes first and the mission fails only after a delay, so the state is still GamePlay
  // just after the bar runs out and LF 1.6 s later.
  StepSeconds(1.6f);
  EXPECT_EQ(manager->m_GameState, GameManager::e_GameState::LF);
}

}  // namespace
}  // namespace game::test
