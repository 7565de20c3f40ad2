#include "game/services/show_rewarded_ad_button.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "game/services/ad_manager.h"

namespace game {

SC_DEFINE_METHODS(ShowRewardedAdButton, sc::Component, SC_METHOD(ShowRewardedAdButton, OnClick));

void ShowRewardedAdButton::Start() {
  if (auto* button = GetComponent<sc::Button>()) button->onClick.Add(this, "OnClick");
}

void ShowRewardedAdButton::OnClick() {
  if (AdManager* ads = AdManager::Instance()) ads->ShowRewarded();
}

}  // namespace game
