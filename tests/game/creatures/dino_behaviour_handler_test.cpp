/*
 * Runs creatures through a headless sniper mission and checks how they move, strike, die and show
 * their organs and weak points. OneCreature builds the level and its creatures, the test sets
 * fields on the returned one, and Begin starts the mission, so anything the creature reads at its
 * start has to be set before that call. Time then advances only through Step and StepSeconds.
 * Results are read from the creature itself and from the shared scene objects: the game state, the
 * HUD texts, the sounds and the screen effects.
 */
#include <gtest/gtest.h>

#include "engine/core/prefab.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/minimap_marker.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/sprite.h"
#include "tests/game/mission/mission_scene.h"

namespace game::test {
namespace {

constexpr ShotKind kHead = ShotKind::Head;
constexpr ShotKind kPlain = ShotKind::Plain;

class CreatureTest : public MissionScene {
 protected:
  // A sniper level whose player rig stands at `playerPos`, with one creature at `dinoPos`
  // (plus `extra` stationary ones, so no hit is on the last creature).
  DinoBehaviourHandler* OneCreature(sc::Vector3 playerPos, sc::Vector3 dinoPos, int extra = 1) {
    Build(1);
    gm->mt_LevelPos[1]->transform().SetPosition(playerPos);
    level = NewLevel();
    level->SniperInfo.mg_DinoObj = Make("Dinos", &level->gameObject());
    DinoBehaviourHandler* d = AddCreature(level->SniperInfo.mg_DinoObj.get(), dinoPos, 100.0f);
    // The extras stand one metre apart from x = 50 at z = 80, far from the creature under test.
    // With the default of one, killing the returned creature still leaves another alive.
    for (int i = 0; i < extra; ++i) AddCreature(level->SniperInfo.mg_DinoObj.get(), {50.0f + i, 0.0f, 80.0f});
    return d;
  }

