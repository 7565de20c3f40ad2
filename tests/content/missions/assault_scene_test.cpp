// The two assault scenes, built headless and played from the objective screen: wave 1 charges at
// once, its kills start wave 2, the walk carries the player to its position, and its creatures
// wait for the player there.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/missions/level_catalogue.h"
#include "content/missions/level_object_builder.h"
#include "content/missions/stand_frame.h"
#include "content/missions/wave_release.h"
#include "engine/platform/waypoint_path_mover.h"
#include "engine/ui/text.h"
#include "game/creatures/dino_behaviour_handler.h"
#include "game/weapons/assault_movement.h"
#include "tests/content/missions/mission_scene_fixture.h"

namespace content::test {
namespace {

using Dino = game::DinoBehaviourHandler;

// Plays assault levels from the catalogue through their real scenes and compares what happens with
// the level data. A test picks the level, loads its scene, which opens on the objective screen,
// and calls Begin to start play. It then kills waves with direct damage and steps the world so
// that the level can react. The main test follows one change of wave closely, with the creatures'
// positions recorded before the walk and compared after it; the other only kills wave after wave
// until the level is complete.
struct AssaultMission {
  int mode, level;
};

// The test's name comes from the level it plays, so a failure names the mission rather than a bare
// index.
std::string MissionName(const ::testing::TestParamInfo<AssaultMission>& info) {
  return LevelObjectName(game::HuntModeOf(info.param.mode), info.param.level);
}

// Inactive creatures are included, since later waves are switched off until their turn. A wave
// without a creature object gives an empty list.
std::vector<Dino*> CreaturesOf(const game::LevelInfo::Waves& wave) {
  return wave.mg_DinoObj ? wave.mg_DinoObj->GetComponentsInChildren<Dino>(true) : std::vector<Dino*>{};
}

// An empty list gives 1e9, so callers check the number of creatures before they compare distances.
float Nearest(const std::vector<Dino*>& creatures, const sc::Vector3& to) {
  float best = 1e9f;
  for (Dino* d : creatures) best = std::min(best, glm::distance(d->transform().position(), to));
  return best;
}

// The arguments are x then z, so 0 degrees faces +Z and 90 degrees faces +X.
float YawOf(const sc::Transform& t) {
  const sc::Vector3 f = t.forward();
  return sc::math::kRad2Deg * std::atan2(f.x, f.z);
}

class AssaultSceneTest : public MissionSceneTest, public ::testing::WithParamInterface<AssaultMission> {};

TEST_P(AssaultSceneTest, WaveOneChargesAtOnceAndItsKillsBringOnWaveTwo) {
  const auto [mode, number] = GetParam();
  const LevelSpec* data = LevelCatalogue::Default().Find(game::HuntModeOf(mode), number);
  ASSERT_NE(data, nullptr);
  ASSERT_TRUE(data->assault());
  ChooseAssault(mode, number);
  Load(data->scene);
  ASSERT_EQ(world.activeScene().name(), data->scene);
  ASSERT_NE(game::AssaultMovement::_instance.get(), nullptr);
  EXPECT_EQ(manager().m_GameState, State::Objective);
  EXPECT_EQ(game::InGameUIHandler::_instance->Text_Objective->text, data->objective);

  Begin();
  game::GameManager& gm = manager();
  EXPECT_EQ(gm.m_GameState, State::GamePlay);
  ASSERT_NE(level(), nullptr);
  EXPECT_EQ(level()->m_PlayerType, game::LevelInfo::e_PlayerType::Assault);
  ASSERT_FALSE(gm.mlist_Assaults.empty());
  sc::GameObject* rig = gm.mlist_Assaults.front().get();
  ASSERT_NE(rig, nullptr);
  EXPECT_TRUE(rig->activeInHierarchy());
  EXPECT_TRUE(gm.Is_Assault);
  EXPECT_EQ(game::AssaultMovement::_instance->mg_CurrentPlayer.get(), rig);

  const auto& waves = level()->AssaultInfo.m_Waves;
  ASSERT_EQ(waves.size(), data->waves.size());
  // Wave 1 is fought from the start node, where the rig stands; later waves wait switched off.
  const std::vector<sc::Ref<sc::GameObject>>* starts[] = {&gm.mt_LevelPos, &gm.Deer_LevelPos, &gm.Wild_LevelPos};
  // The mode picks the list and the level number, less one, the entry: mode 1, level 2 reads
  // Deer_LevelPos[1].
  EXPECT_EQ(waves[0].mt_PlayerPos.get(), (*starts[mode])[static_cast<size_t>(number - 1)].get());
  EXPECT_NEAR(glm::distance(rig->transform().position(), waves[0].mt_PlayerPos->transform().position()), 0.0f, 1e-3f);
  EXPECT_TRUE(waves[0].mg_WaveObj->activeInHierarchy());
  for (size_t w = 1; w < waves.size(); ++w) EXPECT_FALSE(waves[w].mg_WaveObj->activeSelf()) << "wave " << w + 1;
  // The target counter on the screen covers the creatures of the whole level, not just those of
  // the wave in play.
  size_t total = 0;
  for (const WaveSpec& w : data->waves) total += w.creatures.size();
  EXPECT_EQ(game::InGameUIHandler::_instance->Text_TtlTargets->text, std::to_string(total));

  // Wave 1 comes at the player without a shot being fired.
  const std::vector<Dino*> first = CreaturesOf(waves[0]);
  ASSERT_EQ(first.size(), data->waves[0].creatures.size());
  for (Dino* d : first) EXPECT_EQ(d->mg_Player.get(), rig);
  const sc::Vector3 stand = rig->transform().position();
  const float before = Nearest(first, stand);
  Step(120);
  // More than 5 units closer within 120 frames is a charge, not drift from an idle motion. The
  // distance is taken to the spot where the rig stood at the start.
  EXPECT_LT(Nearest(first, stand), before - 5.0f);
  // The alert flag is still down, so the charge did not come from the level being alerted.
  EXPECT_FALSE(level()->mb_DinosAlert);

  // The damage is applied directly, without the rifle, and the single step after it gives the
  // level a frame to move on.
  for (Dino* d : first) d->Apply_Damage(1000.0f, Dino::kShotPlain);
  Step();
  // The index counts from 0, so 1 means wave 2.
  EXPECT_EQ(level()->waveIndex(), 1);
  EXPECT_EQ(level()->killedCount(), static_cast<int>(first.size()));
  EXPECT_NE(gm.m_GameState, State::LC);
  const game::LevelInfo::Waves& second = waves[1];
  ASSERT_TRUE(second.mg_WaveObj->activeInHierarchy());
  ASSERT_TRUE(second.mt_PlayerPos);
  // The walk goes to wave 2's position, turned the way the data faces it.
  game::AssaultMovement& walk = *game::AssaultMovement::_instance;
  EXPECT_EQ(walk.mt_MovetoPos.get(), second.mt_PlayerPos.get());
  EXPECT_FALSE(walk.mb_Reached);
  const StandFrame frame = StandFrame::OfWave(*data, data->waves[1]);
  const sc::Vector3 target = second.mt_PlayerPos->transform().position();
  // Only x and z are compared, because the frame's origin is a point on the ground plan and holds
  // no height.
  EXPECT_NEAR(glm::distance(sc::Vector2(target.x, target.z), frame.origin), 0.0f, 1e-3f);
  // The remainder brings the difference into -180 to 180, so a yaw of -179.98 against a facing of
  // 180 counts as 0.02 degrees apart and not as 359.98.
  EXPECT_NEAR(std::remainder(YawOf(second.mt_PlayerPos->transform()) - frame.facing, 360.0f), 0.0f, 0.1f);

  // Its creatures hold where they stand until the player is there, then charge.
  const std::vector<Dino*> next = CreaturesOf(second);
  ASSERT_EQ(next.size(), data->waves[1].creatures.size());
  // The spots are noted before the walk begins and compared by index after it, so the order of the
  // list must not change in between.
  std::vector<sc::Vector3> spots;
  for (Dino* d : next) {
    EXPECT_EQ(d->mg_Player.get(), rig);
    spots.push_back(d->transform().position());
  }
  // Counts the creatures whose path mover is running; those without a mover are passed over.
  const auto flying = [&] {
    int n = 0;
    for (Dino* d : next)
      if (auto* flight = d->GetComponent<sc::WaypointPathMover>(); flight && flight->isMoving()) ++n;
    return n;
  };
  // The walk carries the rig there, while the wave waits for it.
  int frames = 0;
  // The limit of 2400 frames turns a walk that never arrives into a failed check instead of an
  // endless loop.
  for (; !walk.mb_Reached && frames < 60 * 40; ++frames) Step();
  ASSERT_TRUE(walk.mb_Reached) << "the walk did not arrive";
  EXPECT_NEAR(glm::distance(rig->transform().position(), target), 0.0f, 1e-3f);
  for (size_t i = 0; i < next.size(); ++i)
    EXPECT_NEAR(glm::distance(next[i]->transform().position(), spots[i]), 0.0f, 1e-3f) << next[i]->gameObject().name();
  EXPECT_EQ(flying(), 0);
  const float waiting = Nearest(next, target);
  Step(120);
  // The wave is let go only after the arrival: the same creatures that had not moved by 1 mm must
  // now be at least 5 units closer.
  EXPECT_TRUE(second.mg_WaveObj->GetComponent<WaveRelease>()->released());
  EXPECT_LT(Nearest(next, target), waiting - 5.0f);
  int fliers = 0;
  // Only creatures with the Fly role should be on a flight path after the release, so the expected
  // number comes from the data and may be 0.
  for (const CreatureSpec& c : data->waves[1].creatures) fliers += c.role == CreatureRole::Fly ? 1 : 0;
  EXPECT_EQ(flying(), fliers);
}

INSTANTIATE_TEST_SUITE_P(Scenes, AssaultSceneTest,
                         ::testing::Values(AssaultMission{0, 2}, AssaultMission{1, 2}, AssaultMission{0, 18}),
                         MissionName);

// Clears the waves without waiting for the walk, so a wave's creatures can be killed before the
// player reaches its position.
TEST_F(MissionSceneTest, TheLastWaveCompletesTheLevel) {
  const LevelSpec* data = LevelCatalogue::Default().Find(game::HuntMode::Wild, 2);
  ASSERT_NE(data, nullptr);
  ChooseAssault(2, 2);
  Load(data->scene);
  Begin();
  const auto& waves = level()->AssaultInfo.m_Waves;
  for (size_t w = 0; w < waves.size(); ++w) {
    // The list is fetched anew for each wave, and the step after the kills lets the next wave
    // become current before its turn in the loop.
    for (Dino* d : CreaturesOf(waves[w])) d->Apply_Damage(1000.0f, Dino::kShotPlain);
    Step();
  }
  // The index stays on the last wave once that is cleared: with three waves it ends at 2, not 3.
  EXPECT_EQ(level()->waveIndex(), static_cast<int>(waves.size()) - 1);
  EXPECT_EQ(manager().m_GameState, State::LC);
}

}  // namespace
}  // namespace content::test
