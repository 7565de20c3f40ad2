#pragma once
// Put on a button: a click shows the rewarded advert of AdManager (when one is loaded).
#include "engine/core/component.h"

namespace game {

class ShowRewardedAdButton : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  void Start() override;
  void OnClick();
};

}  // namespace game
