/*
 * Checks the bridge through which the game asks outside services for things such as sharing,
 * rating, adverts and sign-in. A request stores its kind and a callback; some kinds call back at
 * once, and the others keep the callback until OnReturn or a video result arrives. The tests
 * record each kind passed to the callback and capture the log to see which branch ran. They also
 * cover the persistent single instance, the status and popup text queries, and the badge number on
 * the more-games button.
 */
#include "game/services/external_interface_handler.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/ui/text.h"
#include "game/services/update_moregames_count.h"
#include "tests/game/services/services_fixture.h"

namespace game {
namespace {

using S = eBUTTON_CALL_STATE;

class BridgeTest : public test::ServicesTest {
 protected:
  // Instance creates the bridge object on first use, so building the fixture is enough to have one
  // in the world.
  BridgeTest() : bridge(*ExternalInterfaceHandler::Instance()) {}

  // The callback writes into this fixture's list, so a test can check both how often it ran and
  // which kind it was given.
  ExternalInterfaceHandler::ExternalInterfaceCallBack Record() {
    return [this](S s) { calls.push_back(s); };
  }

  ExternalInterfaceHandler& bridge;
  std::vector<S> calls;
};

TEST_F(BridgeTest, InstanceIsOnePersistentObjectThatKeepsTheScreenAwake) {
  // The bridge was already created by the fixture, so sleep stays allowed from here until a new
  // instance is made. The last check thus proves that creating one switches it off.
  sc::Platform::SetScreenSleep(true);
  EXPECT_EQ(ExternalInterfaceHandler::Instance(), &bridge);
  EXPECT_EQ(bridge.gameObject().name(), "ExternalInterfaceHandler");
  EXPECT_EQ(bridge.gameObject().scene(), &world.persistentScene());
  EXPECT_EQ(world.FindObjectsOfType<ExternalInterfaceHandler>().size(), 1u);

  // From here on the bridge reference points to a destroyed object; the rest of the test goes
  // through the new pointer.
  world.DestroyImmediate(&bridge.gameObject());
  ExternalInterfaceHandler* fresh = ExternalInterfaceHandler::Instance();
  ASSERT_NE(fresh, nullptr);
  EXPECT_FALSE(sc::Platform::ScreenSleepAllowed());
}

TEST_F(BridgeTest, RequestsCompleteOrKeepTheirCallbackByKind) {
  struct Case {
    S kind;
    const char* line;  // nullptr: nothing logged beyond the kind
    bool completes;
  };
  const Case cases[] = {
      {S::PromoCode, "************* PROMO CODE Success:", false},
      {S::CoinVideoAds, "************* COIN VIDEO Success:", false},
      {S::ResumeVideoAds, "************* RESUME VIDEO Success:", true},
      {S::MoreGames, "************* MORE GAMES Success:", false},
      {S::FBShare, "************* FBSHARE Success:", true},
      {S::SubscribeToUnlock, nullptr, false},
      {S::Rate, "************* Rate Success:", true},
      {S::GiftBox, "************* Gift Box Success:", false},
      {S::YouTubeSubscribe, "************* Subscribe Success:", false},
      {S::SignIn, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(NameOf(c.kind));
    calls.clear();
    // A new capture for each case keeps the line count exact: one line for the kind, plus one for
    // the kinds that have a success message.
    sc::LogCapture log;
    bridge.OnExternalCallFromGame(c.kind, Record());
    EXPECT_TRUE(log.Contains("::" + NameOf(c.kind)));
    if (c.line) {
      EXPECT_TRUE(log.Contains(c.line));
    }
    EXPECT_EQ(log.lines().size(), c.line ? 2u : 1u);
    EXPECT_EQ(bridge.buttonState(), c.kind);
    if (c.completes) {
      EXPECT_EQ(calls, std::vector<S>{c.kind});
      EXPECT_FALSE(bridge.OnInterfaceCallback);
    } else {
      EXPECT_TRUE(calls.empty());
      // A return of None reports the kind that was requested, so the callback still learns which
      // request was answered.
      bridge.OnReturn(S::None, "");  // the service answers later
      EXPECT_EQ(calls, std::vector<S>{c.kind});
    }
    // A callback is dropped once it has run, so a second return must not call it again.
    bridge.OnReturn(S::None, "");  // nothing pending any more
    EXPECT_EQ(calls.size(), 1u);
  }
}

TEST_F(BridgeTest, PendingCallbackRulesForReturnsAdvertsAndVideos) {
  // A request without a callback leaves the pending one; OnReturn names the kind it is given.
  bridge.OnExternalCallFromGame(S::PromoCode, Record());
  // The promo callback survives this request, and the return below hands it MoreGames: a kind
  // other than None takes the place of the requested one.
  bridge.OnExternalCallFromGame(S::GiftBox, nullptr);
  bridge.OnReturn(S::MoreGames, "ignored");
  EXPECT_EQ(calls, std::vector<S>{S::MoreGames});

  // Advert placements store the callback but never call it.
  calls.clear();
  sc::LogCapture log;
  // An advert placement changes the button state to AdsState, and that is the kind the later
  // return with None reports.
  bridge.OnAdsRelatedCalls(eADS_STATE::LevelFailed, 4, Record());
  EXPECT_TRUE(log.Contains("Ads State::LevelFailed"));
  EXPECT_TRUE(log.Contains("************* LEVEL FAIL Ads Success:"));
  EXPECT_EQ(bridge.buttonState(), S::AdsState);
  EXPECT_TRUE(calls.empty());
  bridge.OnReturn(S::None, "");
  EXPECT_EQ(calls, std::vector<S>{S::AdsState});

  // A coin video clears the pending callback silently; a resume video completes it.
  calls.clear();
  bridge.OnExternalCallFromGame(S::CoinVideoAds, Record());
  bridge.OnVideoAdsViewSuccess(eVIDEO_ADS_STATE::Coin);
  EXPECT_FALSE(bridge.OnInterfaceCallback);
  // The coin video above emptied the callback without a call, so a new one is stored here. The
  // single ResumeVideoAds entry expected below covers both videos and shows that the kind comes
  // from the video, not from the coin request.
  bridge.OnExternalCallFromGame(S::CoinVideoAds, Record());
  bridge.OnVideoAdsViewSuccess(eVIDEO_ADS_STATE::ResumeGame);
  EXPECT_EQ(calls, std::vector<S>{S::ResumeVideoAds});
  EXPECT_FALSE(bridge.OnInterfaceCallback);
}

// Rating and sharing answer to different numbers: 2 is true for Rate and 5 for FBShare, each false
// for the other. A kind that is neither, such as MoreGames, gives false.
TEST_F(BridgeTest, StatusQueriesAndPopupTexts) {
  EXPECT_TRUE(bridge.getRateShareStatus(S::Rate, 2));
  EXPECT_FALSE(bridge.getRateShareStatus(S::Rate, 5));
  EXPECT_TRUE(bridge.getRateShareStatus(S::FBShare, 5));
  EXPECT_FALSE(bridge.getRateShareStatus(S::FBShare, 2));
  EXPECT_FALSE(bridge.getRateShareStatus(S::MoreGames, 2));
  EXPECT_TRUE(bridge.getSocialButtonStatus(S::SignIn));
  EXPECT_FALSE(bridge.getSocialButtonStatus(S::Rate));

  EXPECT_EQ(bridge.getStringForPopUps(S::Rate), "Like PlayingHunt Please Rate Us!!");
  EXPECT_EQ(bridge.getStringForPopUps(S::FBShare), "Like PlayingHunt Please Share your happiness!!");
  EXPECT_EQ(bridge.getStringForPopUps(S::GiftBox), "Buy");

  // Each SignIn call flips the signed-in flag, so the checks compare with the starting value
  // instead of assuming one.
  const bool before = bridge.signedIn();
  bridge.OnPGSRelatedCalls(S::SignIn, 0);
  EXPECT_NE(bridge.signedIn(), before);
  bridge.OnPGSRelatedCalls(S::SignIn, 0);
  EXPECT_EQ(bridge.signedIn(), before);
  sc::LogCapture log;
  bridge.OnPGSRelatedCalls(S::SubmitScore, 1234);
  EXPECT_TRUE(log.Contains("************* Submit Score Success:1234"));
}

TEST_F(BridgeTest, MoreGamesBadgeShowsANewNumberFromOneToFourEachTimeItIsSwitchedOn) {
  sc::GameObject* badge = Make("Badge");
  // Switched off before the component is added, so that each pass of the loop is a real change
  // from off to on.
  badge->SetActive(false);
  auto* label = badge->AddComponent<sc::Text>();
  badge->AddComponent<UpdateMoregamesCount>();
  std::set<std::string> seen;
  for (int i = 0; i < 40; ++i) {
    badge->SetActive(true);
    // Read with no frame in between: the number has to be written while the badge is being
    // switched on. The set ignores repeats, so forty passes must produce all of 1 to 4 and nothing
    // outside that range, such as 0 or 5.
    seen.insert(label->text);
    badge->SetActive(false);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"1", "2", "3", "4"}));
}

}  // namespace
}  // namespace game