  // Null until OneCreature has run; tests that change level settings do so between that call and
  // Begin.
  LevelInfo* level = nullptr;
};

// The creature starts 20 m away and strikes from 2 m, so it covers 18 m at 10 m/s and attacks
// after about 1.8 s.
TEST_F(CreatureTest, ChargingCreatureStrikesAndTheMissionFailsOneSecondLater) {
  DinoBehaviourHandler* d = OneCreature({0, 0, 0}, {0, 0, 20});
  d->m_DinoBehaviour = Behaviour::AttacktoPlayer;
  d->mb_RespondinStart = true;
  d->mf_RunSpeed = 10.0f;
  d->mf_DistoAttack = 2.0f;
  Begin();
  EXPECT_EQ(d->m_DinoState, DinoState::Walk);
  float t = 0.0f;
  // The five-second bound ends the loop if the attack never comes, and the assertion below then
  // reports it.
  while (d->m_DinoState != DinoState::Attack && t < 5.0f) {
    Step();
    t += sc::test::kFrame;
  }
  ASSERT_EQ(d->m_DinoState, DinoState::Attack);
  EXPECT_NEAR(t, 1.8f, 0.05f) << "18 m at 10 m/s";
  EXPECT_FALSE(d->mb_CanMove);
  EXPECT_LE(d->distance(), 2.0f);
  EXPECT_TRUE(tint->enabled());
  EXPECT_TRUE(sound->Sound_DinoAttack->isPlaying());
  // The two waits bracket the delay: play still runs 0.95 s after the strike began, and the
  // mission has failed by 1.05 s.
  StepSeconds(0.95f);
  EXPECT_EQ(gm->m_GameState, State::GamePlay);
  StepSeconds(0.1f);
  EXPECT_EQ(gm->m_GameState, State::LF);
  EXPECT_EQ(AnimCount(d), static_cast<int>(DinoState::Attack));
}

// The player is 5 m up, so even directly below him the creature is farther away than its 2 m
// reach. It covers the 20 m in two seconds and then has three more in which it must neither strike
// nor fail the mission.
TEST_F(CreatureTest, ChargingCreatureStandsBeneathAPlayerTooHighToStrike) {
  DinoBehaviourHandler* d = OneCreature({0, 5, 0}, {0, 0, 20});
  d->m_DinoBehaviour = Behaviour::AttacktoPlayer;
  d->m_DinoState = DinoState::Run;
  d->mf_RunSpeed = 10.0f;
  d->mf_DistoAttack = 2.0f;
  Begin();
  StepSeconds(5.0f);
  EXPECT_EQ(d->m_DinoState, DinoState::Run);
  // The resting place is the point on the creature's own height under the player, not the player's
  // position.
  EXPECT_NEAR(sc::math::Distance(d->transform().position(), {0, 0, 0}), 0.0f, 1e-3f);
  EXPECT_EQ(gm->m_GameState, State::GamePlay);
}

TEST_F(CreatureTest, RunAwayCreatureFollowsTheStraightLineAndFailsTheMission) {
  DinoBehaviourHandler* d = OneCreature({0, 0, -50}, {0, 0, 0});
  d->m_DinoBehaviour = Behaviour::RunAway;
  d->m_DinoState = DinoState::Walk;
  d->mf_WalkSpeed = 5.0f;
  d->mf_RunSpeed = 50.0f;  // used only when it responds at start
  d->mt_TargetPos = Make("Goal");
  // The goal is 5 m away (a 3-4-5 triangle), so walking at 5 m/s takes one second. At the run
  // speed of 50 it would be there in a tenth of that, which the distance check below would expose.
  d->mt_TargetPos->transform().SetPosition({0, 3, 4});
  Begin();
  StepSeconds(0.5f);
  const sc::Vector3 p = d->transform().position();
  // The path climbs 3 for every 4 forward, so y / z stays 0.75 along the whole line.
  EXPECT_NEAR(p.y / p.z, 0.75f, 1e-3f) << "rises with the goal";
  // Half a second at 5 m/s is 2.5 m; the expected value adds one more frame of movement, 5/60 m or
  // about 0.083.
  EXPECT_NEAR(sc::math::Magnitude(p), 2.5f + 5.0f / 60.0f, 0.01f);
  // The total of 1.5 s is past the one-second walk, so the creature has arrived, stopped and
  // failed the mission.
  StepSeconds(1.0f);
  EXPECT_EQ(d->m_DinoState, DinoState::Idle);
  EXPECT_FALSE(d->mb_CanMove);
  EXPECT_EQ(gm->m_GameState, State::LF);
  EXPECT_EQ(hud->Text_LFReason->text, "Level Failed,Due to Target RanAway...");
}

// Adds a creature that hovers 20 m up and attacks from the air.
class FlyingCreatureTest : public CreatureTest {
 protected:
  // Starts the flying behaviour by name once the mission runs. The first strike is already counted
  // when this returns, so the times in the tests below are measured from here. Passing 0 for
  // `others` makes the flyer the only creature in the level.
  DinoBehaviourHandler* Flyer(int others = 1) {
    DinoBehaviourHandler* d = OneCreature({0, 0, 0}, {0, 20, 30}, others);
    d->Is_FlyingDino = true;
    d->gameObject().AddComponent<sc::BoxCollider>();
    d->mt_FlyPos = Make("FlyPos");
    d->mt_FlyPos->transform().SetPosition({0, 40, 80});
    Begin();
    d->CallMethod("Check_FlyingBehavior", 1.0f);
    return d;
  }
};

// attackCount rises when a strike begins, not when it lands. At 14.5 s the count is therefore 3
// while the mission still runs, and only the landing, within the next 0.6 s, fails it.
TEST_F(FlyingCreatureTest, ThirdStrikeFailsTheMission) {
  DinoBehaviourHandler* d = Flyer();
  EXPECT_EQ(d->m_DinoState, DinoState::Attack);
  EXPECT_EQ(d->attackCount(), 1);
  StepSeconds(1.5f);
  EXPECT_TRUE(bleed->enabled()) << "the strike bleeds on the screen";
  EXPECT_EQ(d->m_DinoState, DinoState::Idle);
  StepSeconds(3.0f);
  EXPECT_FALSE(bleed->enabled());
  StepSeconds(3.0f);  // 7.5 s: the second strike
  EXPECT_EQ(d->attackCount(), 2);
  StepSeconds(7.0f);  // 14.5 s: the third strike is under way
  EXPECT_EQ(d->attackCount(), 3);
  EXPECT_EQ(gm->m_GameState, State::GamePlay);
  StepSeconds(0.6f);
  EXPECT_EQ(gm->m_GameState, State::LF);
}

TEST_F(FlyingCreatureTest, KilledFlyerFallsAndStopsStriking) {
  DinoBehaviourHandler* d = Flyer();
  StepSeconds(1.5f);
  ASSERT_TRUE(bleed->enabled());
  // 200 damage exceeds the creature's 100 health, so one shot kills.
  d->Apply_Damage(200, kHead);
  EXPECT_NE(d->GetComponent<sc::Rigidbody>(), nullptr);
  EXPECT_FALSE(bleed->enabled());
  // Three seconds is less than the 3.5 s after which a dead body is removed, so `d` can still be
  // read below.
  StepSeconds(3.0f);
  EXPECT_LT(d->transform().position().y, 20.0f) << "falls under gravity";
  EXPECT_EQ(d->attackCount(), 1);
  EXPECT_EQ(d->m_DinoState, DinoState::Died_N);
}

// `others` is the number of further creatures in the level. `name` becomes part of the test's
// name, so it has to be unique within the suite and hold only letters, digits or underscores.
struct FlyerKill { ShotKind kind; int others; const char* name; };
// GoogleTest finds this by argument-dependent lookup and prints the name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const FlyerKill& k, std::ostream* os) { *os << k.name; }

// The base fixture is not a parameterised one, so the parameter interface is mixed in here to make
// GetParam available.
class FlyerKilledByEveryShotKind : public FlyingCreatureTest, public ::testing::WithParamInterface<FlyerKill> {};

// Killed while its third strike is under way: the strike never lands, whatever the shot.
TEST_P(FlyerKilledByEveryShotKind, NeverStrikesAgainNorFailsTheMission) {
  const FlyerKill& c = GetParam();
  DinoBehaviourHandler* d = Flyer(c.others);
  // At this moment the third strike has begun but not landed; left alive, the flyer would fail the
  // mission within 0.6 s.
  StepSeconds(14.5f);
  ASSERT_EQ(d->attackCount(), 3);
  ASSERT_EQ(gm->m_GameState, State::GamePlay);
  d->Apply_Damage(200, c.kind);
  if (c.others > 0) {  // the last creature instead waits for the final bullet, still in the air
    EXPECT_EQ(d->m_DinoState, DinoState::Died_N);
    EXPECT_NE(d->GetComponent<sc::Rigidbody>(), nullptr) << "falls under gravity";
  }
  StepSeconds(3.0f);  // past the strike's moment, before the body is removed
  EXPECT_EQ(d->attackCount(), 3);
  EXPECT_FALSE(bleed->enabled());
  // Ten seconds after the shot the body may be gone, so from here on only the game state is read
  // and `d` is left alone.
  StepSeconds(7.0f);
  EXPECT_EQ(gm->m_GameState, State::GamePlay);
}

// The rows cover each shot kind with another creature left alive, plus a plain shot on the only
// creature, which takes the final-bullet path. The lambda turns each row's name into the test
// suffix, such as "Head".
INSTANTIATE_TEST_SUITE_P(Kinds, FlyerKilledByEveryShotKind,
                         ::testing::Values(FlyerKill{DinoBehaviourHandler::kShotHead, 1, "Head"},
                                           FlyerKill{DinoBehaviourHandler::kShotBrain, 1, "Brain"},
                                           FlyerKill{DinoBehaviourHandler::kShotHeart, 1, "Heart"},
                                           FlyerKill{DinoBehaviourHandler::kShotLung, 1, "Lung"},
                                           FlyerKill{DinoBehaviourHandler::kShotPlain, 1, "Body"},
                                           FlyerKill{DinoBehaviourHandler::kShotBulletBody, 1, "BulletBody"},
                                           FlyerKill{DinoBehaviourHandler::kShotPlain, 0, "FinalBulletHandOff"}),
                         [](const ::testing::TestParamInfo<FlyerKill>& p) { return std::string(p.param.name); });

TEST_F(CreatureTest, DeathDisplayByShotKind) {
  // `sound` tells whether the death cry plays, `animCountAtOnce` whether the animation parameter
  // changes in the same call rather than on the next frame, and `animatorOn` whether the animator
  // stays enabled right after the hit.
  struct Case { ShotKind kind; const char* label; bool sound; bool animCountAtOnce; bool animatorOn; };
  const Case cases[] = {{ShotKind::Head, "Head Shot", false, true, false},
                        {ShotKind::Brain, "Brain Shot", true, false, false},
                        {ShotKind::Heart, "Heart Shot", true, true, true},
                        {ShotKind::Lung, "Lung Shot", true, false, false},
                        {ShotKind::BulletBody, "Body Shot", true, false, false}};
  // Six extras make seven creatures; five are killed, so two stay alive and no hit falls on the
  // last one.
  OneCreature({0, 0, -50}, {0, 0, 0}, 6);
  Begin();
  std::vector<DinoBehaviourHandler*> dinos;
  // The pointers are copied before the first kill, so picking the next creature does not depend on
  // what a death does to the level's list.
  for (auto& r : level->SniperInfo.mlist_Dinos) dinos.push_back(r.get());
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.label);
    DinoBehaviourHandler* d = dinos[i];
    d->Make_Idle();  // frozen, as during a bullet-camera shot
    // The cry and the label are shared by all creatures, so both are cleared here and each case
    // sees only what its own hit causes.
    sound->Sound_DinoDie->Stop();
    hud->Text_ShotName->text.clear();
    d->Apply_Damage(100, c.kind);
    EXPECT_EQ(d->m_DinoState, DinoState::Died_N);
    EXPECT_EQ(hud->Text_ShotName->text, c.label);
    EXPECT_EQ(sound->Sound_DinoDie->isPlaying(), c.sound);
    // Compares two truths: the parameter is already 6 exactly for the kinds marked as immediate.
    // After the next step it must be 6 for every kind.
    EXPECT_EQ(AnimCount(d) == 6, c.animCountAtOnce);
    EXPECT_EQ(d->m_Animator->enabled(), c.animatorOn);
    Step();
    EXPECT_EQ(AnimCount(d), 6);
  }
  EXPECT_EQ(level->killedCount(), 5);
}

