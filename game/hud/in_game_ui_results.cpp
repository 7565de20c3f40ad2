// The result screens of InGameUIHandler: mission complete (payment, unlock, count-up, rate
// prompt, the way back to the menu) and mission failed (the consolation reward).
#include <string>

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/tween/tween.h"
#include "engine/store/profile_store.h"
#include "game/flow/sound_manager.h"
#include "game/hud/in_game_ui_handler.h"
#include "game/hud/page_anim_handler.h"
#include "game/mission/free_world_handler.h"
#include "game/mission/game_manager.h"
#include "game/mission/level_info.h"
#include "game/profile/static_variables.h"
#include "game/services/ad_manager.h"
#include "game/services/rate_pop_handler.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/raycastfire_assault.h"

namespace game {

namespace {

using SV = StaticVariables;

void Write(const sc::Ref<sc::Text>& label, int value) {
  if (label) label->text = std::to_string(value);
}

// A count-up from `from` to `to` on the label's object, calling `method` with each value; the
// tween carries the method's name.
void CountUp(InGameUIHandler& hud, const sc::Ref<sc::Text>& label, int from, int to, float seconds,
             const char* method) {
  // Without a label there is no object to carry the tween, so `method` is not called and the
  // counter behind it keeps its value.
  if (!label) return;
  sc::Tween::ValueTo(&label->gameObject(), static_cast<float>(from), static_cast<float>(to),
                     {.time = seconds, .onUpdate = method, .onUpdateTarget = &hud, .name = method});
}

// The four special-shot counters and the body hits of either gun's shot resolution.
template <class Shots>
void CopyCounters(const Shots& shots, int& head, int& brain, int& lung, int& heart, int& body) {
  // The two gun classes are read through a template, so any type with these five fields fits; a
  // field renamed in one of them must be renamed in the other too.
  head = shots.mi_HeadShots;
  brain = shots.mi_BrainShots;
  lung = shots.mi_LungShots;
  heart = shots.mi_HeartShots;
  body = shots.mi_BodyShots;
}

constexpr float kTotalCountSeconds = 1.2f;

// The balance can grow while the screen is up (a rewarded video pays straight into the profile):
// each time it does, the shown total counts on from where it stands to the new balance.
sc::Routine FollowBalance(InGameUIHandler& hud, sc::Ref<sc::Text> label) {
  // Show_LCProperties starts this routine after paying the mission's coins, so that payment is
  // already in the starting value and only later changes wake the loop.
  int target = SV::mi_TotalCoins;
  for (;;) {
    co_await sc::WaitUntil([&target] { return SV::mi_TotalCoins != target; });
    target = SV::mi_TotalCoins;
    if (!label) co_return;
    // Two count-ups on one label would overwrite each other, so the running one is stopped by its
    // name first. totalRewards() then holds the last value shown: stopped at 800 on the way to
    // 1000, with the balance now 1500, the label counts from 800 to 1500.
    sc::Tween::Stop(&label->gameObject(), "IncTotalScore");
    CountUp(hud, label, hud.totalRewards(), target, kTotalCountSeconds, "IncTotalScore");
  }
}

// The level's kills, or in the free hunt the hunt's.
int LevelKills() {
  if (SV::_iSelectedMode == HuntMode::FreeWorld) {
    // The free hunt keeps its own kill count; with no handler in the scene the screen shows 0.
    const FreeWorldHandler* hunt = FreeWorldHandler::_instance.get();
    return hunt ? hunt->KilledCount() : 0;
  }
  const GameManager* manager = GameManager::_instance.get();
  const LevelInfo* level = manager ? manager->scr_LevelInfo.get() : nullptr;
  return level ? level->killedCount() : 0;
}

}  // namespace

int InGameUIHandler::LevelReward(int level, int headShots, int brainShots, int heartShots, int lungShots) {
  // Level 3 with two head shots, one brain shot, one heart shot and no lung shot pays (3 + 1 + 0)
  // * 150 + 2 * 500 + 1 * 300 = 1900 coins.
  return (level + heartShots + lungShots) * kCoinsPerLevel + headShots * kCoinsPerHeadShot +
         brainShots * kCoinsPerBrainShot;
}

void InGameUIHandler::Show_LC() {
  if (AdManager* ads = AdManager::Instance()) ads->Callminiad();
  for (const sc::Ref<PageAnimHandler>* page : {&mg_Objective, &mg_PlayArea, &mg_LF})
    if (*page) (*page)->Call_TweenOut();
  if (mg_LC) mg_LC->Call_TweenIn();
  // Show_LCProperties unlocks the next level and pays the reward, so each call of Show_LC leads to
  // one payment. The rate prompt follows later, at 1 s, when the counters are already on screen.
  Invoke("Show_LCProperties", 0.15f);
  if (Sound_Manager* sm = Sound_Manager::_instance.get()) {
    sm->Stop_AllSounds();
    if (sm->Sound_Levelcomplete) sm->Sound_Levelcomplete->Play();
  }
  Invoke("callratepopup", 1.0f);
}

void InGameUIHandler::CopyShotCounters() {
  const GunKind gunType = SV::mi_Guntype;
  // If the component of the gun in use is missing, the counters keep their former values, which
  // are 0 at the start.
  if (gunType == GunKind::Sniper) {
    if (const raycastfire* shots = raycastfire::_instance.get())
      CopyCounters(*shots, _iHeadshots, _iBrainshots, _iLungshots, _iHeartShots, _iBodyShots);
  } else if (gunType == GunKind::Assault) {
    if (const RayCastFire_Assault* shots = RayCastFire_Assault::myScript.get())
      CopyCounters(*shots, _iHeadshots, _iBrainshots, _iLungshots, _iHeartShots, _iBodyShots);
  }
}

void InGameUIHandler::Show_LCProperties() {
  // The counters have to be copied before the reward is worked out from them.
  CopyShotCounters();
  const HuntMode mode = SV::_iSelectedMode;
  if (IsCampaignMode(mode)) {
    SV::UnlockNextLevel();
    _iLevelRewards = LevelReward(SV::CurrentLevelKey(mode).get(), _iHeadshots, _iBrainshots, _iHeartShots,
                                 _iLungshots);
  }
  // Outside the campaign modes no reward is computed, so _iLevelRewards is still whatever it was,
  // 0 by default, and that is what gets added.
  SV::AddCoins(_iLevelRewards);
  _iTotalRewards = SV::mi_TotalCoins;

  // Each callback writes the running value back into its counter, so headShots() and its siblings
  // start again from 0 and are short of the true number until the count-up ends. Anything that
  // needs the real counts, such as the reward above, must read them before these lines.
  CountUp(*this, Text_Headshots, 0, _iHeadshots, 0.1f, "SetHeadshot");
  CountUp(*this, Text_Brainshots, 0, _iBrainshots, 0.1f, "SetBrainshot");
  CountUp(*this, Text_Lungshots, 0, _iLungshots, 0.1f, "SetLungshot");
  CountUp(*this, Text_HeartShots, 0, _iHeartShots, 0.1f, "SetHeartshot");
  Write(Text_BodyShots, _iBodyShots);
  Write(Text_Kills, LevelKills());
  Update_RewardsText();
  StartCoroutine(FollowBalance(*this, Text_TotalRewards));
}

void InGameUIHandler::Update_RewardsText() {
  CountUp(*this, Text_LevelRewards, 0, _iLevelRewards, 1.0f, "IncScore");
  // The target is read from the profile because _iTotalRewards follows the running count-up and
  // may lag behind the balance.
  CountUp(*this, Text_TotalRewards, 0, SV::mi_TotalCoins, kTotalCountSeconds, "IncTotalScore");
}

void InGameUIHandler::Show_LFProperties() {
  // The amount is fixed: no shot counters, unlock or count-up are involved.
  _iLevelRewards = kFailedCoins;
  Write(Text_LFRewards, kFailedCoins);
  SV::AddCoins(kFailedCoins);
}

// Tween callback for CountUp, like the five setters after it: it keeps the field equal to the
// number on the label.
void InGameUIHandler::SetHeadshot(int _val) {
  _iHeadshots = _val;
  Write(Text_Headshots, _val);
}
void InGameUIHandler::SetBrainshot(int _val) {
  _iBrainshots = _val;
  Write(Text_Brainshots, _val);
}
void InGameUIHandler::SetLungshot(int _val) {
  _iLungshots = _val;
  Write(Text_Lungshots, _val);
}
void InGameUIHandler::SetHeartshot(int _val) {
  _iHeartShots = _val;
  Write(Text_HeartShots, _val);
}
void InGameUIHandler::IncScore(int _val) {
  _iLevelRewards = _val;
  Write(Text_LevelRewards, _val);
}
void InGameUIHandler::IncTotalScore(int _val) {
  _iTotalRewards = _val;
  Write(Text_TotalRewards, _val);
}

void InGameUIHandler::Call_DbleRewardSuccess(int rewardCoins) {
  sc::Log::Debug("---- Success Dble Reward");
  // Hidden so that the button cannot be pressed again for the same mission.
  if (mg_BtnDbleReward) mg_BtnDbleReward->SetActive(false);
  _iLevelRewards += rewardCoins;
  // This also changes mi_TotalCoins, which wakes FollowBalance if it is running; it then takes
  // over the total's count-up.
  SV::AddCoins(rewardCoins);
  Update_RewardsText();
}

void InGameUIHandler::callratepopup() {
  const int dinoLevel = SV::mi_CurrentLevel;
  // A missing key reads as "false", so a player without a stored answer counts as not having
  // rated.
  const std::string rated = sc::ProfileStore::Instance().GetString(SV::kIsRatedKey, "false");
  sc::Log::Debug("{}Level Number{}", dinoLevel, sc::PrintableForLog(rated));
  AdManager* ads = AdManager::Instance();
  // The level to ask at comes from the ad manager, so without one there is no prompt. Any stored
  // value other than "false" suppresses it as well.
  if (!ads || dinoLevel != ads->Ratelvlnum || rated != "false") return;
  if (ads->Ratepopup) ads->Ratepopup->SetActive(true);
  if (RatePopHandler* prompt = RatePopHandler::instance.get()) prompt->Open();
}

void InGameUIHandler::OnLCNext() {
  if (AdManager* ads = AdManager::Instance()) ads->ShowInterstitial();
  sc::Log::Debug("---- LOAD MENU SCENE");
  const HuntMode mode = SV::_iSelectedMode;
  bool levelList = false;
  if (IsCampaignMode(mode)) {
    const int level = SV::CurrentLevelKey(mode).get();
    // Level 5 leaves a remainder of 1 and returns to the level list; level 8 leaves 0 and returns
    // to mode selection, as does every fourth level. Outside the campaign modes levelList stays
    // false, which also means mode selection.
    levelList = level % 4 != 0;
    if (levelList)
      sc::Log::Debug("----Show_LevelSel");
    else
      sc::Log::Debug("----Show_ModeSel");
  }
  // Exactly one of the two flags ends up true. They are static, so they outlast this scene, and
  // both must be set before LoadMenu leaves it.
  SV::mb_ShowLevelsel = levelList;
  SV::mb_ShowModeSel = !levelList;
  LoadMenu();
}

}  // namespace game
