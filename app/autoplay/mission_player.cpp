/*
 * Plays one mission from its first screen to the tap that leaves it, as a state machine advanced
 * by Tick. Start picks the opening phase, and a successful tap in Begin stamps the clocks and
 * moves on to play. Play hands each frame to one of two hunters until the game reports an end or
 * time runs out. The ending and aborting phases then store the result once, before leaving, and
 * after that Tick does nothing until the next Start.
 */
#include "app/autoplay/mission_player.h"

#include <array>

#include "app/autoplay/bot_context.h"
#include "app/autoplay/front_end_player.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "game/hud/in_game_ui_handler.h"
#include "game/mission/free_world_handler.h"
#include "game/mission/free_world_ui_handler.h"
#include "game/mission/game_manager.h"
#include "game/mission/level_info.h"
#include "game/profile/static_variables.h"
#include "game/weapons/bullet_control.h"
#include "game/weapons/generic_shooter.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/raycastfire_assault.h"

namespace autoplay {
namespace {

using State = game::GameManager::e_GameState;

constexpr double kCompleteScreenSeconds = 2.5;  // the complete screen counts its figures up
constexpr double kFailedScreenSeconds = 1.5;    // the failed screen pays half a second in
constexpr float kBulletShotDistance = 30.0f;  // metres short of its mark: the picture shows the target
constexpr double kBulletShotLimit = 3.0;      // or this long into the flight

// The free hunt's difficulty buttons, difficulty 0 first.
constexpr std::array<const char*, 3> kDifficultyButtons = {"Btn_Easy", "Btn_Medium", "Btn_Hard"};

// False when there is no bullet object or it has no control; the caller then falls back on the
// flight's time limit.
bool BulletNearItsMark(const game::genericShooter& rifle) {
  const sc::GameObject* bullet = rifle.obj_BullettoFollow.get();
  const game::BulletControl* control = bullet ? bullet->GetComponent<game::BulletControl>() : nullptr;
  return control && sc::math::Distance(bullet->transform().position(), control->_posToMove) < kBulletShotDistance;
}

}  // namespace

void MissionPlayer::Start(const Mission& mission, uint64_t seed) {
  mission_ = mission;
  phase_ = mission.freeHunt() ? Phase::SetUp : Phase::Objective;
  result_.reset();
  // Negative means no bullet flight is being timed.
  bulletSince_ = -1.0;
  marksman_.Reset();
  gunner_.Reset(seed);
}

void MissionPlayer::ReleaseHunter() {
  if (mission_.assault())
    gunner_.Release();
  else
    marksman_.Release();
}

std::string MissionPlayer::doing() const {
  switch (phase_) {
    case Phase::Objective: return "on the objective screen";
    case Phase::SetUp: return "on the free hunt's set-up screen";
    case Phase::Playing: return "hunting: " + (mission_.assault() ? gunner_.doing() : marksman_.doing());
    case Phase::Ending: return "on the result screen";
    case Phase::Aborting: return "leaving a mission that ran out of time";
    case Phase::Left: return "leaving the mission";
  }
  return "";
}

// Reads the live mission objects, so it has to run before the tap that leaves the mission. A
// handler that is gone is skipped and its figures stay as they were in the fresh result. endedAt_
// must already be set, which Play does on both of its ways out.
void MissionPlayer::Record(bool complete) {
  MissionResult r;
  r.mission = mission_;
  r.complete = complete;
  r.coins = game::StaticVariables::mi_TotalCoins;
  if (mission_.freeHunt()) {
    if (const game::FreeWorldHandler* hunt = game::FreeWorldHandler::_instance.get()) r.kills = hunt->KilledCount();
  } else if (game::GameManager* gm = game::GameManager::_instance.get(); gm && gm->scr_LevelInfo) {
    r.kills = gm->scr_LevelInfo->killedCount();
  }
  // Generic because the two shooters are different types that share the same counter names.
  auto count = [&r](const auto& ray) {
    r.head = ray.mi_HeadShots;
    r.brain = ray.mi_BrainShots;
    r.heart = ray.mi_HeartShots;
    r.lung = ray.mi_LungShots;
  };
  if (mission_.assault()) {
    if (const game::RayCastFire_Assault* ray = game::RayCastFire_Assault::myScript.get()) count(*ray);
  } else if (const game::raycastfire* ray = game::raycastfire::_instance.get()) {
    count(*ray);
  }
  r.simSeconds = endedAt_ - begunAt_;
  result_ = r;
}

void MissionPlayer::Tick() {
  switch (phase_) {
    case Phase::Objective:
      if (DismissPopups(ctx_)) return;
      if (!ctx_.widgets.CanTap("Btn_Begin") || !ctx_.dwell.Ready("Btn_Begin", ctx_.now, ctx_.settings.dwellSeconds))
        return;
      // A true return holds the tap back for this frame; the phase is unchanged, so the next Tick
      // comes through here again.
      if (ctx_.moments.Announce(Moment::Objective)) return;
      return Begin("Btn_Begin");
    case Phase::SetUp: return SetUpFreeHunt();
    case Phase::Playing: return Play();
    case Phase::Ending: return End();
    case Phase::Aborting: return Abort();
    case Phase::Left: return;
  }
}

void MissionPlayer::Begin(const char* button) {
  // Until the tap goes through nothing changes, so the clocks never include time spent waiting for
  // the button.
  if (!ctx_.TapWhenSteady(button)) return;
  begunAt_ = sc::Time::timeAsDouble;
  begunReal_ = ctx_.now;
  phase_ = Phase::Playing;
}

void MissionPlayer::SetUpFreeHunt() {
  if (DismissPopups(ctx_)) return;
  const game::FreeWorldUIHandler* screen = game::FreeWorldUIHandler::_instance.get();
  if (!screen || !ctx_.widgets.CanTap("Btn_Select")) return;
  // One press at a time, each once the screen shows the last one's count.
  if (screen->DinoCount() != mission_.count) {
    // Wanting 4 with 2 shown takes two presses of Btn_Next; the count is read back from the screen
    // every time, so a press that did not register is simply made again.
    ctx_.TapWhenSteady(screen->DinoCount() < mission_.count ? "Btn_Next" : "Btn_Prev");
    return;
  }
  if (game::StaticVariables::_iDifficultType.get() != mission_.difficulty) {
    // The difficulty indexes the table unchecked, so it must be 0, 1 or 2.
    ctx_.TapWhenSteady(kDifficultyButtons[static_cast<size_t>(mission_.difficulty)]);
    return;
  }
  if (!ctx_.dwell.Ready("Btn_Select", ctx_.now, ctx_.settings.dwellSeconds)) return;
  if (ctx_.moments.Announce(Moment::Objective)) return;
  Begin("Btn_Select");
}

void MissionPlayer::Play() {
  game::GameManager* gm = game::GameManager::_instance.get();
  if (!gm) return;
  // Tested before the time limit, so a mission that finishes on the very frame it would time out
  // still counts as finished.
  if (gm->m_GameState == State::LC || gm->m_GameState == State::LF) {
    ReleaseHunter();
    ctx_.hands.ReleaseAll();
    endedAt_ = sc::Time::timeAsDouble;
    phase_ = Phase::Ending;
    ctx_.lastProgress = ctx_.now;
    return;
  }
  // Two clocks guard the mission. With limits of 600 and 60 seconds it is given up after 600 of
  // game time, or after 660 on the bot's clock, which still ends it when game time is slowed or
  // stopped.
  if (sc::Time::timeAsDouble - begunAt_ > ctx_.settings.missionSeconds ||
      ctx_.now - begunReal_ > ctx_.settings.missionSeconds + ctx_.settings.stuckSeconds) {
    ReleaseHunter();
    ctx_.hands.ReleaseAll();
    endedAt_ = sc::Time::timeAsDouble;
    phase_ = Phase::Aborting;
    ctx_.lastProgress = ctx_.now;
    return;
  }
  if (DismissPopups(ctx_)) {
    // The hunter gets no Tick while a popup is handled, so it could not lift a held fire button or
    // drag by itself.
    ReleaseHunter();
    return;
  }
  if (mission_.assault()) {
    if (gm->m_GameState != State::GamePlay || sc::Time::timeScale == 0.0f) return gunner_.Release();
    return gunner_.Tick(sc::Time::deltaTime);
  }
  const game::genericShooter* rifle = game::genericShooter::myScript.get();
  if (rifle && rifle->isBulletMoving) {
    marksman_.Release();
    // Set only on the first frame of a flight. If that is 12.0, the bullet moment is announced
    // from 15.0 on even when the bullet is still far from its mark.
    if (bulletSince_ < 0.0) bulletSince_ = ctx_.now;
    if (BulletNearItsMark(*rifle) || ctx_.now - bulletSince_ >= kBulletShotLimit) ctx_.moments.Announce(Moment::Bullet);
    return;
  }
  // Cleared between flights so that the next bullet is timed from its own start.
  bulletSince_ = -1.0;
  if (gm->m_GameState != State::GamePlay || sc::Time::timeScale == 0.0f) {
    marksman_.Release();
    return;
  }
  marksman_.Tick(sc::Time::deltaTime);
}

void MissionPlayer::End() {
  game::GameManager* gm = game::GameManager::_instance.get();
  const bool complete = gm && gm->m_GameState == State::LC;
  const char* leave = complete ? "Btn_NextLevel" : "Btn_Menu";
  if (!ctx_.widgets.CanTap(leave)) return;
  if (!ctx_.dwell.Ready(leave, ctx_.now, complete ? kCompleteScreenSeconds : kFailedScreenSeconds)) return;
  // Several frames can pass here while the announcement holds the tap back or the tap fails; the
  // check keeps the first result.
  if (!result_) {
    Record(complete);
    const game::InGameUIHandler* hud = game::InGameUIHandler::_instance.get();
    if (ctx_.settings.trace && !complete && hud && hud->Text_LFReason)
      sc::Log::Debug("autoplay: the mission failed: {}", hud->Text_LFReason->text);
  }
  if (ctx_.moments.Announce(Moment::Result)) return;
  if (sc::RectTransform* w = ctx_.widgets.Tappable(leave); w && ctx_.hands.Tap(*w)) {
    // Keeps the wait built up on this button from counting toward the next screen's.
    ctx_.dwell.Reset();
    ctx_.lastProgress = ctx_.now;
    phase_ = Phase::Left;
  }
}

void MissionPlayer::Abort() {
  game::GameManager* gm = game::GameManager::_instance.get();
  // The mission can still end by itself before the pause menu opens. End then records the real
  // outcome, though the duration still stops at the moment the time ran out.
  if (gm && (gm->m_GameState == State::LC || gm->m_GameState == State::LF)) {
    phase_ = Phase::Ending;
    return;
  }
  // Btn_Resume can be tapped only once the pause menu is up, so it tells whether Btn_Pause still
  // has to be pressed.
  if (!ctx_.widgets.CanTap("Btn_Resume")) {
    ctx_.TapWhenSteady("Btn_Pause");
    return;
  }
  // Stored before the leaving tap, which may take several frames to go through.
  if (!result_) Record(false);
  if (ctx_.TapWhenSteady("Btn_Menu")) phase_ = Phase::Left;
}

}  // namespace autoplay