// Damage during a pause is ignored altogether. In play, 0.75 off a health of 1 leaves 0.25 and the
// creature idles on without a shot label; another 0.25 brings it to exactly 0, which already
// counts as death. These fractions are exact in binary, so the equality checks hold.
TEST_F(CreatureTest, OnlyAHitDuringPlayThatReachesZeroKills) {
  DinoBehaviourHandler* d = OneCreature({0, 0, -50}, {0, 0, 0});
  d->mf_HealthVal = 1.0f;
  Begin();
  gm->m_GameState = State::Pause;
  d->Apply_Damage(5, kPlain);
  EXPECT_EQ(d->mf_HealthVal, 1.0f);
  gm->m_GameState = State::GamePlay;
  d->Apply_Damage(0.75f, kPlain);
  EXPECT_EQ(d->mf_HealthVal, 0.25f);
  EXPECT_EQ(d->m_DinoState, DinoState::Idle);
  EXPECT_EQ(hud->Text_ShotName->text, "");
  d->Apply_Damage(0.25f, kPlain);
  EXPECT_EQ(d->m_DinoState, DinoState::Died_N);
  EXPECT_EQ(level->killedCount(), 1);
}

TEST_F(CreatureTest, DeathTailSwitchesCollidersOffNextFrameAndRemovesTheBody) {
  DinoBehaviourHandler* d = OneCreature({0, 0, -50}, {0, 0, 0});
  sc::GameObject* body = Make("Body", &d->gameObject());
  auto* collider = body->AddComponent<sc::BoxCollider>();
  auto* marker = Make("Marker", &d->gameObject())->AddComponent<sc::MiniMapMarker>();
  marker->sprite = sc::MakeSprite(nullptr, "dot");
  Begin();
  ASSERT_EQ(d->m_Colliders.size(), 1u);
  // The reference turns false once the object is destroyed, so it can be tested after the raw
  // pointer `d` has become invalid.
  sc::Ref<sc::GameObject> obj = &d->gameObject();
  d->Apply_Damage(100, kHead);
  // The collider stays on in the call that kills and goes off during the next frame, while the
  // minimap marker is cleared at once.
  EXPECT_TRUE(collider->enabled());
  EXPECT_FALSE(marker->isActive);
  EXPECT_EQ(marker->sprite, nullptr);
  Step();
  EXPECT_FALSE(collider->enabled());
  // Together with the single step above this is just over 3.4 s, short of the removal at 3.5 s;
  // the next 0.2 s goes past it.
  StepSeconds(3.4f);
  EXPECT_TRUE(obj);
  StepSeconds(0.2f);
  EXPECT_FALSE(obj) << "destroyed 3.5 s after death";
}

