#pragma once
// Shows an advert while it is open. The service opens a session when an advert is shown, calls
// Tick each frame with real seconds, and ends it when the presenter (or its close button, or the
// service's CloseShowing) calls Close. A rewarded session pays its reward through GrantReward.
#include <string>

#include "engine/platform/ad_types.h"

namespace sc {

class AdSession {
 public:
  AdSession(AdFormat format, std::string unitId) : format_(format), unitId_(std::move(unitId)) {}

  AdFormat format() const { return format_; }
  const std::string& unitId() const { return unitId_; }
  // Real seconds since the advert opened.
  float elapsed() const { return elapsed_; }
  bool rewardGranted() const { return rewardGranted_; }
  bool closeRequested() const { return closeRequested_; }

  // Rewarded adverts only, once; ignored for interstitials.
  void GrantReward() {
    if (format_ == AdFormat::Rewarded) rewardGranted_ = true;
  }
  void Close() { closeRequested_ = true; }
  void Advance(float realDt) { elapsed_ += realDt; }

 private:
  AdFormat format_;
  std::string unitId_;
  float elapsed_ = 0.0f;
  bool rewardGranted_ = false;
  bool closeRequested_ = false;
};

class AdPresenter {
 public:
  virtual ~AdPresenter() = default;
  virtual void Open(AdSession& session) = 0;
  virtual void Tick(AdSession& session, float realDt) = 0;
  // The session ended (closed by anyone); remove whatever was shown.
  virtual void Closed(AdSession& /*session*/) {}
};

}  // namespace sc
