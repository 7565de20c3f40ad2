/*
 * Checks how a level counts its kills, moves through its waves, releases creatures over time and
 * passes on the alert of a shot. Damage goes to a creature, which reports its death to the level;
 * the level then updates the HUD, the next wave or the mission state. A sniper level holds one
 * list of creatures, while an assault level holds a list for each wave and moves the player on
 * between them. Begin() must come after the level is built, because the tests read its creature
 * lists only from then on.
 */
#include <gtest/gtest.h>

#include <set>

#include "tests/game/mission/mission_scene.h"

namespace game::test {
namespace {

class LevelInfoTest : public MissionScene {
 protected:
  // Returns a copy of the pointers. The level takes the dead out of its own list, so a test that
  // keeps the first copy can still reach a creature by its original index.
  std::vector<DinoBehaviourHandler*> Roster(LevelInfo* level) {
    std::vector<DinoBehaviourHandler*> out;
    for (auto& d : level->SniperInfo.mlist_Dinos) out.push_back(d.get());
    return out;
  }

  // An assault level with waves of the given sizes; wave roots switched off.
  LevelInfo* AssaultLevel(std::initializer_list<int> sizes) {
    LevelInfo* level = NewLevel();
    int w = 0;
    for (int n : sizes) {
      LevelInfo::Waves wave;
      wave.mg_WaveObj = Make("Wave" + std::to_string(w), &level->gameObject());
      // Off from the start, so a wave root found active later must have been switched on by the
      // level.
      wave.mg_WaveObj->SetActive(false);
      wave.mg_DinoObj = Make("Dinos", wave.mg_WaveObj.get());
      wave.mt_PlayerPos = Make("PlayerPos" + std::to_string(w), &level->gameObject());
      // Creatures are only placed under the wave's node. Nothing here fills mlist_Dinos; the tests
      // find it filled after Begin().
      for (int i = 0; i < n; ++i) AddCreature(wave.mg_DinoObj.get(), {5.0f * i, 0.0f, 40.0f});
      level->AssaultInfo.m_Waves.push_back(std::move(wave));
      ++w;
    }
    return level;
  }
};

TEST_F(LevelInfoTest, SniperLevelCompletesOnTheThirdKillThroughTheFinalBullet) {
  Build(1);
  LevelInfo* level = SniperLevel(3);
  Begin();
  std::vector<DinoBehaviourHandler*> dinos = Roster(level);
  ASSERT_EQ(dinos.size(), 3u);

  dinos[0]->Apply_Damage(100, DinoBehaviourHandler::kShotPlain);
  dinos[1]->Apply_Damage(100, DinoBehaviourHandler::kShotPlain);
  // Three creatures less two kills leaves a target of 1, and the HUD shows the 2 already made.
  EXPECT_EQ(level->SniperInfo.mi_LevelTarget, 1);
  EXPECT_EQ(hud->Text_CurrentTargets->text, "2");
  EXPECT_EQ(Roster(level), std::vector<DinoBehaviourHandler*>{dinos[2]});

  // A plain hit on the last creature hands over to the bullet camera.
  dinos[2]->Apply_Damage(100, DinoBehaviourHandler::kShotPlain);
  EXPECT_TRUE(rifle->isBulletMoving);
  EXPECT_FALSE(dinos[2]->m_Animator->enabled());
  EXPECT_EQ(dinos[2]->mf_HealthVal, 0.0f);
  // The last creature has no health left but is not yet counted: it stays in the list and the
  // mission stays in play until the bullet arrives.
  EXPECT_EQ(Roster(level).size(), 1u);
  EXPECT_EQ(gm->m_GameState, State::GamePlay);
  EXPECT_EQ(hud->Text_ShotName->text, "Body Shot") << "still the label of the second death";
  // Cleared so that the next "Body Shot" must come from the bullet and not from the earlier death.
  hud->Text_ShotName->text.clear();
  Step();

  // The bullet arrives: kind 5 from the touched body collider.
  dinos[2]->m_Animator->SetEnabled(true);
  dinos[2]->Apply_Damage(100, DinoBehaviourHandler::kShotBulletBody);
  EXPECT_EQ(hud->Text_ShotName->text, "Body Shot");
  EXPECT_EQ(gm->m_GameState, State::LC);
  EXPECT_TRUE(sound->Sound_Levelcomplete->isPlaying());
  EXPECT_TRUE(Roster(level).empty());
  StepSeconds(2.95f);
  EXPECT_FALSE(CompleteScreenOpened());
  StepSeconds(0.1f);
  EXPECT_TRUE(CompleteScreenOpened()) << "the result screen opens 3 s after the last kill";
}

// A creature gives one kill however many hits land on it, so the target goes from 3 to 2 and not
// to 1. The second half repeats this with two other shot kinds, in case only plain hits were
// guarded.
TEST_F(LevelInfoTest, TwoRaysOnOneCreatureCountOneKill) {
  Build(1);
  LevelInfo* level = SniperLevel(3);
  Begin();
  std::vector<DinoBehaviourHandler*> dinos = Roster(level);
  // Both rays of one shot land in the same frame, before the colliders go off.
  dinos[0]->Apply_Damage(100, DinoBehaviourHandler::kShotPlain);
  dinos[0]->Apply_Damage(100, DinoBehaviourHandler::kShotPlain);
  EXPECT_EQ(level->SniperInfo.mi_LevelTarget, 2);
  EXPECT_EQ(level->killedCount(), 1);
  EXPECT_FALSE(rifle->isBulletMoving) << "no final bullet for a creature already dead";

  dinos[1]->Apply_Damage(100, DinoBehaviourHandler::kShotBulletBody);
  dinos[1]->Apply_Damage(100, DinoBehaviourHandler::kShotHead);
  EXPECT_EQ(level->SniperInfo.mi_LevelTarget, 1);
  EXPECT_EQ(gm->m_GameState, State::GamePlay) << "one creature is still alive";
}

TEST_F(LevelInfoTest, AssaultWavesAdvanceAndComplete) {
  Build(2);
  LevelInfo* level = AssaultLevel({2, 3});
  Begin();
  // The total covers both waves, 2 + 3, although only the first is on.
  EXPECT_EQ(hud->Text_TtlTargets->text, "5");
  auto& waves = level->AssaultInfo.m_Waves;
  EXPECT_TRUE(waves[0].mg_WaveObj->activeSelf());
  EXPECT_FALSE(waves[1].mg_WaveObj->activeSelf());
  for (auto& d : waves[0].mlist_Dinos) EXPECT_EQ(d->mg_Player.get(), assaultRig);

  // Set to true so that the false seen after the wave change must come from the level.
  movement->mb_Reached = true;
  waves[0].mlist_Dinos[0]->Apply_Damage(100, DinoBehaviourHandler::kShotPlain);
  EXPECT_EQ(level->waveIndex(), 0);
  waves[0].mlist_Dinos[1]->Apply_Damage(100, DinoBehaviourHandler::kShotPlain);
  EXPECT_EQ(level->waveIndex(), 1);
  EXPECT_TRUE(waves[1].mg_WaveObj->activeSelf());
  EXPECT_EQ(waves[1].mi_TargetsinWaves, 3);
  EXPECT_FALSE(movement->mb_Reached);
  EXPECT_EQ(movement->mt_MovetoPos.get(), waves[1].mt_PlayerPos.get());
  EXPECT_TRUE(movement->IsInvoking("MovetoNextWavePos"));
  for (auto& d : waves[1].mlist_Dinos) EXPECT_EQ(d->mg_Player.get(), assaultRig);
  Step();

  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(gm->m_GameState, State::GamePlay);
    // Indexing by i after each kill relies on a wave keeping its dead in mlist_Dinos, unlike the
    // sniper list. If they were removed, the index would run past the end.
    waves[1].mlist_Dinos[i]->Apply_Damage(100, DinoBehaviourHandler::kShotBulletBody);
  }
  EXPECT_EQ(gm->m_GameState, State::LC);
  EXPECT_EQ(hud->Text_CurrentTargets->text, "5");

