#pragma once
// Put on a button: a click shows the interstitial advert of AdManager (when one is loaded).
#include "engine/core/component.h"

namespace game {

class ShowInterstitialAdButton : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  void Start() override;
  void OnClick();
};

}  // namespace game
