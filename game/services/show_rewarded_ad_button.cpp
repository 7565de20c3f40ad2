/*
 * Ties a button to AdManager's rewarded advert and keeps its label current. Start registers the
 * click by name; Update swaps between a countdown and the text the label had at first.
 */
#include "game/services/show_rewarded_ad_button.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/services/ad_manager.h"

namespace game {

SC_DEFINE_METHODS(ShowRewardedAdButton, sc::Component, SC_METHOD(ShowRewardedAdButton, OnClick));

void ShowRewardedAdButton::Start() {
  if (auto* button = GetComponent<sc::Button>()) button->onClick.Add(this, "OnClick");
}

void ShowRewardedAdButton::Update() {
  sc::Text* label = GetComponentInChildren<sc::Text>(true);
  AdManager* ads = AdManager::Instance();
  if (!label || !ads) return;
  // The scene's text is saved once, before a countdown can overwrite it, so the label has
  // something to return to.
  if (!labelKnown_) {
    sceneLabel_ = label->text;
    labelKnown_ = true;
  }
  const double wait = ads->RewardedWaitSeconds();
  const std::string wanted = wait > 0.0 ? WaitLabel(wait) : sceneLabel_;
  if (label->text != wanted) label->text = wanted;
}

std::string ShowRewardedAdButton::WaitLabel(double seconds) {
  // Rounding up keeps a wait of 0.2 s at "0:01" instead of "0:00". A wait of 160.4 s becomes 161
  // and shows "2:41"; 3725 s shows "1:02:05".
  const long long total = static_cast<long long>(std::ceil(seconds));
  const long long h = total / 3600, m = total / 60 % 60, s = total % 60;
  if (h > 0) return fmt::format("NEXT VIDEO {}:{:02}:{:02}", h, m, s);
  return fmt::format("NEXT VIDEO {}:{:02}", m, s);
}

void ShowRewardedAdButton::OnClick() {
  if (AdManager* ads = AdManager::Instance()) ads->ShowRewarded();
}

}  // namespace game
