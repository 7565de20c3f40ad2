/*
 * Runs the rate prompt. Open resets it and drops it in, StarClick chooses which of two buttons to
 * offer, and either button records the game as rated, emits RateSuccessCallBack and closes. Awake
 * hides the object, so the prompt appears only once Open is called.
 */
#include "game/services/rate_pop_handler.h"

#include <algorithm>

#include "engine/platform/deployment_settings.h"
#include "engine/tween/tween.h"
#include "game/profile/static_variables.h"
#include "game/services/ad_manager.h"
#include "game/services/link_notice.h"

namespace game {

SC_DEFINE_METHODS(RatePopHandler, sc::Component, SC_METHOD(RatePopHandler, Open),
                  SC_METHOD(RatePopHandler, StarClick), SC_METHOD(RatePopHandler, ThankYouClick),
                  SC_METHOD(RatePopHandler, RateClick), SC_METHOD(RatePopHandler, Close));

void RatePopHandler::Awake() {
  instance = this;
  gameObject().SetActive(false);
}

void RatePopHandler::Open() {
  gameObject().SetActive(true);
  for (const auto& star : FillStars) SetActive(star, false);
  SetActive(ThankYouBtn, false);
  SetActive(RateBtn, false);
  if (AdManager* ads = AdManager::Instance(); ads && Desc) Desc->text = ads->Ratetext;
  if (PopUp) {
    // MoveFrom is given where the drop starts but not where it ends, so the resting place is set
    // first.
    PopUp->transform().SetLocalPosition(sc::Vector3(0.0f));
    sc::Tween::MoveFrom(PopUp.get(), sc::Vector3(0.0f, kDropHeight, 0.0f),
                        {.time = kDropSeconds, .ease = sc::EaseType::Spring, .isLocal = true});
  }
}

void RatePopHandler::StarClick(int StarCount) {
  SetActive(RateBtn, false);
  SetActive(ThankYouBtn, false);
  // Keeps the loop inside FillStars when the count is larger than the number of stars.
  const int lit = std::min(StarCount, static_cast<int>(FillStars.size()));
  for (int i = 0; i < lit; ++i) SetActive(FillStars[i], true);
  // Both buttons were switched off above, so just one shows: 3 stars lead to ThankYouBtn, 4 to
  // RateBtn.
  SetActive(StarCount < 4 ? ThankYouBtn : RateBtn, true);
}

void RatePopHandler::ThankYouClick() {
  StaticVariables::SetRated();
  RateSuccessCallBack.Emit();
  Close();
}

void RatePopHandler::RateClick() {
  StaticVariables::SetRated();
  // The result is not needed here: OpenLink reports a failure on screen itself, and the prompt
  // counts as rated and closes either way.
  OpenLink(sc::DeploymentSettings::Get().StoreSchemeUrl(), kStorePageFailure);
  RateSuccessCallBack.Emit();
  Close();
}

void RatePopHandler::Close() { gameObject().SetActive(false); }

}  // namespace game
