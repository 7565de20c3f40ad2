/*
 * Forwards the game's advert calls to one shared AdServiceCore, which holds the state, and ticks
 * that core from AfterRoutines.
 */
#include "engine/platform/local_ad_service.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace sc {

LocalAdService::LocalAdService(World& world) : core_(std::make_shared<AdServiceCore>(&world)) {}

// An advert still on screen goes with the world; its overlay objects are the world's to remove.
LocalAdService::~LocalAdService() = default;

LocalAdService& LocalAdService::Current() { return World::current().Service<LocalAdService>(); }

void LocalAdService::Initialize(std::function<void()> onComplete) {
  if (!core_->initialized) Log::Debug("Adverts: local advert service started");
  core_->initialized = true;
  // Takes the place of a callback still waiting from an earlier call.
  core_->pendingInitCallback = std::move(onComplete);
}

AdvertPtr LocalAdService::CreateInterstitial(std::string unitId) {
  return core_->Create(AdFormat::Interstitial, std::move(unitId), core_);
}

AdvertPtr LocalAdService::CreateRewarded(std::string unitId) {
  return core_->Create(AdFormat::Rewarded, std::move(unitId), core_);
}

void LocalAdService::SetPresenter(std::unique_ptr<AdPresenter> presenter) {
  // The old presenter is told before the assignment below destroys it; the new one then opens the
  // session if it is still showing. Either presenter may be null.
  if (core_->showing.session && core_->presenter) core_->presenter->Closed(*core_->showing.session);
  core_->presenter = std::move(presenter);
  if (core_->showing.session && core_->presenter) core_->presenter->Open(*core_->showing.session);
}

void LocalAdService::AfterRoutines() { core_->Tick(Time::unscaledDeltaTime); }

}  // namespace sc
