/*
 * Checks the sound manager in two settings: built by a menu scene and carried through a scene
 * load, and built directly for the on/off toggle. Both use the fixture's BuildSoundManager. The
 * first test follows the instance pointer that the manager publishes, the second compares the
 * stored sound status with the listener's global volume.
 */
#include <gtest/gtest.h>

#include "tests/game/flow/flow_fixture.h"

namespace game::test {
namespace {

class SoundManagerTest : public FlowTest {};

TEST_F(SoundManagerTest, PublishesItselfCollectsChildSourcesAndSurvivesSceneLoads) {
  world.scenes().Register("0_Menu", [this](sc::SceneBuild&) { BuildSoundManager(); });
  RegisterTwoStageScene("1_Sniper_Forest");
  world.scenes().LoadScene("0_Menu");
  Step();

  Sound_Manager* manager = Sound_Manager::_instance.get();
  ASSERT_NE(manager, nullptr);
  ASSERT_EQ(manager->mlist_Sounds.size(), 2u);
  EXPECT_EQ(manager->mlist_Sounds[0].get(), manager->Sound_Menu.get());
  EXPECT_EQ(manager->mlist_Sounds[1].get(), manager->Sound_Button.get());
  // The manager has moved to the persistent scene, so the same pointer can still be compared after
  // the next load.
  EXPECT_EQ(manager->gameObject().scene(), &world.persistentScene());

  manager->Sound_Menu->Play();
  world.scenes().LoadScene("1_Sniper_Forest");
  Step();
  EXPECT_EQ(world.activeScene().name(), "1_Sniper_Forest");
  ASSERT_EQ(Sound_Manager::_instance.get(), manager);
  ASSERT_TRUE(manager->Sound_Menu);
  EXPECT_TRUE(manager->Sound_Menu->isPlaying()) << "a scene load alone does not silence it";

  // Both sources are playing from here, so a single Stop_AllSounds has to reach the whole list.
  manager->Sound_Button->Play();
  manager->Stop_AllSounds();
  EXPECT_FALSE(manager->Sound_Menu->isPlaying());
  EXPECT_FALSE(manager->Sound_Button->isPlaying());
}

TEST_F(SoundManagerTest, ToggleFlipsTheProfileAndTheGlobalVolume) {
  Sound_Manager* manager = BuildSoundManager();
  ASSERT_EQ(StaticVariables::iSoundStatus, 1);

  manager->ChangeSoundState();
  EXPECT_EQ(StaticVariables::iSoundStatus, 0);
  EXPECT_EQ(sc::AudioListener::volume(), 0.0f);
  manager->ChangeSoundState();
  EXPECT_EQ(StaticVariables::iSoundStatus, 1);
  EXPECT_EQ(sc::AudioListener::volume(), 1.0f);

  StaticVariables::iSoundStatus = 7;  // anything but 1 turns the sound on
  // The toggles above left the volume at 1; zeroing it makes the last check prove that this toggle
  // wrote it.
  sc::AudioListener::SetVolume(0.0f);
  manager->ChangeSoundState();
  EXPECT_EQ(StaticVariables::iSoundStatus, 1);
  EXPECT_EQ(sc::AudioListener::volume(), 1.0f);
}

}  // namespace
}  // namespace game::test
