/*
 * Tests the advert manager and its buttons against a local advert service that runs on simulated
 * time. The manager keeps one interstitial and one rewarded request ready, and showing a loaded
 * one puts a new request in its place at once. Tests therefore wait for loading, trigger a show
 * directly or through a button click, and then look at what the service is showing and how many
 * coins were paid. Other tests cover the single manager that survives scene changes, the rotating
 * mini advert and the store page link.
 */
#include "game/services/ad_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/local_ad_service.h"
#include "engine/ui/text.h"
#include "game/services/show_interstitial_ad_button.h"
#include "game/services/show_rewarded_ad_button.h"
#include "tests/game/services/services_fixture.h"

namespace game {
namespace {

// Simulated seconds the tests let pass so that a new request is loaded before it is shown.
constexpr float kLoadSeconds = 0.5f;

class AdManagerTest : public test::ServicesTest {
 protected:
  sc::LocalAdService& service() { return world.Service<sc::LocalAdService>(); }
};

// The menu scene brings a manager of its own with a different Ratetext. If that one won, the
// values set on the first manager after startup would be lost on entering the menu.
TEST_F(AdManagerTest, SecondInstanceDestroysItselfAndTheFirstKeepsItsSettings) {
  AdManager* first = nullptr;
  // The manager is staged inside the scene build, so it exists only after the scene has loaded;
  // hence the null check after the first step.
  world.scenes().Register("Startup", [&](sc::SceneBuild& b) { b.Stage([&] { first = MakeAdManager(); }); });
  world.scenes().Register("0_Menu", [&](sc::SceneBuild& b) {
    b.Stage([&] {
      AdManager* second = MakeAdManager("AdManager (menu)");
      second->Ratetext = "from the menu scene";
    });
  });
  world.scenes().LoadScene(0);
  Step();
  ASSERT_NE(first, nullptr);
  first->Ratetext = "remote";
  first->Ratelvlnum = 3;

  first->Callnextscene();
  Step(2);
  EXPECT_EQ(ActiveScene(), "0_Menu");
  const std::vector<AdManager*> all = world.FindObjectsOfType<AdManager>(true);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0], first);
  EXPECT_EQ(AdManager::Instance(), first);
  EXPECT_EQ(first->Ratetext, "remote");
  EXPECT_EQ(first->Ratelvlnum, 3);
  EXPECT_FALSE(first->Loadingpopup->activeSelf());
}

TEST_F(AdManagerTest, SetUpHidesThePanelAndRequestsBothKindsWithTestDevices) {
  AdManager* ads = MakeAdManager();
  EXPECT_FALSE(ads->Miniad->activeSelf());
  EXPECT_TRUE(service().initialized());
  ASSERT_TRUE(ads->interstitialView() && ads->rewardedView());
  EXPECT_EQ(ads->interstitialView()->unitId(), "unit-interstitial");
  EXPECT_EQ(ads->rewardedView()->unitId(), "unit-rewarded");
  const std::vector<std::string> devices{"SIMULATOR", "0123456789ABCDEF0123456789ABCDEF"};
  EXPECT_EQ(ads->interstitialView()->request().testDevices, devices);
  EXPECT_EQ(ads->rewardedView()->request().testDevices, devices);

  sc::DeploymentSettings live = test::TestSettings();
  // With test mode off the request must carry no test device ids, otherwise players would be
  // served test adverts.
  live.advertTestMode = false;
  sc::DeploymentSettings::Set(live);
  world.DestroyImmediate(&ads->gameObject());  // the next instance becomes the live one
  AdManager* production = Make("AdManager")->AddComponent<AdManager>();
  ASSERT_EQ(AdManager::Instance(), production);
  EXPECT_TRUE(production->interstitialView()->request().testDevices.empty());
}

