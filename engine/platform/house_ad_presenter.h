#pragma once
// Presents adverts as a full-screen house advert built from interface widgets: a backdrop that
// takes every touch, the product's name, a line of text and a close button. An interstitial can
// be closed at once; a rewarded advert counts down rewardedSeconds of real time, then pays its
// reward and shows its close button. The overlay survives scene loads and is removed when the
// advert closes (if something else destroys it, the advert closes).
#include <string>

#include "engine/core/object.h"
#include "engine/platform/ad_presenter.h"

namespace sc {

class Button;
class GameObject;
class Text;

class HouseAdPresenter : public AdPresenter {
 public:
  static constexpr int kSortOrder = 30000;  // above every game canvas

  explicit HouseAdPresenter(float rewardedSeconds = 5.0f) : rewardedSeconds_(rewardedSeconds) {}

  void Open(AdSession& session) override;
  void Tick(AdSession& session, float realDt) override;
  void Closed(AdSession& session) override;

  // The overlay's root object while an advert is shown (tests, screenshots).
  GameObject* overlay() const { return root_.get(); }

 private:
  void UpdateCountdown(AdSession& session);

  float rewardedSeconds_;
  AdSession* session_ = nullptr;
  Ref<GameObject> root_;
  Ref<Button> closeButton_;
  Ref<Text> countdown_;
  int shownSeconds_ = -1;
};

}  // namespace sc
