// The links of the front end (RATE US, the rate prompt's store page, a promoted game) say on screen
// when the device cannot open them, and stay quiet when it can.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/platform/platform.h"
#include "engine/ui/text.h"
#include "game/services/ad_manager.h"
#include "game/services/link_notice.h"
#include "game/services/promo_app.h"
#include "game/services/rate_pop_handler.h"
#include "tests/content/frontend_scenes/frontend_fixture.h"

namespace content {
namespace {

class LinkNoticeTest : public test::FrontendScenesTest {
 protected:
  // The last launcher set by the test refers to locals that are gone by now. Removing it here also
  // covers a test that an ASSERT ends early.
  ~LinkNoticeTest() override { sc::Platform::SetUrlLauncher(nullptr); }
};

TEST_F(LinkNoticeTest, ALinkThatCannotOpenSaysSoForAMoment) {
  StartGame();
  StepSeconds(1.0f);
  game::AdManager* ads = game::AdManager::Instance();
  ASSERT_NE(ads, nullptr);
  game::LinkNotice* notice = game::LinkNotice::instance.get();
  ASSERT_NE(notice, nullptr);
  ads->miniadnum = "1";

  struct Case {
    const char* name;
    std::function<void()> press;
    const char* line;
  };
  const Case cases[] = {
      {"RATE US", [this] { Tap("MenuCanvas", "Btn_RateUs", 0.1f); }, game::kStorePageFailure},
      {"rate prompt",
       [this] {
         // The prompt gets 0.6 s to come in, and five stars are chosen before the rate button is
         // pressed.
         game::RatePopHandler::instance->Open();
         StepSeconds(0.6f);
         game::RatePopHandler::instance->StarClick(5);
         Tap("AdManager", "Btn_RateNow", 0.1f);
       },
       game::kStorePageFailure},
      {"promoted game",
       [this] {
         game::AdManager* a = game::AdManager::Instance();
         a->Callminiad();
         const std::string button = "Btn_MiniAd" + std::to_string(a->miniAdTurn());  // the one on show
         sc::RectTransform* shown = sc::UiTestInput::Find(Root("AdManager"), button);
         // An ASSERT leaves only this lambda; the launch count below then stays 0 and fails the
         // case as well.
         ASSERT_NE(shown, nullptr);
         // The fixture's promotion list cannot be fetched, so the button is given an address of
         // its own to open.
         shown->GetComponent<game::PromoApp>()->Setup(nullptr, "https://games.example.com/raptor");
         Tap("AdManager", button, 0.1f);
         a->Hideminiad();
       },
       game::kGamePageFailure},
  };
  for (const Case& c : cases) {
    // The failing launch comes first, so the second pass also proves that a line shown before does
    // not come back when the link opens.
    for (bool opens : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.name << (opens ? ", opens" : ", cannot open"));
      int launched = 0;
      sc::Platform::SetUrlLauncher([&](const std::string&) {
        ++launched;
        return opens;
      });
      c.press();
      EXPECT_EQ(launched, 1);
      // The presses settle for just 0.1 s, so the line is still up when it is looked at.
      EXPECT_EQ(notice->panel->activeInHierarchy(), !opens);
      if (!opens) {
        EXPECT_EQ(notice->label->text, c.line);
      }
      // The settling time has already used part of the line's life, so a further kSeconds takes it
      // past its end.
      StepSeconds(game::LinkNotice::kSeconds);
      EXPECT_FALSE(notice->panel->activeInHierarchy()) << "the line goes by itself";
    }
  }
}

}  // namespace
}  // namespace content
