/*
 * Takes adverts through loading, showing, reward and closing in a world whose frames the tests
 * step by hand. An advert is created by the service, loads after half a second, and is then shown
 * through the installed presenter, its events telling the test what happened. The first fixture
 * uses a presenter that works by time alone, to test the service's states, failures and caps. The
 * second uses the presenter with a real overlay and presses its button.
 */
#include "engine/platform/local_ad_service.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/core/game_object.h"
#include "engine/platform/headless_ad_presenter.h"
#include "engine/platform/house_ad_presenter.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "tests/support/headless_world.h"

namespace sc {
namespace {

// Holds the service of the test's world and a list of raised events. Comparing the whole list
// catches repeated or misplaced events as well as absent ones.
class LocalAdServiceTest : public test::HeadlessWorldTest {
 protected:
  LocalAdServiceTest() : ads(world.Service<LocalAdService>()) {
    // Interstitials stay open for 1 second and rewarded adverts for 5, the lengths the waits below
    // are measured against.
    ads.SetPresenter(std::make_unique<HeadlessAdPresenter>(1.0f, 5.0f));
  }
  // The time scale is static, so a test that pauses the game would otherwise leave it paused for
  // the tests after it.
  ~LocalAdServiceTest() override { Time::timeScale = 1.0f; }

  // Subscribes to every event of an advert, writing them into `events`.
  void Watch(const AdvertPtr& ad) {
    ad->onLoaded.Add([this] { events.push_back("loaded"); });
    ad->onFailedToLoad.Add([this](const AdError& e) { events.push_back("failed:" + e.message); });
    ad->onOpened.Add([this] { events.push_back("opened"); });
    ad->onClosed.Add([this] { events.push_back("closed"); });
    ad->onUserEarnedReward.Add(
        [this](const AdReward& r) { events.push_back("reward:" + std::to_string(static_cast<int>(r.amount))); });
  }

