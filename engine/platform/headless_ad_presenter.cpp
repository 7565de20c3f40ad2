/*
 * Logs the advert when it opens, then ends the session from Tick once its elapsed time reaches the
 * length for its format.
 */
#include "engine/platform/headless_ad_presenter.h"

#include "engine/core/log.h"
#include "engine/platform/log_text.h"

namespace sc {

void HeadlessAdPresenter::Open(AdSession& session) {
  Log::Debug("Adverts: showing {} advert {} (headless)", AdFormatName(session.format()),
             RedactIdentifier(session.unitId()));
}

void HeadlessAdPresenter::Tick(AdSession& session, float /*realDt*/) {
  const bool rewarded = session.format() == AdFormat::Rewarded;
  // The tolerance stops rounding in the summed frame times from costing an extra tick.
  if (session.elapsed() + 1e-4f < (rewarded ? rewardedSeconds_ : interstitialSeconds_)) return;
  if (rewarded) session.GrantReward();
  session.Close();
}

}  // namespace sc
