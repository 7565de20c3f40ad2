#pragma once
// The game's advert service: interstitial and rewarded adverts per unit identifier, served
// locally (house adverts, no network). A load completes after a short delay of real frame time;
// a fill rate or a forced failure lets tests exercise the failure paths. While an advert is shown
// it is "open" until its presenter closes it. Unless SetPresenter chose one, a world with a window
// shows a full-screen house advert (HouseAdPresenter: close button, rewarded countdown) and a
// headless world uses HeadlessAdPresenter (closes by itself after a set time, paying rewarded
// adverts at the end of their countdown). Settings may cap how often each format is shown
// (AdFrequencyCap); a capped advert keeps loading until its next slot, measured on the service's
// clock: its own running time unless SetClock chose another.
//
//   auto& ads = world.Service<LocalAdService>();
//   AdvertPtr rewarded = ads.CreateRewarded(unitId);
//   rewarded->onUserEarnedReward.Add([](const AdReward& r) { ... });
//   rewarded->Load(request);
//   ... later: if (rewarded->IsLoaded()) rewarded->Show();
#include <functional>
#include <memory>
#include <string>

#include "engine/core/world_service.h"
#include "engine/platform/ad_presenter.h"
#include "engine/platform/ad_service_core.h"
#include "engine/platform/advert.h"

namespace sc {

class World;

class LocalAdService : public WorldService {
 public:
  using Settings = AdServiceSettings;

  explicit LocalAdService(World& world);
  ~LocalAdService() override;

  static LocalAdService& Current();

  // Starts the service; onComplete runs on the next frame.
  void Initialize(std::function<void()> onComplete = {});
  bool initialized() const { return core_->initialized; }

  AdvertPtr CreateInterstitial(std::string unitId);
  AdvertPtr CreateRewarded(std::string unitId);

  void SetSettings(const Settings& settings) { core_->settings = settings; }
  const Settings& settings() const { return core_->settings; }

  void SetPresenter(std::unique_ptr<AdPresenter> presenter);
  // The frequency caps' clock in seconds (tests, or a clock that survives restarts).
  void SetClock(std::function<double()> now) { core_->clock = std::move(now); }
  // Seconds until the caps allow another advert of the format on screen (0: allowed now).
  double SecondsUntilAllowed(AdFormat format) const { return core_->SecondsUntilAllowed(format); }
  // Adverts of the format shown since the service started.
  int ShownCount(AdFormat format) const { return core_->ShownCount(format); }

  // The advert on screen, or null.
  const Advert* showing() const { return core_->showing.advert.get(); }
  const AdSession* showingSession() const { return core_->showing.session.get(); }
  // Closes the advert on screen, as its close button does (a rewarded one closed before its
  // countdown ended pays nothing).
  void CloseShowing() { core_->CloseShowing(); }

  void AfterRoutines() override;

 private:
  std::shared_ptr<AdServiceCore> core_;
};

}  // namespace sc
