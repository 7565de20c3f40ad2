/*
 * Keeps the score of a campaign and chooses the mission that follows each result. Begin is called
 * before a mission and Record after it; Record prints the lines and sets what Next returns, and
 * Close ends a mode left open. Coins and owned rifles are read from the shared profile and
 * compared with snapshots taken when the mode began or at the last record.
 */
#include "app/autoplay/campaign_run.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/profile/static_variables.h"

namespace autoplay {
namespace {

using game::StaticVariables;

int Price(const std::vector<int>& prices, int gun) {
  return gun >= 1 && gun <= static_cast<int>(prices.size()) ? prices[static_cast<size_t>(gun - 1)] : 0;
}

}  // namespace

// The plan is held by reference and must outlive this object; the price lists are its own.
CampaignRun::CampaignRun(const Plan& plan, std::vector<int> sniperPrices, std::vector<int> assaultPrices)
    : plan_(plan), sniperPrices_(std::move(sniperPrices)), assaultPrices_(std::move(assaultPrices)) {
  modeCount_ = static_cast<int>(plan.campaignModes.size());
}

void CampaignRun::Begin(size_t index, const CampaignMoment& at) {
  const Mission& m = plan_.missions[index];
  // The same index again means a retry. index_ starts at 0, so the mode_ test keeps the very first
  // Begin(0) from counting as one.
  tries_ = index == index_ && mode_ >= 0 ? tries_ + 1 : 1;
  index_ = index;
  // Retries and further levels of an open mode keep the totals and snapshots; only a newly opened
  // mode resets them.
  if (m.mode == mode_ && modesOpen_ > 0) return;
  mode_ = m.mode;
  ++modesOpen_;
  completed_ = failed_ = retries_ = earned_ = 0;
  modeStart_ = at.now;
  modeStartAds_ = at.rewardedAds;
  lastCoins_ = StaticVariables::mi_TotalCoins;
  ownedSnipers_ = StaticVariables::strUnlockedSnipers.get();
  ownedAssaults_ = StaticVariables::strUnlockedAssaults.get();
}

void CampaignRun::ReportPurchases(const Mission& m, std::ostream& out) {
  int spent = 0;
  for (const bool assault : {false, true}) {
    std::string& before = assault ? ownedAssaults_ : ownedSnipers_;
    const std::string now = assault ? StaticVariables::strUnlockedAssaults.get() : StaticVariables::strUnlockedSnipers.get();
    const std::vector<int>& prices = Prices(assault);
    for (int gun = 1; gun <= static_cast<int>(prices.size()); ++gun) {
      // Only rifles that became owned since the last snapshot are reported.
      if (StaticVariables::IsGunOwned(before, gun) || !StaticVariables::IsGunOwned(now, gun)) continue;
      spent += Price(prices, gun);
      out << fmt::format("campaign bought mode={} level={} kind={} gun={} price={}", m.mode, m.level,
                         assault ? "assault" : "sniper", gun, Price(prices, gun))
          << std::endl;
    }
    before = now;
  }
  // Spending is added back to the change in balance: from 2000 to 3500 coins with a rifle bought
  // for 1500, the player earned 3000.
  earned_ += StaticVariables::mi_TotalCoins - lastCoins_ + spent;
  lastCoins_ = StaticVariables::mi_TotalCoins;
}

void CampaignRun::Record(const MissionResult& r, bool sawWarning, const CampaignMoment& at, std::ostream& out) {
  const Mission& m = r.mission;
  // Must run before the result line, which prints the earned_ it updates.
  ReportPurchases(m, out);
  const game::GunKind kind = m.assault() ? game::GunKind::Assault : game::GunKind::Sniper;
  const int gun = StaticVariables::SelectedGun(kind, static_cast<int>(Prices(m.assault()).size()));
  const std::string which = m.freeHunt() ? fmt::format("count={} difficulty={}", m.count, m.difficulty)
                                         : fmt::format("level={}", m.level);
  out << fmt::format("campaign mode={} {} outcome={} coins={} earned={} gun={} tries={} warning={}", m.mode, which,
                     r.complete ? "complete" : "failed", r.coins, earned_, gun, tries_, sawWarning ? "yes" : "no")
      << std::endl;
  const bool lastOfMode = index_ + 1 >= plan_.missions.size() || plan_.missions[index_ + 1].mode != m.mode;
  if (r.complete) {
    ++completed_;
    next_ = index_ + 1 < plan_.missions.size() ? std::optional<size_t>(index_ + 1) : std::nullopt;
    if (lastOfMode) {
      ++modesCompleted_;
      EndMode(at, out);
    }
    return;
  }
  // Tries count from 1, so the first three failures lead to another play and the fourth ends the
  // mode.
  if (tries_ <= kMostRetries) {
    ++retries_;
    next_ = index_;
    return;
  }
  // The level stays locked behind this one: the mode ends here, the next one starts.
  ++failed_;
  // modesCompleted_ is not raised here, so one mode that ends this way keeps allCompleted false
  // for the whole run.
  EndMode(at, out);
  size_t after = index_ + 1;
  while (after < plan_.missions.size() && plan_.missions[after].mode == m.mode) ++after;
  next_ = after < plan_.missions.size() ? std::optional<size_t>(after) : std::nullopt;
}

void CampaignRun::EndMode(const CampaignMoment& at, std::ostream& out) {
  out << fmt::format("campaign mode={} completed={} failed={} coins={} retries={} sim_minutes={:.1f} rewarded_ads={}",
                     mode_, completed_, failed_, StaticVariables::mi_TotalCoins.get(), retries_,
                     (at.now - modeStart_) / 60.0, at.rewardedAds - modeStartAds_)
      << std::endl;
  --modesOpen_;
}

void CampaignRun::Close(const CampaignMoment& at, std::ostream& out) {
  // Does nothing when Record has already ended the mode, so its line is not printed twice.
  if (modesOpen_ > 0) EndMode(at, out);
}

}  // namespace autoplay
