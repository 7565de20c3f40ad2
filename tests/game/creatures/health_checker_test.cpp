// The guarded volume's bar: only attacking creature parts inside it during play drain it, each
// one separately; it never refills and an empty bar fails the mission.
#include "game/creatures/health_checker.h"

#include <gtest/gtest.h>

#include "tests/game/weapons/mission_scene.h"

namespace game::test {
namespace {

using State = DinoBehaviourHandler::e_DinoState;

// Builds one guarded volume with its bar. A creature counts through its collider parts, so
// AddAttacker gives it a jaw whose layer decides whether it can drain the bar.
class HealthCheckerTest : public MissionSceneTest {
 protected:
  // The trigger is a 6 m cube centred on the origin, so it reaches 3 m to each side; the bar
  // starts full.
  HealthCheckerTest() {
    sc::GameObject* camp = Make("Camp");
    camp->AddComponent<sc::BoxCollider>(sc::Vector3(6.0f))->SetIsTrigger(true);
    guard = camp->AddComponent<HealthChecker>();
    bar = Make("Bar")->AddComponent<sc::UiImage>();
    bar->fillAmount = 1.0f;
    guard->im_HealthBar = bar;
  }
  // A creature at `x` with a jaw collider on `layer`.
  DinoBehaviourHandler* AddAttacker(float x, State state, int layer = HealthChecker::kAttackLayer) {
    // The creature's state is set after StartPlay, so the mission runs with the state the test
    // asked for.
    DinoBehaviourHandler* dino = AddCreature("Rap", {x, 0.0f, 0.0f}, 100.0f);
    AddPart(dino, "Jaw", "Rap_Body", sc::Vector3(0.0f), sc::Vector3(1.0f))->gameObject().SetLayer(layer);
    StartPlay();
    dino->m_DinoState = state;
    return dino;
  }

  HealthChecker* guard = nullptr;
  sc::UiImage* bar = nullptr;
};

// Each attacking part takes 0.01 of the bar per second: ten seconds cost 0.1 for one attacker and
// 0.2 for two.
TEST_F(HealthCheckerTest, DrainsAPercentASecondForEachAttackingPartInside) {
  struct Case {
    const char* name;
    int attackers;
    float x;  // where they stand; the volume spans -3..3
    int layer;
    State state;
    float drained;  // after ten seconds
  } cases[] = {
      {"one attacker", 1, 0.0f, HealthChecker::kAttackLayer, State::Attack, 0.1f},
      {"two attackers", 2, 0.0f, HealthChecker::kAttackLayer, State::Attack, 0.2f},
      {"outside the volume", 1, 20.0f, HealthChecker::kAttackLayer, State::Attack, 0.0f},
      {"not an attacking part", 1, 0.0f, 0, State::Attack, 0.0f},
      {"walking, not attacking", 1, 0.0f, HealthChecker::kAttackLayer, State::Walk, 0.0f},
      {"dead", 1, 0.0f, HealthChecker::kAttackLayer, State::Died_N, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The volume and the bar outlive each case, so both values are filled again before the next
    // one.
    bar->fillAmount = 1.0f;
    guard->mf_Healthval = 1.0f;
    std::vector<DinoBehaviourHandler*> dinos;
    // Attackers stand half a metre apart, so two of them still fit inside the volume and are
    // counted separately.
    for (int i = 0; i < c.attackers; ++i) dinos.push_back(AddAttacker(c.x + 0.5f * static_cast<float>(i), c.state, c.layer));
    StepSeconds(10.0f);
    EXPECT_NEAR(1.0f - bar->fillAmount, c.drained, 0.005f);
    // The health value falls ten times more slowly than the bar, by 0.01 where the bar loses 0.1.
    EXPECT_NEAR(1.0f - guard->mf_Healthval, c.drained / 10.0f, 1e-4f);  // the health itself hardly moves
    EXPECT_EQ(manager->m_GameState, GameManager::e_GameState::GamePlay);
    // The attackers are removed and a frame is run, so none is left inside to drain the next case.
    for (DinoBehaviourHandler* d : dinos) sc::Destroy(&d->gameObject());
    Step();
  }
}

TEST_F(HealthCheckerTest, StopsTheMomentTheAttackerLeavesOrStopsAndNeverRefills) {
  DinoBehaviourHandler* dino = AddAttacker(0.0f, State::Attack);
  StepSeconds(5.0f);
  const float afterAttack = bar->fillAmount;
  // Five seconds should leave about 0.95, so this proves that a drain took place before the pauses
  // are tested.
  EXPECT_LT(afterAttack, 0.96f);

  dino->m_DinoState = State::Idle;
  StepSeconds(2.0f);
  EXPECT_FLOAT_EQ(bar->fillAmount, afterAttack);

  // Attacking again but 30 m away, so only its position can be what stops the drain.
  dino->m_DinoState = State::Attack;
  dino->transform().SetPosition({30.0f, 0.0f, 0.0f});
  StepSeconds(2.0f);
  EXPECT_FLOAT_EQ(bar->fillAmount, afterAttack);

  // Outside play (paused) nothing drains either.
  dino->transform().SetPosition({0.0f, 0.0f, 0.0f});
  manager->m_GameState = GameManager::e_GameState::Pause;
  StepSeconds(2.0f);
  EXPECT_FLOAT_EQ(bar->fillAmount, afterAttack);
}

// At 0.01 per second the remaining 0.02 lasts about two seconds, inside the three-second limit.
// The last frame may carry the bar slightly below zero, hence the check for at most zero.
TEST_F(HealthCheckerTest, AnEmptyBarFailsTheMissionOnce) {
  bar->fillAmount = 0.02f;
  AddAttacker(0.0f, State::Attack);
  ASSERT_TRUE(StepUntil([&] { return manager->m_GameState == GameManager::e_GameState::LF; }, 3.0f));
  EXPECT_LE(bar->fillAmount, 0.0f);
  const float atFailure = bar->fillAmount;
  StepSeconds(1.0f);
  EXPECT_EQ(manager->m_GameState, GameManager::e_GameState::LF);
  EXPECT_FLOAT_EQ(bar->fillAmount, atFailure);  // play is over: no further drain
}

}  // namespace
}  // namespace game::test
