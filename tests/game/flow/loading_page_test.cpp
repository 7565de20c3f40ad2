/*
 * Loads real scenes in a headless world to check the loading page: it silences the game, resets
 * its bar, shows a tip, waits two seconds and then follows the load of the scene named in
 * StaticVariables::_sSceneToLoad. That name has to be set before the page starts its load.
 * BarProbe, attached once the page exists, records the bar and percentage of each frame into the
 * fixture's list, which the tests compare with the expected progress.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/game/flow/flow_fixture.h"

namespace game::test {
namespace {

// Records what the loading page shows at the end of each frame's updates.
class BarProbe : public sc::Component {
 public:
  // `out` is borrowed: the list belongs to the fixture and has to outlive the probe.
  BarProbe(sc::Ref<sc::UiImage> bar, sc::Ref<sc::Text> percent, std::vector<std::pair<float, std::string>>* out)
      : bar_(bar), percent_(percent), out_(out) {}
  void LateUpdate() override {
    // LateUpdate comes after the frame's updates, so the values are those the page has just
    // written. Nothing is recorded once either reference is empty.
    if (bar_ && percent_) out_->emplace_back(bar_->fillAmount, percent_->text);
  }

 private:
  sc::Ref<sc::UiImage> bar_;
  sc::Ref<sc::Text> percent_;
  std::vector<std::pair<float, std::string>>* out_;
};

// Steps the caption every frame, as a per-frame caller would.
class CaptionDriver : public sc::Component {
 public:
  explicit CaptionDriver(sc::Ref<LoadingPage> page) : page_(page) {}
  void Update() override {
    if (page_) page_->SetLoadingText();
  }

 private:
  sc::Ref<LoadingPage> page_;
};

class LoadingPageTest : public FlowTest {
 protected:
  LoadingPageTest() {
    world.scenes().Register("0_Menu", [this](sc::SceneBuild&) { BuildSoundManager(); });
    RegisterLoadingScene(facts_);
    RegisterTwoStageScene("1_Sniper_Forest");
  }

  // The scene's builder runs inside the step and fills page_, bar_ and percent_, so the probe can
  // only be attached afterwards.
  void OpenLoadingScene() {
    world.scenes().LoadScene("LoadingScene");
    Step();  // switched on at the end of this frame
    ASSERT_TRUE(page_);
    page_->gameObject().AddComponent<BarProbe>(bar_, percent_, &shown_);
  }

  const std::vector<std::string> facts_{"Aim for the heart.", "Mind the wind.", "Brain shots pay 300."};
  std::vector<std::pair<float, std::string>> shown_;
};

TEST_F(LoadingPageTest, SilencesTheGameAndShowsAResetBarAndATip) {
  world.scenes().LoadScene("0_Menu");
  Step();
  Sound_Manager* manager = Sound_Manager::_instance.get();
  ASSERT_NE(manager, nullptr);
  manager->Sound_Menu->Play();
  Step();
  ASSERT_TRUE(manager->Sound_Menu->isPlaying());

  OpenLoadingScene();
  ASSERT_EQ(Sound_Manager::_instance.get(), manager) << "the sound manager survives the load";
  EXPECT_EQ(sc::AudioListener::volume(), 0.0f);
  EXPECT_FALSE(manager->Sound_Menu->isPlaying());

  Step();
  EXPECT_EQ(bar_->fillAmount, 0.0f);
  EXPECT_EQ(percent_->text, "0 %");
  // Any of the tips may be chosen, so the test only asks that the text is one of them.
  EXPECT_NE(std::find(facts_.begin(), facts_.end(), fact_->text), facts_.end()) << fact_->text;
}

TEST_F(LoadingPageTest, BarFollowsTheLoadAndTheDestinationReplacesTheLoadingScene) {
  StaticVariables::_sSceneToLoad = "1_Sniper_Forest";
  OpenLoadingScene();
  Step();  // Start
  StepSeconds(1.9f);
  EXPECT_FALSE(world.scenes().loading()) << "the load waits two seconds";
  // The 1.9 s above stop just short of the two-second wait; up to 30 more frames are allowed for
  // the load to begin.
  for (int i = 0; i < 30 && !world.scenes().loading(); ++i) Step();
  ASSERT_TRUE(world.scenes().loading());
  // Drops the frames recorded during the wait, leaving only those of the load itself.
  shown_.clear();

  Step(3);
  // Progress 0, 0.45 and 0.9 as the two stages are built; the scene switches after the third.
  ASSERT_EQ(shown_.size(), 3u);
  // The bar shows the reported progress plus 0.1: 0 gives 10 %, 0.45 gives 55 %, and 0.9, the last
  // value before the switch, gives a full bar.
  EXPECT_FLOAT_EQ(shown_[0].first, 0.1f);
  EXPECT_EQ(shown_[0].second, "10 %");
  EXPECT_FLOAT_EQ(shown_[1].first, 0.55f);
  EXPECT_EQ(shown_[1].second, "55 %");
  EXPECT_EQ(shown_[2].first, 1.0f);
  EXPECT_EQ(shown_[2].second, "100 %");

  EXPECT_EQ(world.activeScene().name(), "1_Sniper_Forest");
  // The page was destroyed along with the loading scene, so its reference is now empty.
  EXPECT_FALSE(page_);
  EXPECT_FALSE(world.scenes().loading());
}

TEST_F(LoadingPageTest, AnEmptySceneNameLeavesTheLoadingSceneOnScreen) {
  StaticVariables::_sSceneToLoad = "";
  OpenLoadingScene();
  // Three seconds is past the two-second wait, so a load that was going to start would have done
  // so.
  StepSeconds(3.0f);
  EXPECT_FALSE(world.scenes().loading());
  EXPECT_EQ(world.activeScene().name(), "LoadingScene");
  ASSERT_TRUE(page_);
  EXPECT_EQ(percent_->text, "0 %");
}

TEST_F(LoadingPageTest, CaptionCyclesOnlyForAPerFrameCaller) {
  StaticVariables::_sSceneToLoad = "";
  OpenLoadingScene();
  Step(10, 0.06f);
  EXPECT_EQ(caption_->text, "") << "the page's own frame step leaves the caption alone";

  page_->gameObject().AddComponent<CaptionDriver>(page_);
  Step(1, 0.06f);
  EXPECT_EQ(caption_->text, "") << "0.06 s is short of a step";
  std::vector<std::string> captions;
  for (int i = 0; i < 5; ++i) {
    // Two frames add 0.12 s, enough for exactly one caption step. The dots grow to three, vanish,
    // and the cycle begins again at one.
    Step(2, 0.06f);
    captions.push_back(caption_->text);
  }
  EXPECT_EQ(captions, (std::vector<std::string>{"Loading.", "Loading..", "Loading...", "Loading", "Loading."}));
}

}  // namespace
}  // namespace game::test
