#pragma once
// Presents adverts without drawing anything: an interstitial closes after interstitialSeconds of
// real time; a rewarded advert counts down rewardedSeconds, then pays its reward and closes.
#include "engine/platform/ad_presenter.h"

namespace sc {

class HeadlessAdPresenter : public AdPresenter {
 public:
  explicit HeadlessAdPresenter(float interstitialSeconds = 1.0f, float rewardedSeconds = 5.0f)
      : interstitialSeconds_(interstitialSeconds), rewardedSeconds_(rewardedSeconds) {}

  void Open(AdSession& session) override;
  void Tick(AdSession& session, float realDt) override;

 private:
  float interstitialSeconds_;
  float rewardedSeconds_;
};

}  // namespace sc
