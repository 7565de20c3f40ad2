#pragma once
// One interstitial or rewarded advert of the local advert service, made by
// LocalAdService::CreateInterstitial / CreateRewarded.
//
//   Created --Load--> Loading --(delay)--> Loaded --Show--> Showing --(closed)--> Finished
//                                     \--> FailedToLoad (Load may be called again)
//
// Events are raised from the service's frame hook (and opened from Show itself). Destroy()
// releases the handle: a load in flight is dropped, but an advert already on screen stays there
// until it closes and still raises its reward and closed events.
#include <memory>
#include <string>

#include "engine/platform/ad_types.h"
#include "engine/platform/signal.h"

namespace sc {

class AdServiceCore;

class Advert : public std::enable_shared_from_this<Advert> {
 public:
  enum class State { Created, Loading, Loaded, FailedToLoad, Showing, Finished };

  Advert(AdFormat format, std::string unitId, std::weak_ptr<AdServiceCore> service);

  AdFormat format() const { return format_; }
  const std::string& unitId() const { return unitId_; }
  State state() const { return state_; }
  bool destroyed() const { return destroyed_; }
  // The request of the last Load.
  const AdRequest& request() const { return request_; }

  void Load(const AdRequest& request);
  bool IsLoaded() const { return state_ == State::Loaded && !destroyed_; }
  // Puts a loaded advert on screen; false (with a warning) when it is not loaded or another
  // advert is already showing.
  bool Show();
  void Destroy();

  Signal<> onLoaded;
  Signal<const AdError&> onFailedToLoad;
  Signal<> onOpened;
  Signal<> onClosed;
  Signal<const AdReward&> onUserEarnedReward;

 private:
  friend class AdServiceCore;

  AdFormat format_;
  std::string unitId_;
  std::weak_ptr<AdServiceCore> service_;
  State state_ = State::Created;
  bool destroyed_ = false;
  AdRequest request_;
  float loadRemaining_ = 0.0f;
};

using AdvertPtr = std::shared_ptr<Advert>;

}  // namespace sc
