#pragma once
// The inner state of LocalAdService, shared with the adverts it made (they hold it weakly, so an
// advert that outlives its world fails its calls quietly instead of touching freed memory).
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/platform/ad_presenter.h"
#include "engine/platform/ad_types.h"
#include "engine/platform/advert.h"

namespace sc {

struct AdServiceSettings {
  float loadDelaySeconds = 0.5f;  // real seconds from Load to loaded / failed
  float fillRate = 1.0f;          // share of loads that fill, spread evenly (0.5: every other one)
  bool forceLoadFailure = false;  // every load fails
  AdReward reward{"coins", 1000};
  // Per-format frequency caps. A capped advert's load stays in flight until its next slot, so
  // callers see "not loaded", and Show refuses while capped.
  AdFrequencyCap interstitialCap;
  AdFrequencyCap rewardedCap;

  const AdFrequencyCap& Cap(AdFormat format) const {
    return format == AdFormat::Rewarded ? rewardedCap : interstitialCap;
  }
};

class World;

class AdServiceCore {
 public:
  explicit AdServiceCore(World* world);
  ~AdServiceCore();

  AdvertPtr Create(AdFormat format, std::string unitId, const std::shared_ptr<AdServiceCore>& self);
  void BeginLoad(Advert& advert);
  bool Show(Advert& advert);
  void Tick(float realDt);
  void CloseShowing();
  // Seconds on the service clock until an advert of the format may be shown (0: now).
  double SecondsUntilAllowed(AdFormat format) const;
  double Now() const { return clock ? clock() : elapsed_; }
  // Adverts of the format put on screen since the service started.
  int ShownCount(AdFormat format) const { return format == AdFormat::Rewarded ? rewardedShown_ : interstitialShown_; }

  AdServiceSettings settings;
  // Null until set or until the first Show picks the default: the house advert when the world
  // has a window, the headless presenter otherwise.
  std::unique_ptr<AdPresenter> presenter;
  std::function<void()> pendingInitCallback;
  bool initialized = false;
  // The caps' clock in seconds; unset, the service's own running time (the sum of its ticks).
  std::function<double()> clock;

  struct Showing {
    AdvertPtr advert;
    std::unique_ptr<AdSession> session;
    AdReward reward;
    bool rewardPaid = false;
  };
  Showing showing;

 private:
  void FinishLoad(Advert& advert);
  // Raises the reward and closed events the presenter asked for.
  void Settle();

  std::deque<double>& ShowTimes(AdFormat format) {
    return format == AdFormat::Rewarded ? rewardedShows_ : interstitialShows_;
  }
  const std::deque<double>& ShowTimes(AdFormat format) const {
    return format == AdFormat::Rewarded ? rewardedShows_ : interstitialShows_;
  }

  World* world_;
  double elapsed_ = 0.0;
  // Show times within the last day, oldest first.
  std::deque<double> interstitialShows_;
  std::deque<double> rewardedShows_;
  int interstitialShown_ = 0;
  int rewardedShown_ = 0;
  std::vector<std::weak_ptr<Advert>> adverts_;
  double fillCredit_ = 0.0;
};

}  // namespace sc
