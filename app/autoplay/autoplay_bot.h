#pragma once
// The autoplay bot: plays the missions of a plan through the game's own screens, a frame at a
// time. Call Tick() before every world step; it reads what the last frame left on screen and
// injects this frame's touches and pointer moves.
//
// For each mission it prepares the profile (a sweep gives each mission a fresh profile and the
// coins for the rifle the armoury recommends; --coins sets the balance; a locked level is
// unlocked and the bot says so), walks the front end to the mission, hunts, takes the result
// and returns to the menu. Each mission prints one result line; a sweep ends with a summary; a
// soak also prints the process's memory after mission 1, every 100th and the last. A campaign
// (campaign_run.h) keeps one profile throughout, plays failed levels again and shops with the
// coins it earns.
#include <cstdint>
#include <optional>
#include <ostream>
#include <vector>

#include "app/autoplay/autoplay_plan.h"
#include "app/autoplay/bot_context.h"
#include "app/autoplay/campaign_run.h"
#include "app/autoplay/front_end_player.h"
#include "app/autoplay/mission_player.h"
#include "app/autoplay/mission_result.h"
#include "app/autoplay/moment.h"

namespace sc {
class World;
}

namespace autoplay {

struct BotOptions {
  Plan plan;
  std::optional<int> coins;      // balance to set before each mission
  // The bot plays on a profile of its own (in memory): without --coins it starts with the coins
  // for the rifle the armoury recommends, as a sweep does.
  bool ownProfile = false;
  std::optional<Moment> moment;  // stop here for a screenshot
  BotSettings settings;
  std::vector<int> sniperPrices;   // gun 1 first; for a sweep's coins
  std::vector<int> assaultPrices;  // the same for the assault rifles
  // Each mission's randomness is drawn from this seed, its mode and its level, from the loading
  // screen on: a mission of a sweep plays as it does alone with the same seed.
  uint64_t seed = 0;
};

class AutoplayBot {
 public:
  AutoplayBot(sc::World& world, BotOptions options, std::ostream& out);

  void Tick();
  bool finished() const { return stage_ == Stage::Done; }
  // 0 when every mission was completed, 1 otherwise.
  int exitCode() const;
  // The screenshot moment was reached: this frame is the picture.
  bool captureNow() const { return ctx_.moments.reached(); }
  const std::vector<MissionResult>& results() const { return results_; }
  const BotOptions& options() const { return options_; }

 private:
  enum class Stage { Prepare, FrontEnd, Mission, Returning, Done };
  const Mission& mission() const { return options_.plan.missions[index_]; }
  void Prepare();
  // A sweep's fresh profile, the balance asked for, the level unlocked.
  void PrepareProfile(const Mission& m);
  // This mission's seed: a campaign's replay of a failed level draws new chances.
  uint64_t Seed() const;
  // The mission after this one, or none when the plan is done.
  std::optional<size_t> NextIndex() const;
  CampaignMoment CampaignNow() const;
  void Report(const MissionResult& r);
  void Finish();
  // Ends the plan with one line: why, when the bot knows, else what it was stuck doing.
  void GiveUp(const std::string& reason = {});
  std::string Doing() const;

  BotOptions options_;
  BotContext ctx_;
  FrontEndPlayer frontEnd_;
  MissionPlayer missionPlayer_;
  Stage stage_ = Stage::Prepare;
  size_t index_ = 0;
  bool reported_ = false;
  bool preparedNext_ = false;
  std::string lastScene_;
  std::string lastDoing_;
  int loadingFrames_ = 0;
  bool missionSeeded_ = false;
  std::vector<MissionResult> results_;
  std::optional<CampaignRun> campaign_;
};

}  // namespace autoplay
