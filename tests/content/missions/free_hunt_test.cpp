// The free hunt of the assault forest: the plan's design rules, the scene's wiring (switched off
// until a free hunt starts), and a short hunt played through the set-up screen to the result.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "content/creatures/species_catalogue.h"
#include "content/missions/free_hunt_plan.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/ui/text.h"
#include "game/creatures/create_dino.h"
#include "game/creatures/dino_behaviour_handler.h"
#include "game/mission/free_world_handler.h"
#include "game/mission/free_world_ui_handler.h"
#include "tests/content/missions/mission_scene_fixture.h"

namespace content::test {
namespace {

using Dino = game::DinoBehaviourHandler;
using game::CreateDino;
using game::FreeWorldHandler;
using game::FreeWorldUIHandler;

// Checks the free hunt in two stages: first the plan as plain data, then the forest scene built
// from it. LoadFreeHunt sets the selected mode and gun before it loads the scene, and the tests
// then work through the hunt handler and the set-up screen it leaves behind. The played hunt goes
// from the screen's buttons through the delayed first batch to the kills and the result texts.
// Spawn i of the plan is matched with spawner i of the scene, so the two lists must keep the same
// order. A species the catalogue does not know has length 0 here, which the plan test treats as a
// failure.
float LengthOf(const std::string& species) {
  const SpeciesInfo* s = SpeciesCatalogue::Default().Find(species);
  return s ? s->length : 0.0f;
}
// The speed that counts depends on the role: a charger is judged by its run speed, any other
// creature by its walk speed.
float SpeedOf(const CreatureSpec& c) { return c.role == CreatureRole::ChargePlayer ? c.runSpeed : c.walkSpeed; }

TEST(FreeHuntPlan, SpawnsRingTheStandAndGrowHarderWithTheDifficulty) {
  const FreeHuntPlan& plan = DefaultFreeHunt();
  ASSERT_GE(plan.spawns.size(), static_cast<size_t>(FreeWorldHandler::kMaxDinos));
  std::set<float> bearings;
  // Index 0 stands for the first ten spawns and index 1 for the rest. Each spawn ticks one flag,
  // and all four must be set by the end.
  bool charges[2] = {false, false}, runs[2] = {false, false};
  for (size_t i = 0; i < plan.spawns.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "spawn " << i + 1);
    const FreeHuntSpawn& s = plan.spawns[i];
    EXPECT_GE(s.at.distance, 60.0f);
    EXPECT_LE(s.at.distance, 220.0f);
    // Adding 360 before the fmod brings small negative bearings into range, so -30 and 330 both
    // become 330 and count as the same. The insert fails on such a repeat.
    EXPECT_TRUE(bearings.insert(std::fmod(s.at.bearing + 360.0f, 360.0f)).second) << "a bearing of its own";
    (s.charges ? charges : runs)[i < 10 ? 0 : 1] = true;
    const sc::Vector2 at = plan.stand.Point(s.at);
    // Comparing only with earlier spawns covers each pair once.
    for (size_t j = 0; j < i; ++j)
      EXPECT_GT(glm::distance(at, plan.stand.Point(plan.spawns[j].at)), 25.0f) << "apart from spawn " << j + 1;
    if (!s.charges) {
      // A run across the view long enough to be stopped, and inside the gentle play ground.
      const sc::Vector2 goal = plan.stand.Point(s.goal);
      EXPECT_GT(glm::distance(at, goal), 150.0f);
      // This length is measured from the world's origin, while the spawn's own distance limits are
      // measured from the stand.
      EXPECT_LT(glm::length(goal), 330.0f);
    }
    for (int d = 0; d < kFreeHuntDifficulties; ++d) {
      const CreatureSpec& c = s.creatures[static_cast<size_t>(d)];
      EXPECT_GT(LengthOf(c.species), 0.0f) << c.species << " has a model";
      EXPECT_EQ(c.role, s.charges ? CreatureRole::ChargePlayer : CreatureRole::RunAway) << c.species;
      // The easiest creature has nothing below it to be compared with.
      if (d == 0) continue;
      // Each step up is bigger, faster or tougher; the hard one is bigger than the medium one.
      const CreatureSpec& easier = s.creatures[static_cast<size_t>(d - 1)];
      // One gain is enough for a step up: a creature of the same size and speed passes if it has
      // more health.
      EXPECT_TRUE(LengthOf(c.species) > LengthOf(easier.species) || SpeedOf(c) > SpeedOf(easier) ||
                  c.health > easier.health)
          << easier.species << " -> " << c.species;
    }
    // These two hold on top of the step rule: the hard creature must be longer than the medium one
    // and have more health than the easy one, so a gain in speed alone does not do.
    EXPECT_GT(LengthOf(s.creatures[2].species), LengthOf(s.creatures[1].species));
    EXPECT_GT(s.creatures[2].health, s.creatures[0].health);
  }
  EXPECT_TRUE(charges[0] && runs[0] && charges[1] && runs[1]) << "both batches mix chargers and run-aways";
}

class FreeHuntSceneTest : public MissionSceneTest {
 protected:
  // The selections are static values, so they have to be in place before Load, when the scene
  // starts up. The ASSERT lines end only this helper, not the test that called it.
  void LoadFreeHunt() {
    SV::_iSelectedMode = game::HuntMode::FreeWorld;
    SV::mi_Guntype = game::GunKind::Assault;
    SV::mi_Selected_Assault = 1;
    SV::strUnlockedAssaults = "111111111111111";
    Load(game::scenes::kAssaultForest);
    ASSERT_NE(FreeWorldHandler::_instance.get(), nullptr);
    ASSERT_NE(FreeWorldUIHandler::_instance.get(), nullptr);
  }
  // Both accessors dereference the scene's instances, so they may be used only after LoadFreeHunt
  // has succeeded.
  FreeWorldHandler& hunt() { return *FreeWorldHandler::_instance; }
  FreeWorldUIHandler& screen() { return *FreeWorldUIHandler::_instance; }
};

TEST_F(FreeHuntSceneTest, OpensOnTheSetUpScreenWithEverySpawnWiredAndInSight) {
  LoadFreeHunt();
  game::GameManager& gm = manager();
  EXPECT_EQ(gm.m_GameState, State::None);
  ASSERT_TRUE(gm._gFreeWorld);
  EXPECT_TRUE(gm._gFreeWorld->activeInHierarchy());
  EXPECT_TRUE(screen().gameObject().activeInHierarchy());
  EXPECT_EQ(hunt()._gFreeWorldUI.get(), &screen().gameObject());
  ASSERT_TRUE(hunt()._camera);
  EXPECT_TRUE(hunt()._camera->activeInHierarchy());
  EXPECT_EQ(screen().Text_DinoNum->text, "5");
  ASSERT_EQ(screen().mlist_DiffBtns.size(), 3u);
  // The first difficulty is chosen at the start, so its button carries the selected sprite and the
  // third the other one. The check that the two sprites differ keeps this from passing by
  // accident.
  EXPECT_EQ(screen().mlist_DiffBtns[0]->sprite, screen().spr_Sel);
  EXPECT_EQ(screen().mlist_DiffBtns[2]->sprite, screen().spr_DSel);
  EXPECT_NE(screen().spr_Sel, screen().spr_DSel);
  EXPECT_TRUE(screen().Btn_Prev && screen().Btn_Next);

  ASSERT_TRUE(hunt()._tPlayerPos);
  // The sight lines start 1.6 above the player's position, about the height of a standing person's
  // eyes.
  const sc::Vector3 eye = hunt()._tPlayerPos->transform().position() + sc::Vector3(0.0f, 1.6f, 0.0f);
  ASSERT_EQ(hunt().mlist_Dinos.size(), DefaultFreeHunt().spawns.size());
  for (const auto& ref : hunt().mlist_Dinos) {
    ASSERT_TRUE(ref);
    const CreateDino& spawner = *ref;
    SCOPED_TRACE(spawner.gameObject().name());
    EXPECT_FALSE(spawner.gameObject().activeSelf());
    // One creature object for each of the three difficulties.
    EXPECT_EQ(spawner._gDinoObj.size(), 3u);
    // A target position must be set for run-aways and must be missing for all others, so the check
    // works in both directions.
    EXPECT_EQ(spawner.m_BehaviorType == CreateDino::e_BehaviorType::RunAway, static_cast<bool>(spawner._tTargetPos));
    // Nothing of the scenery stands between the player and the spawn point.
    const sc::Vector3 body = spawner.transform().position() + sc::Vector3(0.0f, 1.0f, 0.0f);
    const float distance = glm::distance(eye, body);
    sc::RaycastHit hit;
    // The ray ends at the spawn point, so scenery behind it does not count. A hit on anything not
    // named as scenery, such as the ground, does not count as blocked either.
    const bool blocked = sc::Physics::Raycast(eye, glm::normalize(body - eye), distance, hit) &&
                         hit.collider->gameObject().name().starts_with("Scenery_");
    EXPECT_FALSE(blocked) << "a tree or rock at " << hit.distance << " m of " << distance;
  }
}

TEST_F(FreeHuntSceneTest, ThreeHardCreaturesHuntedFromTheSetUpScreenToTheResult) {
  LoadFreeHunt();
  // The count starts at 5, so two presses bring it down to 3.
  screen().OnBtnClick("Btn_Prev");
  screen().OnBtnClick("Btn_Prev");
  // Difficulties count from 0, so 2 is the hardest and matches creatures[2] in the plan below.
  screen().Check_Difficulty(2);
  EXPECT_EQ(screen().Text_DinoNum->text, "3");
  screen().Btn_Select();
  Step();
  game::GameManager& gm = manager();
  EXPECT_EQ(gm.m_GameState, State::GamePlay);
  EXPECT_FALSE(screen().gameObject().activeInHierarchy());
  EXPECT_FALSE(hunt()._camera->activeInHierarchy());
  sc::GameObject* rig = gm.mlist_Assaults.front().get();
  ASSERT_TRUE(rig && rig->activeInHierarchy());
  EXPECT_LT(glm::distance(rig->transform().position(), hunt()._tPlayerPos->transform().position()), 1e-3f);

  // The creatures appear only after the first batch's delay; the extra 0.1 s makes sure it has
  // passed.
  StepSeconds(FreeWorldHandler::kFirstBatchDelay + 0.1f);
  ASSERT_EQ(hunt().mlist_InsDinos.size(), 3u);
  for (size_t i = 0; i < hunt().mlist_Dinos.size(); ++i) {
    const CreateDino& spawner = *hunt().mlist_Dinos[i];
    // With three creatures chosen, only the first three spawners are switched on and the rest stay
    // off.
    EXPECT_EQ(spawner.gameObject().activeSelf(), i < 3) << spawner.gameObject().name();
    if (i >= 3) continue;
    const Dino* dino = spawner.scr_Dino.get();
    ASSERT_NE(dino, nullptr);
    // Only the start of the object's name is compared, over the length of the species name, so
    // anything added after it is ignored.
    EXPECT_EQ(dino->gameObject().name().substr(0, DefaultFreeHunt().spawns[i].creatures[2].species.size()),
              DefaultFreeHunt().spawns[i].creatures[2].species);
    EXPECT_EQ(dino->mg_Player.get(), rig);
    EXPECT_LT(std::fabs(dino->transform().position().y - spawner.transform().position().y), 1.0f) << "on the ground";
  }

  // The creatures are gathered before any is hurt, so that a kill which changes the handler's list
  // cannot disturb the loop.
  std::vector<Dino*> dinos;
  for (const auto& obj : hunt().mlist_InsDinos) dinos.push_back(obj->GetComponent<Dino>());
  for (Dino* d : dinos) d->Apply_Damage(1000.0f, Dino::kShotPlain);
  EXPECT_EQ(hunt().KilledCount(), 3);
  EXPECT_EQ(gm.m_GameState, State::LC);
  // The result texts are read only after 3.5 s, because the screen does not have to be filled in
  // the moment the state changes.
  StepSeconds(3.5f);
  EXPECT_EQ(game::InGameUIHandler::_instance->Text_Kills->text, "3") << "the result screen counts the hunt's kills";
  EXPECT_EQ(game::InGameUIHandler::_instance->Text_LevelRewards->text, "0") << "a free hunt pays no reward";
}

}  // namespace
}  // namespace content::test
