#pragma once
// Put on a button: a click shows the rewarded advert of AdManager (when one is loaded). While the
// advert service's frequency caps hold the next video back, the button's label says when it is
// ready ("NEXT VIDEO 2:41"); otherwise the label keeps the scene's text.
#include <string>

#include "engine/core/component.h"

namespace game {

class ShowRewardedAdButton : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  void Start() override;
  void Update() override;
  void OnClick();

  // "NEXT VIDEO m:ss" for a wait in seconds (rounded up; hours shown as h:mm:ss).
  static std::string WaitLabel(double seconds);

 private:
  std::string sceneLabel_;
  bool labelKnown_ = false;
};

}  // namespace game
