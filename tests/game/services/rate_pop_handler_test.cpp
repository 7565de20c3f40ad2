/*
 * Drives the rating dialog from opening, through the choice of stars, to one of two endings. The
 * choice offers either the rate button, whose click opens the store page, or the thank-you button,
 * whose click opens nothing. Both endings save the rated flag, hide the dialog and run the static
 * success callback. The dialog's text comes from the advert component, so the fixture builds that
 * first.
 */
#include "game/services/rate_pop_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/store/profile_store.h"
#include "tests/game/services/services_fixture.h"

namespace game {
namespace {

class RatePopTest : public test::ServicesTest {
 protected:
  RatePopTest() {
    ads = MakeAdManager();
    ads->Ratetext = "Enjoying the hunt?";
    sc::GameObject* root = Make("RatePopup");
    prompt = root->AddComponent<RatePopHandler>();
    prompt->PopUp = Make("PopUp", root);
    for (int i = 0; i < 5; ++i) prompt->FillStars.emplace_back(Make("FillStar" + std::to_string(i + 1), prompt->PopUp.get()));
    prompt->RateBtn = Make("RateBtn", prompt->PopUp.get());
    prompt->ThankYouBtn = Make("ThankYouBtn", prompt->PopUp.get());
    prompt->Desc = Make("Desc", prompt->PopUp.get())->AddComponent<sc::Text>();
    // The callback list is static and outlives the fixture. It is emptied here so that one click
    // counts once, and again in the destructor because the lambda holds a pointer to this fixture.
    RatePopHandler::RateSuccessCallBack.Clear();
    RatePopHandler::RateSuccessCallBack.Add([this] { ++successes; });
  }
  ~RatePopTest() override { RatePopHandler::RateSuccessCallBack.Clear(); }

  std::vector<bool> Stars() const {
    std::vector<bool> on;
    for (const auto& s : prompt->FillStars) on.push_back(s->activeSelf());
    return on;
  }
  bool Shown() const { return prompt->gameObject().activeSelf(); }
  static std::string RatedValue() { return sc::ProfileStore::Instance().GetString("IsRated", "false"); }

  AdManager* ads = nullptr;
  RatePopHandler* prompt = nullptr;
  int successes = 0;
};

TEST_F(RatePopTest, HiddenAtCreationAndOpenDropsTheDialogIn) {
  EXPECT_EQ(RatePopHandler::instance.get(), prompt);
  EXPECT_FALSE(Shown());
  // A star and the button are switched on first, so the checks below prove that Open resets them.
  prompt->FillStars[0]->SetActive(true);
  prompt->RateBtn->SetActive(true);

  prompt->Open();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Stars(), std::vector<bool>(5, false));
  EXPECT_FALSE(prompt->RateBtn->activeSelf());
  EXPECT_FALSE(prompt->ThankYouBtn->activeSelf());
  EXPECT_EQ(prompt->Desc->text, "Enjoying the hunt?");
  Step();
  // After one frame the panel is still over 500 units above its place; half a second later it
  // rests at 0.
  EXPECT_GT(prompt->PopUp->transform().localPosition().y, 500.0f);
  StepSeconds(0.5f);
  EXPECT_NEAR(prompt->PopUp->transform().localPosition().y, 0.0f, 1e-3f);
}

TEST_F(RatePopTest, FiveThenTwoStarsKeepAllFilledAndOfferThanksOnly) {
  prompt->Open();
  prompt->StarClick(5);
  EXPECT_TRUE(prompt->RateBtn->activeSelf());
  // A lower choice after a five empties no stars; it swaps the rate button for the thank-you one.
  prompt->StarClick(2);
  EXPECT_EQ(Stars(), std::vector<bool>(5, true));
  EXPECT_TRUE(prompt->ThankYouBtn->activeSelf());
  EXPECT_FALSE(prompt->RateBtn->activeSelf());

  prompt->ThankYouClick();
  EXPECT_EQ(RatedValue(), "true");
  EXPECT_FALSE(Shown());
  EXPECT_EQ(successes, 1);
  EXPECT_TRUE(sc::Platform::OpenedUrls().empty());
}

TEST_F(RatePopTest, FourStarsLeadToTheStorePage) {
  prompt->Open();
  prompt->StarClick(4);
  EXPECT_EQ(Stars(), (std::vector<bool>{true, true, true, true, false}));
  EXPECT_TRUE(prompt->RateBtn->activeSelf());
  EXPECT_FALSE(prompt->ThankYouBtn->activeSelf());
  // Choosing stars saves nothing yet; the flag changes with the button's click.
  EXPECT_EQ(RatedValue(), "false");

  prompt->RateClick();
  EXPECT_EQ(RatedValue(), "true");
  EXPECT_TRUE(StaticVariables::IsRated());
  EXPECT_FALSE(Shown());
  EXPECT_EQ(successes, 1);
  ASSERT_EQ(sc::Platform::OpenedUrls().size(), 1u);
  EXPECT_EQ(sc::Platform::OpenedUrls()[0].requested, "market://details?id=com.example.hunt");
  EXPECT_EQ(sc::Platform::OpenedUrls()[0].launched, "https://store.example.com/store/apps/details?id=com.example.hunt");
}

}  // namespace
}  // namespace game