  LocalAdService& ads;
  std::vector<std::string> events;
};

TEST_F(LocalAdServiceTest, LoadCompletesAfterTheDelayInRealTime) {
  Time::timeScale = 0.0f;  // a paused game still loads adverts
  AdvertPtr ad = ads.CreateInterstitial("unit-i");
  Watch(ad);
  ad->Load({});
  // The load takes 0.5 seconds: at 0.4 it is still under way, and 0.1 more completes it.
  StepSeconds(0.4f);
  EXPECT_FALSE(ad->IsLoaded());
  EXPECT_EQ(ad->state(), Advert::State::Loading);
  StepSeconds(0.1f);
  EXPECT_TRUE(ad->IsLoaded());
  // Extra frames show that the loaded event is not raised again.
  Step(30);
  EXPECT_EQ(events, std::vector<std::string>{"loaded"});
}

TEST_F(LocalAdServiceTest, InterstitialIsOpenUntilClosedAndShowsOnce) {
  AdvertPtr ad = ads.CreateInterstitial("unit-i");
  Watch(ad);
  EXPECT_FALSE(ad->Show());  // not loaded yet
  ad->Load({});
  StepSeconds(0.5f);
  ASSERT_TRUE(ad->Show());
  ad->Destroy();  // the caller lets go of the handle at once; the advert stays on screen
  // The service still reports the advert as showing after Destroy, so giving up the handle does
  // not cut the display short, and the closed event still arrives.
  EXPECT_EQ(ads.showing(), ad.get());
  EXPECT_FALSE(ad->IsLoaded());
  StepSeconds(0.9f);
  EXPECT_NE(ads.showing(), nullptr);
  StepSeconds(0.1f);
  EXPECT_EQ(ads.showing(), nullptr);
  EXPECT_EQ(ad->state(), Advert::State::Finished);
  // A finished advert cannot be shown again; another show needs a new advert.
  EXPECT_FALSE(ad->Show());
  EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opened", "closed"}));
}

TEST_F(LocalAdServiceTest, RewardedPaysOnceAtTheEndOfItsCountdown) {
  AdvertPtr first = ads.CreateRewarded("unit-r");
  Watch(first);
  first->Load({});
  StepSeconds(0.5f);
  ASSERT_TRUE(first->Show());
  // The next one is requested while the first is on screen.
  AdvertPtr second = ads.CreateRewarded("unit-r");
  second->Load({});
  // Stops 0.1 seconds short of the 5 second countdown, which is also long enough for the second
  // advert to load.
  StepSeconds(4.9f);
  EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opened"}));
  EXPECT_TRUE(second->IsLoaded());
  EXPECT_FALSE(second->Show());  // one advert on screen at a time
  StepSeconds(0.1f);
  // A further 60 frames would reveal a second payment. The reward comes before the close.
  Step(60);
  EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opened", "reward:1000", "closed"}));
  // The refused attempt above did not use the second advert up.
  EXPECT_TRUE(second->Show());
}

TEST_F(LocalAdServiceTest, RewardedClosedEarlyPaysNothing) {
  AdvertPtr ad = ads.CreateRewarded("unit-r");
  Watch(ad);
  ad->Load({});
  StepSeconds(0.5f);
  ASSERT_TRUE(ad->Show());
  StepSeconds(2.0f);
  ads.CloseShowing();
  // Runs past the moment the countdown would have ended, to show that closing after 2 seconds
  // cancelled the reward for good.
  StepSeconds(5.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opened", "closed"}));
}

TEST_F(LocalAdServiceTest, ForcedFailureAndFillRate) {
  AdServiceSettings settings = ads.settings();
  settings.forceLoadFailure = true;
  ads.SetSettings(settings);
  AdvertPtr ad = ads.CreateInterstitial("unit-i");
  Watch(ad);
  ad->Load({});
  // A forced failure also takes the load delay to arrive.
  StepSeconds(0.5f);
  EXPECT_EQ(ad->state(), Advert::State::FailedToLoad);
  EXPECT_FALSE(ad->Show());
  EXPECT_EQ(events, std::vector<std::string>{"failed:forced failure"});

  settings.forceLoadFailure = false;
  settings.fillRate = 0.5f;
  // The local settings are a copy, so changes take effect only once they are set again.
  ads.SetSettings(settings);
  std::vector<bool> filled;
  for (int i = 0; i < 4; ++i) {
    AdvertPtr next = ads.CreateInterstitial("unit-i");
    next->Load({});
    StepSeconds(0.5f);
    filled.push_back(next->IsLoaded());
  }
  // A rate of one half fills the second and fourth loads in a fixed pattern, not by chance, which
  // is why exact results can be expected.
  EXPECT_EQ(filled, (std::vector<bool>{false, true, false, true}));
}

TEST_F(LocalAdServiceTest, IntervalCapHoldsTheNextLoadAndRefusesShowsPerFormat) {
  AdServiceSettings settings = ads.settings();
  // Allows one show per 90 seconds. The daily count of 0 sets no limit here, since two
  // interstitials are shown below.
  settings.interstitialCap = {90.0f, 0};
  ads.SetSettings(settings);
  AdvertPtr first = ads.CreateInterstitial("unit-i");
  AdvertPtr spare = ads.CreateInterstitial("unit-i");
  AdvertPtr video = ads.CreateRewarded("unit-r");
  // All three load before any show, so no cap is running yet to hold them.
  for (const AdvertPtr& ad : {first, spare, video}) ad->Load({});
  StepSeconds(0.5f);
  ASSERT_TRUE(first->Show());
  ads.CloseShowing();
  EXPECT_FALSE(spare->Show());  // loaded before the cap began, still refused
  // No frame has passed since the show, so the full 90 seconds remain.
  EXPECT_DOUBLE_EQ(ads.SecondsUntilAllowed(AdFormat::Interstitial), 90.0);
  EXPECT_TRUE(video->Show());  // the other format has its own cap
  ads.CloseShowing();

  AdvertPtr next = ads.CreateInterstitial("unit-i");
  next->Load({});
  // A load requested under the cap stays in the loading state until the cap ends, although its own
  // half second is long over. The waits add up to 90.1 seconds.
  StepSeconds(89.9f);
  EXPECT_EQ(next->state(), Advert::State::Loading);
  EXPECT_FALSE(spare->Show());
  StepSeconds(0.2f);
  EXPECT_TRUE(next->IsLoaded());
  EXPECT_EQ(ads.SecondsUntilAllowed(AdFormat::Interstitial), 0.0);
  EXPECT_TRUE(spare->Show());
  // Refused shows are not counted.
  EXPECT_EQ(ads.ShownCount(AdFormat::Interstitial), 2);
  EXPECT_EQ(ads.ShownCount(AdFormat::Rewarded), 1);
}

TEST_F(LocalAdServiceTest, DailyCapCountsShowsInTheLast24HoursOnTheInjectedClock) {
  AdServiceSettings settings = ads.settings();
  settings.rewardedCap = {180.0f, 10};
  ads.SetSettings(settings);
  double now = 1000.0;
  // The caps read this clock, while the load delay still runs on stepped frames. The test can
  // therefore cross a whole day without stepping through it.
  ads.SetClock([&now] { return now; });
  auto loadAndShow = [&] {
    AdvertPtr ad = ads.CreateRewarded("unit-r");
    ad->Load({});
    StepSeconds(0.5f);
    const bool shown = ad->Show();
    ads.CloseShowing();
    return shown;
  };
  for (int i = 0; i < 10; ++i) {
    EXPECT_TRUE(loadAndShow()) << i;
    now += 179.0;
    // After the tenth show the daily count takes over from the 180 second interval, so the one
    // second wait no longer holds.
    if (i < 9) {
      EXPECT_NEAR(ads.SecondsUntilAllowed(AdFormat::Rewarded), 1.0, 1e-9) << i;
    }
    now += 1.0;
  }
  // Ten shows from 1000 s to 2620 s: the eleventh waits until the first leaves the day.
  EXPECT_NEAR(ads.SecondsUntilAllowed(AdFormat::Rewarded), 86400.0 - 1800.0, 1e-6);
  AdvertPtr held = ads.CreateRewarded("unit-r");
  held->Load({});
  StepSeconds(1.0f);
  EXPECT_EQ(held->state(), Advert::State::Loading);
  // Exactly 24 hours after the first show that show no longer counts. The load delay has already
  // passed, so one frame is enough to finish the load.
  now = 1000.0 + 86400.0;
  Step();
  EXPECT_TRUE(held->IsLoaded());
  EXPECT_TRUE(held->Show());
}

TEST_F(LocalAdServiceTest, DestroyedWhileLoadingRaisesNothing) {
  AdvertPtr ad = ads.CreateInterstitial("unit-i");
  Watch(ad);
  ad->Load({});
  ad->Destroy();
  // Waits twice the load delay, so a late loaded or failed event would have shown up.
  StepSeconds(1.0f);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(ad->IsLoaded());
}

TEST_F(LocalAdServiceTest, InitializeCompletesOnTheNextFrameAndAdvertsOutliveTheWorld) {
  int completed = 0;
  ads.Initialize([&] { ++completed; });
  // The service counts as initialized at once, but the callback waits for a later frame and then
  // runs a single time.
  EXPECT_TRUE(ads.initialized());
  EXPECT_EQ(completed, 0);
  Step(3);
  EXPECT_EQ(completed, 1);

  AdvertPtr survivor = ads.CreateInterstitial("unit-i");
  // The service goes with the world, so the ads reference must not be used from here on; only the
  // advert handle stays valid.
  worldStore_.reset();
  survivor->Load({});  // the service is gone: a quiet no-op
  EXPECT_FALSE(survivor->Show());
}

}  // namespace
}  // namespace sc

namespace sc {
namespace {

// Counts rewards and closes with the overlay presenter installed, so that the tests can act on the
// advert's own interface.
class HouseAdPresenterTest : public test::HeadlessWorldTest {
 protected:
  HouseAdPresenterTest() : ads(world.Service<LocalAdService>()) {
    auto presenter = std::make_unique<HouseAdPresenter>(5.0f);
    // The pointer is taken before ownership moves to the service, and is good only while the
    // service keeps this presenter.
    house = presenter.get();
    ads.SetPresenter(std::move(presenter));
  }

