#pragma once
// The campaign's bookkeeping beside the bot: which mission comes next (a failed level is played
// again, up to three more times; a level that still fails ends its mode, as its successors stay
// locked), the rifles bought with earned coins, one line per mission played and one per mode:
//   campaign mode=0 level=4 outcome=complete coins=3150 earned=4650 gun=2 tries=1 warning=yes
//   campaign bought mode=0 level=4 kind=sniper gun=2 price=1500
//   campaign mode=0 completed=30 failed=0 coins=51234 retries=2 sim_minutes=61.5 rewarded_ads=0
// coins is the balance after the result screen paid, earned the coins paid in this mode so far,
// gun the rifle the mission was played with, tries counts the plays of the level so far;
// warning=yes when the armoury showed its upgrade warning on the way. sim_minutes is the
// simulated time of the mode, menus and loading included.
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/autoplay/autoplay_plan.h"
#include "app/autoplay/mission_result.h"

namespace autoplay {

// What the campaign reads of the running game at a moment.
struct CampaignMoment {
  double now = 0.0;     // the bot's clock, seconds
  int rewardedAds = 0;  // rewarded adverts shown since the game started
};

class CampaignRun {
 public:
  static constexpr int kMostRetries = 3;

  CampaignRun(const Plan& plan, std::vector<int> sniperPrices, std::vector<int> assaultPrices);

  // Mission `index` of the plan is being set up.
  void Begin(size_t index, const CampaignMoment& at);
  // Plays of the current level before this one (0 on the first).
  int earlierTries() const { return tries_ > 0 ? tries_ - 1 : 0; }
  // The mission's result: prints its lines, and the mode's when the mode is over.
  void Record(const MissionResult& r, bool sawWarning, const CampaignMoment& at, std::ostream& out);
  // The mission after the one recorded last, or none when the campaign is over.
  std::optional<size_t> Next() const { return next_; }
  // The run ends: a mode still open prints its line with what it reached.
  void Close(const CampaignMoment& at, std::ostream& out);
  // Every mode was played to its last level.
  bool allCompleted() const { return modesCompleted_ == modeCount_ && modesOpen_ == 0; }

 private:
  void EndMode(const CampaignMoment& at, std::ostream& out);
  void ReportPurchases(const Mission& m, std::ostream& out);
  const std::vector<int>& Prices(bool assault) const { return assault ? assaultPrices_ : sniperPrices_; }

  const Plan& plan_;
  std::vector<int> sniperPrices_, assaultPrices_;
  size_t index_ = 0;
  std::optional<size_t> next_;
  int tries_ = 0;
  int modeCount_ = 0;
  int modesCompleted_ = 0;
  int modesOpen_ = 0;
  // The mode under way.
  int mode_ = -1;
  int completed_ = 0, failed_ = 0, retries_ = 0, earned_ = 0;
  double modeStart_ = 0.0;
  int modeStartAds_ = 0;
  int lastCoins_ = 0;
  std::string ownedSnipers_, ownedAssaults_;
};

}  // namespace autoplay