TEST_F(AdManagerTest, InterstitialShowsOnlyWhenLoadedAndIsReplacedRightAway) {
  AdManager* ads = MakeAdManager();
  const sc::AdvertPtr loading = ads->interstitialView();
  ads->ShowInterstitial();  // not loaded yet: skipped, no new request
  EXPECT_EQ(ads->interstitialView(), loading);
  EXPECT_EQ(service().showing(), nullptr);

  StepSeconds(kLoadSeconds);
  const sc::AdvertPtr loaded = ads->interstitialView();
  ASSERT_TRUE(loaded->IsLoaded());
  ads->ShowInterstitial();
  EXPECT_EQ(service().showing(), loaded.get());
  // The manager gives up its advert as soon as it is shown, while the service goes on showing it.
  // The manager can then hold the next request without waiting for the player to close this one.
  EXPECT_TRUE(loaded->destroyed());
  const sc::AdvertPtr next = ads->interstitialView();
  EXPECT_NE(next, loaded);

  ads->ShowInterstitial();  // the fresh request has not loaded: nothing happens
  EXPECT_EQ(ads->interstitialView(), next);
  EXPECT_EQ(service().showing(), loaded.get());
}

// Page placements show only when the setting is exactly "1": an empty value or "1 " with a
// trailing space counts as off. The other placements ignore the setting, as the last case shows
// with "0".
TEST_F(AdManagerTest, PageInterstitialsFollowTheRemoteSettingOthersAlwaysShow) {
  struct Case {
    const char* adsInPages;
    bool pagePlacement;  // mode choice after a mission, armoury play, pause retry
    bool shown;
  };
  const Case cases[] = {
      {"1", true, true}, {"0", true, false}, {"", true, false}, {"1 ", true, false},
      {"0", false, true},  // level-failed retry, menu, next level
  };
  AdManager* ads = MakeAdManager();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Adsinpagesnum '" << c.adsInPages << "' page " << c.pagePlacement);
    // Each show leaves a fresh request behind, so every case waits again. Without it, a case
    // expected to show could fail merely because nothing had loaded.
    StepSeconds(kLoadSeconds);
    ads->Adsinpagesnum = c.adsInPages;
    if (c.pagePlacement) {
      ads->ShowPageInterstitial();
    } else {
      ads->ShowInterstitial();
    }
    EXPECT_EQ(service().showing() != nullptr, c.shown);
    // Closes the advert so that the next case does not see it as its own.
    service().CloseShowing();
    Step();
  }
}

// Hideminiad moves the turn on and Callminiad displays the button whose turn it is. Here the turn
// goes from 2 to 3 on one hide and wraps from 3 to 1 on the next, so button 1 comes up on the
// following call.
TEST_F(AdManagerTest, MiniAdvertRotatesThroughItsThreeButtons) {
  AdManager* ads = MakeAdManager();
  auto shown = [ads] {
    std::vector<bool> on;
    for (const auto& b : {ads->MiniadButton1, ads->MiniadButton2, ads->MiniadButton3}) on.push_back(b->activeSelf());
    return on;
  };
  ads->miniadnum = "1";
  ads->Hideminiad();  // menu start
  ads->Callminiad();  // level complete
  EXPECT_TRUE(ads->Miniad->activeSelf());
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));

  ads->Hideminiad();
  EXPECT_FALSE(ads->Miniad->activeSelf());
  EXPECT_EQ(ads->miniAdTurn(), 3);
  ads->Hideminiad();
  EXPECT_EQ(ads->miniAdTurn(), 1);
  ads->Callminiad();
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));

  // The panel is still open from the previous call, so "0" has to close it and not just skip
  // opening it.
  ads->miniadnum = "0";
  ads->Callminiad();
  EXPECT_FALSE(ads->Miniad->activeSelf());
}

TEST_F(AdManagerTest, EachWatchedRewardedVideoPays1000CoinsOnce) {
  AdManager* ads = MakeAdManager();
  StaticVariables::mi_TotalCoins = 250;
  StepSeconds(kLoadSeconds);
  const sc::AdvertPtr first = ads->rewardedView();
  ads->ShowRewarded();
  EXPECT_NE(ads->rewardedView(), first);  // the next one is requested at once
  // The reward arrives about five seconds into the video: nothing at 4.9, then 1000 coins by 5.1.
  // The three seconds after that check that it is not paid again on later frames.
  StepSeconds(4.9f);
  EXPECT_EQ(Coins(), 250);
  StepSeconds(0.2f);
  EXPECT_EQ(Coins(), 1250);
  StepSeconds(3.0f);
  EXPECT_EQ(Coins(), 1250);

  ads->ShowRewarded();  // the replacement loaded meanwhile
  StepSeconds(5.1f);
  EXPECT_EQ(Coins(), 2250);
}

