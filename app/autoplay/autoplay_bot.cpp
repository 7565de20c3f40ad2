/*
 * Runs a plan of missions as a state machine stepped once per frame: prepare the profile, work
 * through the front end, play, return to the menu, and repeat until no mission is next. The stage
 * decides whether the front-end player or the mission player gets the frame, and both share one
 * context holding the clock, the hands and the time of last progress. The current index picks the
 * mission everywhere, so it must be moved on before the next one is prepared. A campaign, when
 * present, chooses the next index itself and may not simply go up by one.
 */
#include "app/autoplay/autoplay_bot.h"

#include "app/autoplay/process_memory.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/local_ad_service.h"
#include "engine/store/profile_store.h"
#include "game/frontend/mission_scene_table.h"
#include "game/profile/static_variables.h"

namespace autoplay {
namespace {

using game::StaticVariables;

constexpr int kLoadingShotFrames = 4;  // into the mission scene's load, for the picture
constexpr size_t kMemoryEvery = 100;   // a soak reports the memory after mission 1, every 100th and the last

// Unsigned arithmetic, so a large seed wraps harmlessly. The fields sit at different decimal
// places: with seed 0, mode 1, level 3, count 2 and difficulty 0 the result is 1000 + 3 + 200000 =
// 201003.
uint64_t MissionSeed(uint64_t seed, const Mission& m) {
  return seed * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(m.mode) * 1000u + static_cast<uint64_t>(m.level) +
         static_cast<uint64_t>(m.count) * 100000u + static_cast<uint64_t>(m.difficulty) * 10000000u;
}

}  // namespace

// The options are moved into their member first, and the context is then built from that member,
// so options_ must stay declared before ctx_, and ctx_ before the two players that take it.
AutoplayBot::AutoplayBot(sc::World& world, BotOptions options, std::ostream& out)
    : options_(std::move(options)),
      ctx_(world, out, options_.settings),
      frontEnd_(ctx_),
      missionPlayer_(ctx_) {
  ctx_.moments.Want(options_.moment);
  // With no missions there is nothing for the index to point at, so the bot starts out finished
  // and Tick does nothing.
  if (options_.plan.missions.empty()) stage_ = Stage::Done;
  if (!options_.plan.campaignModes.empty()) {
    campaign_.emplace(options_.plan, options_.sniperPrices, options_.assaultPrices);
    ctx_.settings.buyBestAffordable = true;
  }
}

// With no earlier tries the added term is zero, so a campaign's first go at a mission gets the
// same seed as a plain run of it.
uint64_t AutoplayBot::Seed() const {
  const uint64_t replay = campaign_ ? static_cast<uint64_t>(campaign_->earlierTries()) : 0u;
  return MissionSeed(options_.seed + replay * 0x2545F4914F6CDD1Dull, mission());
}

std::optional<size_t> AutoplayBot::NextIndex() const {
  if (campaign_) return campaign_->Next();
  if (index_ + 1 < options_.plan.missions.size()) return index_ + 1;
  return std::nullopt;
}

CampaignMoment AutoplayBot::CampaignNow() const {
  const sc::LocalAdService* ads = ctx_.world.FindService<sc::LocalAdService>();
  return {ctx_.now, ads ? ads->ShownCount(sc::AdFormat::Rewarded) : 0};
}

int AutoplayBot::exitCode() const {
  if (campaign_) return campaign_->allCompleted() ? 0 : 1;
  // A plan that ended early has fewer results than missions and so counts as failed.
  if (results_.size() < options_.plan.missions.size()) return 1;
  for (const MissionResult& r : results_)
    if (!r.complete) return 1;
  return 0;
}

void AutoplayBot::PrepareProfile(const Mission& m) {
  if (options_.plan.sweep) sc::ProfileStore::Open(std::string(sc::ProfileStore::kMemoryPath));
  if (options_.coins)
    StaticVariables::mi_TotalCoins = *options_.coins;
  else if (options_.plan.sweep || options_.ownProfile)
    StaticVariables::mi_TotalCoins = SweepCoins(m, m.assault() ? options_.assaultPrices : options_.sniperPrices);
  // The unlocked level is only ever raised; a profile already further on keeps its progress.
  if (!m.freeHunt() && StaticVariables::UnlockedLevelsKey(m.huntMode()).get() < m.level) {
    StaticVariables::UnlockedLevelsKey(m.huntMode()) = m.level;
    StaticVariables::UnlockedLevelsOriginalKey(m.huntMode()) = m.level;
    ctx_.out << "autoplay: " << ModeName(m.mode) << " level " << m.level << " was locked; unlocked it in the profile"
             << std::endl;
  }
}

void AutoplayBot::Prepare() {
  const Mission& m = mission();
  if (campaign_) {
    // The campaign plays on as a player does: no coins are given and no level is unlocked.
    campaign_->Begin(index_, CampaignNow());
  } else {
    PrepareProfile(m);
  }
  reported_ = false;
  missionSeeded_ = false;
  frontEnd_.Start(m);
  ctx_.lastProgress = ctx_.now;
}

void AutoplayBot::Report(const MissionResult& r) {
  results_.push_back(r);
  reported_ = true;
  ctx_.out << ResultLine(r) << std::endl;
  if (campaign_) campaign_->Record(r, frontEnd_.sawUpgradeWarning(), CampaignNow(), ctx_.out);
  const size_t done = results_.size(), total = options_.plan.missions.size();
  if (options_.plan.soak && (done == 1 || done % kMemoryEvery == 0 || done == total)) {
    const ProcessMemory m = ReadProcessMemory();
    ctx_.out << "autoplay: memory after mission " << done << " of " << total << ": resident " << m.residentKb
             << " kB, peak " << m.peakKb << " kB" << std::endl;
  }
}

void AutoplayBot::Finish() {
  stage_ = Stage::Done;
  ctx_.hands.ReleaseAll();
  if (campaign_) campaign_->Close(CampaignNow(), ctx_.out);
  if (!options_.plan.sweep) return;
  int complete = 0;
  for (const MissionResult& r : results_) complete += r.complete ? 1 : 0;
  // Missions never reached count as failed too: of 10 planned, 6 complete and 2 reported
  // incomplete gives 4 failed.
  const size_t failed = options_.plan.missions.size() - static_cast<size_t>(complete);
  ctx_.out << "autoplay: " << complete << " complete, " << failed << " failed" << std::endl;
}

std::string AutoplayBot::Doing() const {
  return stage_ == Stage::Mission ? missionPlayer_.doing() : frontEnd_.doing();
}

void AutoplayBot::GiveUp(const std::string& reason) {
  if (options_.settings.trace)
    for (const char* name : {"Btn_Pause", "Btn_Resume", "Btn_Menu", "Btn_Play", "Btn_Begin"})
      if (sc::RectTransform* w = ctx_.widgets.Any(name)) {
        sc::GameObject* hit = ctx_.world.Service<sc::UiSystem>().Raycast(w->screenCentre());
        sc::Log::Debug("autoplay: {} is {}, a touch on it reaches '{}'", name,
                      w->gameObject().activeInHierarchy() ? "on" : "off", hit ? hit->name() : "nothing");
      }
  if (reason.empty())
    ctx_.out << "autoplay: stuck " << Doing() << " in scene '" << ctx_.world.activeScene().name() << "'" << std::endl;
  else
    ctx_.out << "autoplay: giving up " << Doing() << ": " << reason << std::endl;
  // The mission under way still gets a result, with only its coins filled in. One already
  // reported, as when stuck on the way back to the menu, is not recorded twice.
  if (!reported_) {
    MissionResult r;
    r.mission = mission();
    r.coins = StaticVariables::mi_TotalCoins;
    Report(r);
  }
  Finish();
}

void AutoplayBot::Tick() {
  if (stage_ == Stage::Done) return;
  // Unscaled time, so the stuck timer keeps running while the game's time scale is zero.
  ctx_.now += sc::Time::unscaledDeltaTime;
  ctx_.widgets.NewFrame();
  const std::string& scene = ctx_.world.activeScene().name();
  if (scene != lastScene_) {
    lastScene_ = scene;
    ctx_.lastProgress = ctx_.now;
    ctx_.dwell.Reset();
  }
  if (options_.settings.trace) {
    const std::string doing = Doing();
    if (doing != lastDoing_) {
      sc::Log::Debug("autoplay: {:.2f} s in '{}': {}", ctx_.now, scene, doing);
      lastDoing_ = doing;
    }
  }
  // A hunt may go on for long without anything counted as progress, so the stuck limit is not
  // applied during it.
  const bool playing = stage_ == Stage::Mission && missionPlayer_.hunting();
  if (!playing && ctx_.now - ctx_.lastProgress > ctx_.settings.stuckSeconds) return GiveUp();

  switch (stage_) {
    case Stage::Prepare:
      Prepare();
      stage_ = Stage::FrontEnd;
      return;
    case Stage::FrontEnd:
      if (scene == game::MissionSceneFor(mission().huntMode(), mission().level)) {
        missionPlayer_.Start(mission(), Seed());
        stage_ = Stage::Mission;
        return;
      }
      if (scene == game::scenes::kLoading) {
        // Loading lasts many frames; seeding on each of them would start the random stream over
        // every time.
        if (!missionSeeded_) {
          sc::Random::Seed(Seed());
          missionSeeded_ = true;
        }
        // The picture: a few frames into the load, with the bar on its way.
        loadingFrames_ = ctx_.world.scenes().loading() ? loadingFrames_ + 1 : 0;
        if (loadingFrames_ >= kLoadingShotFrames) ctx_.moments.Announce(Moment::Loading);
        return;
      }
      frontEnd_.Tick();
      if (!frontEnd_.cannotGoOn().empty()) GiveUp(frontEnd_.cannotGoOn());
      return;
    case Stage::Mission:
      missionPlayer_.Tick();
      // The result is looked at every frame until the mission is left, so the flag lets it through
      // once.
      if (missionPlayer_.result() && !reported_) Report(*missionPlayer_.result());
      if (missionPlayer_.left()) {
        stage_ = Stage::Returning;
        preparedNext_ = false;
      }
      return;
    case Stage::Returning: {
      // The next mission's profile is set up while the loading screen stands between the
      // result screen and the menu, so the menu opens on it.
      const std::optional<size_t> next = NextIndex();
      const bool more = next.has_value();
      if (more && !preparedNext_ && scene == game::scenes::kLoading) {
        index_ = *next;
        preparedNext_ = true;
        Prepare();
        return;
      }
      if (scene != game::scenes::kMenu || !frontEnd_.MenuShown()) return;
      // Reached unprepared when no frame of the loading screen was seen on the way back; the
      // preparation is then done here.
      if (!preparedNext_ && more) {
        index_ = *next;
        preparedNext_ = true;
        Prepare();
      }
      // Tests the flag and not whether more missions follow: preparing has already moved the index
      // on. In a plain plan of two, once the second is prepared nothing comes after it, yet it
      // still has to be played.
      if (preparedNext_)
        stage_ = Stage::FrontEnd;
      else
        Finish();
      return;
    }
    case Stage::Done: return;
  }
}

}  // namespace autoplay
