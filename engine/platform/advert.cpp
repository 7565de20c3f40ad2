/*
 * Guards an advert's state and hands the real work to the service core. Load and Show check the
 * state first, then lock the weak service pointer, and the core moves the state on from there.
 */
#include "engine/platform/advert.h"

#include "engine/core/log.h"
#include "engine/platform/ad_service_core.h"
#include "engine/platform/log_text.h"

namespace sc {

const char* AdFormatName(AdFormat format) { return format == AdFormat::Rewarded ? "rewarded" : "interstitial"; }

Advert::Advert(AdFormat format, std::string unitId, std::weak_ptr<AdServiceCore> service)
    : format_(format), unitId_(std::move(unitId)), service_(std::move(service)) {}

void Advert::Load(const AdRequest& request) {
  if (destroyed_) {
    Log::Warning("Adverts: Load on a destroyed {} advert", AdFormatName(format_));
    return;
  }
  if (state_ != State::Created && state_ != State::FailedToLoad) {
    Log::Warning("Adverts: {} advert {} is already loading or used", AdFormatName(format_), RedactIdentifier(unitId_));
    return;
  }
  auto service = service_.lock();
  if (!service) {
    Log::Warning("Adverts: Load after the advert service ended");
    return;
  }
  // Stored after the checks, so a refused Load keeps the earlier request.
  request_ = request;
  service->BeginLoad(*this);
}

bool Advert::Show() {
  if (!IsLoaded()) {
    Log::Warning("Adverts: {} advert {} is not loaded", AdFormatName(format_), RedactIdentifier(unitId_));
    return false;
  }
  auto service = service_.lock();
  return service && service->Show(*this);
}

void Advert::Destroy() {
  destroyed_ = true;
  // Tick counts down only Loading adverts, so leaving that state is what stops the load's events.
  if (state_ == State::Loading) state_ = State::Created;  // the load in flight is dropped
}

}  // namespace sc