TEST_F(CreatureTest, XRayLevelTakesTheBodyCollidersAwayButNotTheHiddenOrgans) {
  DinoBehaviourHandler* d = OneCreature({0, 0, -50}, {0, 0, 0});
  level->SniperInfo.mb_XRayMode = true;
  auto* bodyCollider = Make("Body", &d->gameObject())->AddComponent<sc::BoxCollider>();
  d->mg_Heart = Make("Heart", &d->gameObject());
  auto* heartCollider = d->mg_Heart->AddComponent<sc::BoxCollider>();
  // The organ is inactive when the mission begins, and its collider has to come through enabled so
  // that the heart can be hit once X-ray mode shows it.
  d->mg_Heart->SetActive(false);
  d->mb_Heart = true;
  Begin();
  EXPECT_FALSE(bodyCollider->enabled());
  level->Call_XRayMode(true);
  EXPECT_TRUE(gm->mb_XRayOn);
  EXPECT_TRUE(d->mg_Heart->activeSelf());
  EXPECT_TRUE(heartCollider->enabled());
}

TEST_F(CreatureTest, XRayShowsTheFirstFlaggedOrgan) {
  // `shown` indexes the organs array, whose order brain, heart, lungs is also the order of
  // precedence. With {false, true, true} the heart, index 1, is shown and the lungs stay hidden.
  struct Case { bool brain, heart, lungs; int shown; };  // -1 none
  DinoBehaviourHandler* d = OneCreature({0, 0, -50}, {0, 0, 0});
  Make("Armature", &d->gameObject());
  auto* skin = Make("Mesh", &d->gameObject())->AddComponent<sc::SkinnedMeshRenderer>();
  d->mat_Normal = sc::Material::Lit();
  d->mat_Transparancy = sc::Material::XRay();
  sc::GameObject* organs[] = {Make("Brain", &d->gameObject()), Make("Heart", &d->gameObject()),
                              Make("Lungs", &d->gameObject())};
  d->mg_Brain = organs[0];
  d->mg_Heart = organs[1];
  d->mg_Lungs = organs[2];
  Begin();
  for (const Case& c : {Case{true, true, true, 0}, Case{false, true, true, 1}, Case{false, false, true, 2},
                        Case{false, false, false, -1}}) {
    // Hides what the test itself created or left visible, so an organ seen below was switched on
    // by this X-ray call.
    for (auto* o : organs) o->SetActive(false);
    d->mb_Brain = c.brain;
    d->mb_Heart = c.heart;
    d->mb_Lungs = c.lungs;
    level->Call_XRayMode(true);
    EXPECT_EQ(skin->sharedMaterial(), d->mat_Transparancy);
    // With -1 no index matches, so all three organs must stay hidden.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(organs[i]->activeSelf(), i == c.shown) << c.shown << " organ " << i;
    level->Call_XRayMode(false);
    EXPECT_EQ(skin->sharedMaterial(), d->mat_Normal);
    for (auto* o : organs) EXPECT_FALSE(o->activeSelf());
  }
}