TEST_F(AdManagerTest, CappedRewardedPressPaysNothingAndTheButtonSaysWhenTheNextIsReady) {
  sc::DeploymentSettings capped = test::TestSettings();
  // The first number is the wait in seconds between rewarded videos; the label times below count
  // down from these 180 seconds.
  capped.rewardedCap = {180.0f, 10};
  sc::DeploymentSettings::Set(capped);
  MakeAdManager();
  sc::GameObject* button = Make("Btn_FreeCash");
  auto* click = button->AddComponent<sc::Button>();
  button->AddComponent<ShowRewardedAdButton>();
  auto* label = Make("Label", button)->AddComponent<sc::Text>();
  label->text = "FREE COINS";
  StepSeconds(kLoadSeconds);

  click->onClick.Invoke();
  StepSeconds(5.1f);
  service().CloseShowing();
  Step();
  EXPECT_EQ(Coins(), 1000);
  // The wait runs from the start of the video, not from its close: 180 - 5.1 leaves 174.9, rounded
  // up to 175 seconds, or 2:55.
  EXPECT_EQ(label->text, "NEXT VIDEO 2:55");

  click->onClick.Invoke();  // no video yet: nothing is shown or paid
  EXPECT_EQ(service().showing(), nullptr);
  // After 60.5 more seconds about 114.4 remain, shown as 1:55. The refused click above has not
  // restarted the wait. Another 115 seconds pass the end, and the label gets its own text back.
  StepSeconds(60.5f, 0.25f);
  EXPECT_EQ(label->text, "NEXT VIDEO 1:55");
  StepSeconds(115.0f, 0.25f);
  EXPECT_EQ(label->text, "FREE COINS");
  click->onClick.Invoke();
  StepSeconds(5.1f);
  EXPECT_EQ(Coins(), 2000);
}

// Part seconds round up, so the label does not read 0:00 while some wait is left. 84600 seconds
// are 23.5 hours, which takes the form with hours.
TEST(RewardedWaitLabel, RoundsUpAndShowsHoursWhenLong) {
  EXPECT_EQ(ShowRewardedAdButton::WaitLabel(0.2), "NEXT VIDEO 0:01");
  EXPECT_EQ(ShowRewardedAdButton::WaitLabel(179.5), "NEXT VIDEO 3:00");
  EXPECT_EQ(ShowRewardedAdButton::WaitLabel(84600.0), "NEXT VIDEO 23:30:00");
}

TEST_F(AdManagerTest, AdvertButtonsShowTheirKindOnClick) {
  AdManager* ads = MakeAdManager();
  sc::GameObject* interstitial = Make("Btn_Interstitial");
  auto* iButton = interstitial->AddComponent<sc::Button>();
  interstitial->AddComponent<ShowInterstitialAdButton>();
  sc::GameObject* rewarded = Make("Btn_Rewarded");
  auto* rButton = rewarded->AddComponent<sc::Button>();
  rewarded->AddComponent<ShowRewardedAdButton>();
  StepSeconds(kLoadSeconds);

  const sc::AdvertPtr video = ads->rewardedView();
  rButton->onClick.Invoke();
  EXPECT_EQ(service().showing(), video.get());
  StepSeconds(5.1f);
  EXPECT_EQ(Coins(), 1000);

  const sc::AdvertPtr full = ads->interstitialView();
  iButton->onClick.Invoke();
  EXPECT_EQ(service().showing(), full.get());
}

TEST_F(AdManagerTest, RateUsOpensTheWebStorePageOfThePackage) {
  AdManager* ads = MakeAdManager();
  ads->RateUS();
  ads->PackageName = "com.example.hunt&x=1";  // not a package identifier: nothing is opened
  ads->RateUS();
  // Two presses, one address: the refused package name must leave no entry at all. Its "&x=1"
  // would otherwise add a parameter to the store link.
  ASSERT_EQ(sc::Platform::OpenedUrls().size(), 1u);
  EXPECT_EQ(sc::Platform::OpenedUrls()[0].launched, "https://store.example.com/store/apps/details?id=com.example.hunt");
}

}  // namespace
}  // namespace game
