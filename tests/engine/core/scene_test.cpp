/*
 * Registers two small scenes and checks when a load takes effect: the switch waits for the end of
 * a frame, the old scene's objects go and those marked to survive stay. An asynchronous load is
 * spread over several frames and reports its progress, and a load that names no known scene leaves
 * the current one running.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "tests/engine/core/recorder.h"
#include "tests/support/headless_world.h"

namespace sc::test {

class Scenes : public HeadlessWorldTest {
 protected:
  // The order of registration sets the build index, so "First" is the scene that LoadScene(0)
  // loads. "Second" is split into four stages to give an asynchronous load something to spread
  // over frames.
  Scenes() {
    world.scenes().Register("First", [this](SceneBuild& b) {
      b.Stage([this] { GameObject::Create("first")->AddComponent<Recorder>(journal); });
    });
    world.scenes().Register("Second", [this](SceneBuild& b) {
      for (int i = 0; i < 4; ++i)
        b.Stage([this, i] {
          GameObject::Create("second" + std::to_string(i))->AddComponent<Recorder>(journal);
        });
    });
  }
  Journal journal;
};

TEST_F(Scenes, LoadSceneReplacesTheSceneAtTheEndOfTheFrameAndKeepsSurvivors) {
  ASSERT_TRUE(world.scenes().LoadScene(0));
  EXPECT_EQ(world.scenes().GetActiveScene().name(), "") << "nothing changes before the frame ends";
  Step();
  EXPECT_EQ(world.scenes().GetActiveScene().name(), "First");
  EXPECT_EQ(world.scenes().GetActiveScene().buildIndex(), 0);
  GameObject* keeper = Make("keeper");
  keeper->AddComponent<Recorder>(journal);
  DontDestroyOnLoad(keeper);
  Ref<GameObject> keeperRef(keeper);
  // Held as a Ref because the object is destroyed by the load below, and a plain pointer could not
  // be tested afterwards.
  Ref<GameObject> first(GameObject::Find("first"));
  ASSERT_TRUE(first);
  world.scenes().LoadScene("Second");
  Step();
  EXPECT_FALSE(first) << "the old scene's objects are gone";
  EXPECT_TRUE(keeperRef) << "a surviving object lives on";
  EXPECT_EQ(Only(journal, "keeper.OnDestroy").size(), 0u);
  EXPECT_NE(GameObject::Find("second3"), nullptr);
  Step();
  // One Update comes from the frame that ended in the switch and one from the frame after it, so
  // the keeper missed none.
  EXPECT_EQ(Only(journal, "keeper.Update").size(), 2u);
}

TEST_F(Scenes, AsyncLoadClimbsToPointNineOverSeveralFramesThenIsDone) {
  auto op = world.scenes().LoadSceneAsync("Second");
  ASSERT_TRUE(op);
  std::vector<float> seen;
  // The limit of 20 frames makes a load that never finishes fail at the check below instead of
  // looping for ever.
  for (int i = 0; i < 20 && !op->isDone(); ++i) {
    Step();
    seen.push_back(op->progress());
    if (!op->isDone()) {
      EXPECT_LE(op->progress(), 0.9f);
      EXPECT_TRUE(Only(journal, "Awake").empty()) << "nothing is created before the switch";
    }
  }
  ASSERT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_GE(seen.size(), 5u) << "built over several frames";
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  // Progress has to rest at exactly 0.9 for at least one frame before the switch takes it to 1.
  EXPECT_NE(std::find(seen.begin(), seen.end(), 0.9f), seen.end());
  EXPECT_EQ(world.scenes().GetActiveScene().name(), "Second");
  EXPECT_EQ(Only(journal, "Awake").size(), 4u);
}

TEST_F(Scenes, UnknownSceneLogsAnErrorAndTheCurrentSceneRunsOn) {
  world.scenes().LoadScene("First");
  Step();
  LogCapture log;
  EXPECT_FALSE(world.scenes().LoadScene("Nowhere"));
  EXPECT_FALSE(world.scenes().LoadScene(7));
  EXPECT_EQ(world.scenes().LoadSceneAsync("Nowhere"), nullptr);
  Step(2);
  // One error for each of the three refused loads: by name, by index and asynchronous.
  EXPECT_EQ(log.Count(LogLevel::Error), 3);
  EXPECT_EQ(world.scenes().GetActiveScene().name(), "First");
  EXPECT_NE(GameObject::Find("first"), nullptr);
}

}  // namespace sc::test