TEST_F(CreatureTest, WeakPointsShowExactlyOne) {
  DinoBehaviourHandler* d = OneCreature({0, 0, -50}, {0, 0, 0});
  Begin();
  d->Set_Wkpt();  // none: nothing happens
  std::vector<sc::GameObject*> points;
  for (int i = 0; i < 4; ++i) {
    points.push_back(Make("WK_" + std::to_string(i), &d->gameObject()));
    d->mg_Wkpts.emplace_back(points.back());
  }
  std::vector<int> shownCount(4, 0);
  // If the draws are even, a given point is missed in all 40 rounds with probability 0.75^40,
  // about 1 in 100,000, so the check that each one appears hardly ever fails by chance.
  for (int round = 0; round < 40; ++round) {
    d->Set_Wkpt();
    int on = 0;
    for (int i = 0; i < 4; ++i)
      if (points[i]->activeSelf()) {
        ++on;
        ++shownCount[i];
      }
    EXPECT_EQ(on, 1);
  }
  for (int n : shownCount) EXPECT_GT(n, 0) << "each one is drawn sometimes";

  // With a single entry there is no choice, so that point must be the one shown.
  d->mg_Wkpts = {points[2]};
  d->Set_Wkpt();
  EXPECT_TRUE(points[2]->activeSelf());
}

