/*
 * Takes adverts from a load request to their closed event, driven by Tick. BeginLoad starts a
 * countdown that Tick runs down, and FinishLoad then decides between fill and failure. Show opens
 * a presenter on a new session; the presenter marks the session, and Settle turns those marks into
 * reward and closed events. One advert at a time occupies `showing`, and recorded show times hold
 * back both loads and shows.
 */
#include "engine/platform/ad_service_core.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/headless_ad_presenter.h"
#include "engine/platform/house_ad_presenter.h"
#include "engine/platform/log_text.h"

namespace sc {

AdServiceCore::AdServiceCore(World* world) : world_(world) {}

AdServiceCore::~AdServiceCore() = default;

// `self` must be the pointer that owns this object. The list here is weak, so the caller's handle
// keeps the advert alive.
AdvertPtr AdServiceCore::Create(AdFormat format, std::string unitId, const std::shared_ptr<AdServiceCore>& self) {
  auto advert = std::make_shared<Advert>(format, std::move(unitId), self);
  adverts_.push_back(advert);
  return advert;
}

void AdServiceCore::BeginLoad(Advert& advert) {
  advert.state_ = Advert::State::Loading;
  advert.loadRemaining_ = std::max(0.0f, settings.loadDelaySeconds);
}

bool AdServiceCore::Show(Advert& advert) {
  // A refusal here or below leaves the advert Loaded, so Show can be tried again.
  if (showing.advert) {
    Log::Warning("Adverts: another advert is on screen");
    return false;
  }
  if (SecondsUntilAllowed(advert.format()) > 0.0) {
    Log::Debug("Adverts: {} advert capped for {:.0f} s more", AdFormatName(advert.format()),
               SecondsUntilAllowed(advert.format()));
    return false;
  }
  std::deque<double>& shows = ShowTimes(advert.format());
  shows.push_back(Now());
  ++(advert.format() == AdFormat::Rewarded ? rewardedShown_ : interstitialShown_);
  while (shows.size() > 1 && shows.front() <= Now() - AdFrequencyCap::kDaySeconds) shows.pop_front();
  if (!presenter) {
    if (world_ && !world_->headless()) {
      presenter = std::make_unique<HouseAdPresenter>();
    } else {
      presenter = std::make_unique<HeadlessAdPresenter>();
    }
  }
  advert.state_ = Advert::State::Showing;
  // A strong reference, so the advert survives on screen even if the caller drops its handle.
  showing.advert = advert.shared_from_this();
  showing.session = std::make_unique<AdSession>(advert.format(), advert.unitId());
  showing.reward = settings.reward;
  showing.rewardPaid = false;
  advert.onOpened.Emit();
  presenter->Open(*showing.session);
  Settle();
  return true;
}

double AdServiceCore::SecondsUntilAllowed(AdFormat format) const {
  const AdFrequencyCap& cap = settings.Cap(format);
  const std::deque<double>& shows = ShowTimes(format);
  if (shows.empty()) return 0.0;
  const double now = Now();
  double until = shows.back() + cap.minIntervalSeconds - now;
  if (cap.perDay > 0) {
    // The show that must leave the 24-hour window before another fits.
    const auto inDay = std::count_if(shows.begin(), shows.end(),
                                     [&](double t) { return t > now - AdFrequencyCap::kDaySeconds; });
    if (inDay >= cap.perDay) {
      // Counts back perDay entries from the newest: with perDay 2, shows at 1000 and 5000 and now
      // 6000, index 0 gives 1000 + 86400 - 6000 = 81400 s.
      until = std::max(until, shows[shows.size() - cap.perDay] + AdFrequencyCap::kDaySeconds - now);
    }
  }
  return std::max(0.0, until);
}

void AdServiceCore::FinishLoad(Advert& advert) {
  bool fill = false;
  if (!settings.forceLoadFailure) {
    // Credit builds up per load and a fill spends 1: at rate 0.3 it runs 0.3, 0.6, 0.9, 1.2, so
    // the fourth load fills and 0.2 carries over. The tolerance below absorbs float rounding.
    fillCredit_ += std::clamp(settings.fillRate, 0.0f, 1.0f);
    if (fillCredit_ >= 1.0 - 1e-6) {
      fillCredit_ -= 1.0;
      fill = true;
    }
  }
  if (fill) {
    advert.state_ = Advert::State::Loaded;
    advert.onLoaded.Emit();
    return;
  }
  advert.state_ = Advert::State::FailedToLoad;
  const AdError error{settings.forceLoadFailure ? AdError::Internal : AdError::NoFill,
                      settings.forceLoadFailure ? "forced failure" : "no fill"};
  Log::Debug("Adverts: {} advert {} failed to load: {}", AdFormatName(advert.format()),
             RedactIdentifier(advert.unitId()), error.message);
  advert.onFailedToLoad.Emit(error);
}

void AdServiceCore::Tick(float realDt) {
  elapsed_ += realDt;
  if (pendingInitCallback) {
    // Emptied before the call, so a callback that sets a new one does not have it wiped.
    auto callback = std::move(pendingInitCallback);
    pendingInitCallback = nullptr;
    callback();
  }

  // Listeners run in the loop below and may create adverts or drop handles; strong copies keep the
  // walk and its adverts valid.
  std::vector<AdvertPtr> live;
  live.reserve(adverts_.size());
  for (auto& weak : adverts_) {
    if (auto a = weak.lock()) live.push_back(std::move(a));
  }
  std::erase_if(adverts_, [](const std::weak_ptr<Advert>& w) { return w.expired(); });
  for (auto& a : live) {
    if (a->state_ != Advert::State::Loading || a->destroyed_) continue;
    a->loadRemaining_ -= realDt;
    if (a->loadRemaining_ <= 1e-6f && SecondsUntilAllowed(a->format()) <= 0.0) FinishLoad(*a);
  }

  if (showing.session) {
    showing.session->Advance(realDt);
    if (presenter) presenter->Tick(*showing.session, realDt);
    Settle();
  }
}

void AdServiceCore::CloseShowing() {
  if (!showing.session) return;
  showing.session->Close();
  Settle();
}

void AdServiceCore::Settle() {
  if (!showing.session) return;
  AdvertPtr advert = showing.advert;
  if (showing.session->rewardGranted() && !showing.rewardPaid) {
    // Set before the event, so a listener that calls CloseShowing cannot cause a second payment.
    showing.rewardPaid = true;
    advert->onUserEarnedReward.Emit(showing.reward);
  }
  // The reward listener may already have closed the advert, so the session is checked again.
  if (!showing.session || !showing.session->closeRequested()) return;
  std::unique_ptr<AdSession> session = std::move(showing.session);
  // Cleared before onClosed, so its listener can show another advert straight away.
  showing = Showing{};
  if (presenter) presenter->Closed(*session);
  advert->state_ = Advert::State::Finished;
  advert->onClosed.Emit();
}

}  // namespace sc