  // A kill reported to a wave with nobody left changes nothing.
  level->Check_LevelTargets();
  EXPECT_EQ(level->killedCount(), 5);
  EXPECT_EQ(level->waveIndex(), 1);
  StepSeconds(3.05f);
  EXPECT_TRUE(CompleteScreenOpened());
}

TEST_F(LevelInfoTest, WaveBasedLevelReleasesOneCreatureEveryFourToSixSeconds) {
  // Enough gaps that each whole number of seconds the draw allows turns up, and any it does not
  // allow would: the gaps seen are exactly 4, 5 and 6.
  constexpr int kCreatures = 16;
  Build(1);
  LevelInfo* level = SniperLevel(kCreatures);
  level->SniperInfo.mb_WaveBased = true;
  Begin();
  std::vector<DinoBehaviourHandler*> dinos = Roster(level);
  // -1 marks a creature not yet released, which also lets the loop stop once the last one has a
  // time.
  std::vector<float> releasedAt(kCreatures, -1.0f);
  // The limit is 60 * 7 * 16 = 6720 steps. If a release does not come, the loop still ends and the
  // check on releasedAt below reports which creature was missed.
  for (int frame = 0; frame < 60 * 7 * kCreatures && releasedAt.back() < 0.0f; ++frame) {
    for (int i = 0; i < kCreatures; ++i)
      if (releasedAt[i] < 0 && dinos[i]->mb_CanMove) {
        releasedAt[i] = sc::Time::time;
        EXPECT_EQ(dinos[i]->m_DinoState, DinoState::Run);
      }
    Step();
  }
  EXPECT_LT(releasedAt[0], 0.05f) << "the first at once";
  std::set<int> gaps;
  for (int i = 1; i < kCreatures; ++i) {
    ASSERT_GE(releasedAt[i], 0.0f) << i;
    const float gap = releasedAt[i] - releasedAt[i - 1];
    // Release times are only seen once per step, so a small tolerance is allowed around the whole
    // second.
    EXPECT_NEAR(gap, std::round(gap), 0.02f) << "whole seconds";
    gaps.insert(static_cast<int>(std::round(gap)));
  }
  EXPECT_EQ(gaps, (std::set<int>{4, 5, 6}));
}

// The first level of a mode is calm: a shot there alerts nobody. Each mode counts its own
// levels, whatever the Dino mode's progress.
TEST_F(LevelInfoTest, SniperAlertOnceAndNeverOnTheFirstLevelOfTheMode) {
  // The level within the mode decides, not the Dino level: mode 1 on its level 3 alerts although
  // the Dino level is 1, and mode 1 on its level 1 stays calm although the Dino level is 5.
  struct Case {
    int mode, levelOfMode, dinoLevel;
    bool alerts;
  };
  for (const Case c : {Case{0, 2, 2, true}, Case{0, 1, 1, false}, Case{1, 3, 1, true}, Case{1, 1, 5, false},
                       Case{2, 4, 1, true}}) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " level " << c.levelOfMode << " dino level " << c.dinoLevel);
    Build(1, c.dinoLevel);
    SV::_iSelectedMode = game::HuntModeOf(c.mode);
    SV::CurrentLevelKey(game::HuntModeOf(c.mode)) = c.levelOfMode;
    LevelInfo* level = SniperLevel(2, c.levelOfMode);
    Begin();
    std::vector<DinoBehaviourHandler*> dinos = Roster(level);
    level->Make_AllDinoAlert();
    // The flag is set on a calm level too, so the one alert is used up there as well.
    EXPECT_TRUE(level->mb_DinosAlert);
    for (auto* d : dinos) {
      EXPECT_EQ(d->mb_CanMove, c.alerts);
      EXPECT_EQ(d->m_DinoState, c.alerts ? DinoState::Run : DinoState::Idle);
      // Eat is a state the alert does not set, so finding it unchanged shows that the second call
      // did nothing.
      d->m_DinoState = DinoState::Eat;
    }
    level->Make_AllDinoAlert();
    for (auto* d : dinos) EXPECT_EQ(d->m_DinoState, DinoState::Eat) << "the second shot alerts nobody";
    // Switches this round's scene off before the next Build, so its creatures stay out of the
    // following case.
    root->SetActive(false);
  }
}

