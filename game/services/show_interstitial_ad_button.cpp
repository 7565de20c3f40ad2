/*
 * Ties the button on the same object to AdManager: Start registers OnClick by name, and a click
 * asks for the interstitial or does nothing without a manager.
 */
#include "game/services/show_interstitial_ad_button.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "game/services/ad_manager.h"

namespace game {

SC_DEFINE_METHODS(ShowInterstitialAdButton, sc::Component, SC_METHOD(ShowInterstitialAdButton, OnClick));

void ShowInterstitialAdButton::Start() {
  if (auto* button = GetComponent<sc::Button>()) button->onClick.Add(this, "OnClick");
}

void ShowInterstitialAdButton::OnClick() {
  if (AdManager* ads = AdManager::Instance()) ads->ShowInterstitial();
}

}  // namespace game