  // Attaches the handlers before loading, waits out the half second delay and shows the advert, so
  // callers start with it on screen.
  AdvertPtr ShowLoaded(AdvertPtr ad) {
    ad->onUserEarnedReward.Add([this](const AdReward&) { ++rewards; });
    ad->onClosed.Add([this] { ++closed; });
    ad->Load({});
    StepSeconds(0.5f);
    // An ASSERT would not compile here, because it returns nothing from a function that must
    // return the advert.
    EXPECT_TRUE(ad->Show());
    return ad;
  }
  Button* CloseButton() const {
    // Passing true includes inactive children, without which the close button could not be found
    // while the countdown hides it. No overlay gives null.
    return house->overlay() ? house->overlay()->GetComponentInChildren<Button>(true) : nullptr;
  }

  LocalAdService& ads;
  HouseAdPresenter* house = nullptr;
  int rewards = 0;
  int closed = 0;
};

TEST_F(HouseAdPresenterTest, RewardedCountsDownThenPaysAndOffersClose) {
  AdvertPtr ad = ShowLoaded(ads.CreateRewarded("unit-r"));
  ASSERT_NE(house->overlay(), nullptr);
  Button* close = CloseButton();
  ASSERT_NE(close, nullptr);
  EXPECT_FALSE(close->gameObject().activeSelf());
  Step();
  Text* countdown = nullptr;
  for (Text* t : house->overlay()->GetComponentsInChildren<Text>(true)) {
    if (t->gameObject().name() == "Countdown") countdown = t;
  }
  ASSERT_NE(countdown, nullptr);
  // One frame into the countdown the text must still read 5, not 4.
  EXPECT_EQ(countdown->text, "Reward in 5");

  StepSeconds(5.0f);
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(close->gameObject().activeSelf());
  EXPECT_NE(ads.showing(), nullptr);  // open until the player closes it

  // Presses the button as the player would. Two frames later the advert has closed without a
  // second reward, and its overlay is gone from the world.
  close->onClick.Invoke();
  Step(2);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(ads.showing(), nullptr);
  EXPECT_EQ(house->overlay(), nullptr);
  EXPECT_EQ(GameObject::Find("HouseAdvert"), nullptr);
}

TEST_F(HouseAdPresenterTest, InterstitialClosesFromItsButtonAtOnce) {
  AdvertPtr ad = ShowLoaded(ads.CreateInterstitial("unit-i"));
  Button* close = CloseButton();
  ASSERT_NE(close, nullptr);
  // An interstitial has no countdown to wait for, so its button can be used from the start.
  EXPECT_TRUE(close->gameObject().activeInHierarchy());
  close->onClick.Invoke();
  Step();
  EXPECT_EQ(closed, 1);
  // The reward handler is attached to interstitials too, so this shows that none is paid.
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(ads.showing(), nullptr);
}

}  // namespace
}  // namespace sc