TEST_F(LevelInfoTest, AssaultAlertWaitsForTheWavePositionAndResetsEachWave) {
  Build(2);
  LevelInfo* level = AssaultLevel({1, 1});
  Begin();
  auto& waves = level->AssaultInfo.m_Waves;
  // A shot fired while the player is still moving uses up the wave's only alert. The second call,
  // made after arrival, therefore finds nothing left to do.
  movement->mb_Reached = false;
  level->Make_AllDinoAlert();
  movement->mb_Reached = true;
  level->Make_AllDinoAlert();
  EXPECT_FALSE(waves[0].mlist_Dinos[0]->mb_CanMove) << "fired before arriving: nobody this wave";

  // The wave has a single creature, so this kill starts the next wave, which clears the alert
  // flag.
  waves[0].mlist_Dinos[0]->Apply_Damage(100, DinoBehaviourHandler::kShotPlain);
  ASSERT_EQ(level->waveIndex(), 1);
  EXPECT_FALSE(level->mb_DinosAlert);
  Step();
  // Starting a wave resets mb_Reached, so arrival has to be set again before this wave's alert can
  // work.
  movement->mb_Reached = true;
  level->Make_AllDinoAlert();
  EXPECT_TRUE(waves[1].mlist_Dinos[0]->mb_CanMove);
  EXPECT_EQ(waves[1].mlist_Dinos[0]->m_DinoState, DinoState::Run);
}

}  // namespace
}  // namespace game::test