TEST_F(CreatureTest, BloodAtTheHitPointFollowsTheHitNode) {
  DinoBehaviourHandler* d = OneCreature({0, 0, -50}, {0, 0, 0});
  d->BloodPart = sc::Prefab("Blood", [] { return sc::GameObject::Create("Blood"); });
  d->obj_HitBloodProjector = sc::Prefab("Projector", [] { return sc::GameObject::Create("Projector"); });
  sc::GameObject* body = Make("Body", &d->gameObject());
  Begin();
  sc::RaycastHit hit;
  hit.point = {1, 2, 3};
  // The surface faces +x, so the blood effect's up axis must turn to +x.
  hit.normal = {1, 0, 0};
  hit.transform = &body->transform();
  d->Activate_BloodProjector(hit);
  ASSERT_NE(d->bloodEffect(), nullptr);
  ASSERT_NE(d->bloodProjector(), nullptr);
  EXPECT_NEAR(sc::math::Distance(d->bloodEffect()->transform().up(), {1, 0, 0}), 0.0f, 1e-5f);
  // Being a child of the hit node, the projector moves along with the body part that was struck.
  EXPECT_EQ(d->bloodProjector()->transform().parent(), &body->transform());
  // The projector stands 7 units out along the normal: x is 1 + 7 = 8, while y and z stay at the
  // hit point.
  EXPECT_NEAR(sc::math::Distance(d->bloodProjector()->transform().position(), {8, 2, 3}), 0.0f, 1e-4f);
  EXPECT_TRUE(sound->Sound_BloodSplit->isPlaying());
}

}  // namespace
}  // namespace game::test
