// Assault shot resolution: every hit resolved at once by the assault table, the counters of hits
// that do not kill, bullet holes, the cross-hair table without the pteranodon's head, and the
// alert held back until the player stands at the wave position.
#include <gtest/gtest.h>

#include <string>

#include "game/mission/free_world_handler.h"
#include "tests/game/weapons/assault_scene.h"

namespace game::test {
namespace {

class AssaultShotTest : public AssaultSceneTest {
 protected:
  // A sturdy creature 20 m ahead with one collider: every hit leaves it alive.
  DinoBehaviourHandler* Target(const std::string& part, const std::string& tag) {
    DinoBehaviourHandler* dino = AddCreature("Target", {0.0f, 0.0f, 20.0f}, 1000.0f);
    AddPart(dino, part, tag);
    return dino;
  }
};

TEST_F(AssaultShotTest, EachHitResolvesAtOnceByTheAssaultTable) {
  struct Case {
    const char* part;
    const char* tag;
    float damage;
    int RayCastFire_Assault::*counter;  // null: no organ counter
    bool body;
  };
  using R = RayCastFire_Assault;
  const Case cases[] = {
      {"Body", "Comp_Body", 50.0f, nullptr, true},  // always 50
      {"Body", "Rex_Body", 35.0f, nullptr, true},   // mf_DamgeVal
      {"Body", "PTera", 35.0f, nullptr, true},      // mf_DamgeVal, not the sniper's 30
      {"Head", "Rex_Head", 100.0f, &R::mi_HeadShots, false},
      {"Head", "PTera_Head", 100.0f, &R::mi_HeadShots, false},
      {"Rex_Heart", "Rex_Head", 100.0f, &R::mi_HeadShots, false},  // the tag comes first
      {"Rex_Brain", "Organ", 100.0f, &R::mi_BrainShots, false},
      {"Heart", "Organ", 100.0f, &R::mi_HeartShots, false},
      {"Lungs", "Organ", 100.0f, &R::mi_LungShots, false},
      {"WK_Left", "Wk", 0.0f, nullptr, false},  // no weak-point row
  };
  ray->mf_DamgeVal = 35.0f;
  StartPlay();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + " / " + c.part);
    DinoBehaviourHandler* dino = Target(c.part, c.tag);
    Step();
    const int organBefore = c.counter ? ray->*c.counter : 0;
    const int bodyBefore = ray->mi_BodyShots;
    ray->fire();
    EXPECT_FLOAT_EQ(dino->mf_HealthVal, 1000.0f - c.damage);
    EXPECT_GT(dino->mf_HealthVal, 0.0f);
    if (c.counter) {
      EXPECT_EQ(ray->*c.counter, organBefore + 1) << "counted though the creature lives";
    }
    EXPECT_EQ(ray->mi_BodyShots, bodyBefore + (c.body ? 1 : 0));
    EXPECT_EQ(ray->hit.collider->gameObject().name(), c.part);
    sc::Destroy(&dino->gameObject());
    Step();
  }
  EXPECT_EQ(ray->mi_HeadShots + ray->mi_BrainShots + ray->mi_HeartShots + ray->mi_LungShots, 6);
}

TEST_F(AssaultShotTest, UntaggedSceneryTakesABulletHole) {
  ray->impactnormal = sc::Prefab("Hole", [] { return sc::GameObject::Create("Hole"); });
  sc::GameObject* wall = Make("Wall");
  AddPart(wall, "Rock", "Untagged", {0.0f, 0.0f, 10.0f});
  StartPlay();
  ray->fire();
  sc::Transform* hole = wall->transform().Find("Rock/BulletShot");
  ASSERT_NE(hole, nullptr);
  EXPECT_NEAR(hole->position().z, 9.0f, 1e-3f);
}

TEST_F(AssaultShotTest, CrossHairShowsThePteranodonBodyButNotItsHead) {
  struct Case {
    const char* tag;
    const char* label;
  };
  StartPlay();
  for (const Case c : {Case{"PTera", "[Pteranodon]"}, Case{"PTera_Head", ""}}) {
    SCOPED_TRACE(c.tag);
    label->text = "stale";
    DinoBehaviourHandler* dino = Target("Part", c.tag);
    Step(2);
    EXPECT_EQ(label->text, c.label);
    sc::Destroy(&dino->gameObject());
    Step();
  }
}

TEST_F(AssaultShotTest, ShotsAlertTheWaveOnlyOnceThePlayerStandsAtItsPosition) {
  DinoBehaviourHandler* dino = Target("Body", "Rex_Body");
  level->AssaultInfo.m_Waves.resize(1);
  level->AssaultInfo.m_Waves[0].mlist_Dinos.emplace_back(dino);
  StartPlay();
  walk->mb_Reached = false;  // walking to the first wave position
  ray->fire();
  EXPECT_FALSE(level->mb_DinosAlert) << "the level's one alert is still to come";
  EXPECT_NE(dino->m_DinoState, DinoBehaviourHandler::e_DinoState::Run);
  walk->mb_Reached = true;
  ray->fire();
  EXPECT_TRUE(level->mb_DinosAlert);
  EXPECT_EQ(dino->m_DinoState, DinoBehaviourHandler::e_DinoState::Run);
}

TEST_F(AssaultShotTest, FreeHuntShotsAlertEverySpawnedCreature) {
  StaticVariables::_iSelectedMode = HuntMode::FreeWorld;
  manager->scr_LevelInfo.reset();  // the free hunt has no level
  auto* freeWorld = Make("FreeWorld")->AddComponent<FreeWorldHandler>();
  DinoBehaviourHandler* near = AddCreature("Near", {5.0f, 0.0f, 5.0f}, 100.0f, false);
  DinoBehaviourHandler* far = AddCreature("Far", {-50.0f, 0.0f, 80.0f}, 100.0f, false);
  freeWorld->mlist_InsDinos = {&near->gameObject(), &far->gameObject()};
  StartPlay();
  ray->fire();  // a miss
  for (const DinoBehaviourHandler* d : {near, far}) EXPECT_EQ(d->m_DinoState, DinoBehaviourHandler::e_DinoState::Run);
}

}  // namespace
}  // namespace game::test
