/*
 * Turns the creatures under a level object into a kill target and moves the mission on as kills
 * are reported. Awake picks the sniper or assault path from the stored gun kind, and later calls
 * branch on that choice. A sniper level counts one list down to zero; an assault level works
 * through its waves in order, collecting a wave's creatures when that wave begins. A list must be
 * filled before the player is assigned, because assignment walks it. Completion sets a mission
 * state that also blocks a second completion.
 */
#include "game/mission/level_info.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "game/flow/sound_manager.h"
#include "game/hud/fade_in_out.h"
#include "game/hud/in_game_ui_handler.h"
#include "game/hud/page_anim_handler.h"
#include "game/mission/game_manager.h"
#include "game/profile/static_variables.h"
#include "game/weapons/assault_movement.h"

namespace game {

SC_DEFINE_METHODS(LevelInfo, sc::Component, SC_METHOD(LevelInfo, AssignPlayer), SC_METHOD(LevelInfo, Set_Target),
                  SC_METHOD(LevelInfo, Check_LevelTargets), SC_METHOD(LevelInfo, Make_AllDinoAlert),
                  SC_METHOD(LevelInfo, Call_XRayMode), SC_METHOD(LevelInfo, Call_SniperWaveBase));

namespace {

using SV = StaticVariables;
using State = GameManager::e_GameState;

// Appends without clearing, so a second pass over the same parent would list its creatures twice.
// Children without the component are skipped.
void CollectCreatures(const sc::Ref<sc::GameObject>& parent, std::vector<sc::Ref<DinoBehaviourHandler>>& out) {
  if (!parent) return;
  for (sc::Transform* child : parent->transform().children())
    if (auto* dino = child->gameObject().GetComponent<DinoBehaviourHandler>()) out.emplace_back(dino);
}

void WriteNumber(const sc::Ref<sc::Text>& label, int n) {
  if (label) label->text = fmt::format("{}", n);
}

// Gun numbers start at 1, so gun 3 reads rigs[2]. For an empty list SelectedGun still answers 1,
// and the range test then gives null instead of reading past the end.
sc::GameObject* Rig(const std::vector<sc::Ref<sc::GameObject>>& rigs, int gun) {
  const int i = gun - 1;
  return i >= 0 && i < static_cast<int>(rigs.size()) ? rigs[i].get() : nullptr;
}

}  // namespace

void LevelInfo::Awake() {
  _instance = this;
  InGameUIHandler* hud = InGameUIHandler::_instance.get();
  const GunKind gunType = SV::mi_Guntype;
  if (gunType == GunKind::Sniper) {
    m_PlayerType = e_PlayerType::Sniper;
    CollectCreatures(SniperInfo.mg_DinoObj, SniperInfo.mlist_Dinos);
    SniperInfo.mi_LevelTarget = static_cast<int>(SniperInfo.mlist_Dinos.size());
    if (hud) WriteNumber(hud->Text_TtlTargets, SniperInfo.mi_LevelTarget);
  } else if (gunType == GunKind::Assault) {
    m_PlayerType = e_PlayerType::Assault;
    // Totals the children of all waves up front, because the creature lists are filled one wave at
    // a time. Waves of 3 and 4 give 7.
    for (const Waves& w : AssaultInfo.m_Waves)
      if (w.mg_DinoObj) _itemp += w.mg_DinoObj->transform().childCount();
    if (hud) WriteNumber(hud->Text_TtlTargets, _itemp);
    Set_Target();
  }
}

void LevelInfo::Start() {
  if (!SniperInfo.mb_WaveBased) return;
  for (auto& dino : SniperInfo.mlist_Dinos)
    if (dino) dino->mb_CanMove = false;
  StartCoroutine(Call_SniperWaveBase(0.0f));
}

sc::Routine LevelInfo::Call_SniperWaveBase(float /*_delay*/) {
  // Works on a copy because dying creatures leave mlist_Dinos during the waits, which would shift
  // the indexes and skip a turn.
  const std::vector<sc::Ref<DinoBehaviourHandler>> order = SniperInfo.mlist_Dinos;
  for (size_t i = 0; i < order.size(); ++i) {
    // A creature killed before its turn stays dead.
    if (DinoBehaviourHandler* dino = order[i].get(); dino && dino->mf_HealthVal > 0.0f) {
      dino->mb_CanMove = true;
      dino->m_DinoState = DinoBehaviourHandler::e_DinoState::Run;
    }
    // The pause follows a dead creature's turn too, and is left out after the last one.
    if (i + 1 < order.size()) co_await sc::Wait(static_cast<float>(sc::Random::Range(4, 7)));
  }
}

void LevelInfo::Set_Target() {
  if (_iWavenum < 0 || _iWavenum >= static_cast<int>(AssaultInfo.m_Waves.size())) return;
  Waves& w = AssaultInfo.m_Waves[_iWavenum];
  if (w.mg_WaveObj) w.mg_WaveObj->SetActive(true);
  CollectCreatures(w.mg_DinoObj, w.mlist_Dinos);
  w.mi_TargetsinWaves = static_cast<int>(w.mlist_Dinos.size());
}

void LevelInfo::AssignPlayer() {
  GameManager* gm = GameManager::_instance.get();
  if (!gm) return;
  if (m_PlayerType == e_PlayerType::Sniper) {
    const int gun = SV::SelectedGun(GunKind::Sniper, static_cast<int>(gm->mlist_Snipers.size()));
    sc::GameObject* rig = Rig(gm->mlist_Snipers, gun);
    for (auto& dino : SniperInfo.mlist_Dinos)
      if (dino) dino->mg_Player = rig;
  } else if (m_PlayerType == e_PlayerType::Assault) {
    mb_DinosAlert = false;
    if (_iWavenum >= static_cast<int>(AssaultInfo.m_Waves.size())) return;
    const int gun = SV::SelectedGun(GunKind::Assault, static_cast<int>(gm->mlist_Assaults.size()));
    sc::GameObject* rig = Rig(gm->mlist_Assaults, gun);
    for (auto& dino : AssaultInfo.m_Waves[_iWavenum].mlist_Dinos)
      if (dino) dino->mg_Player = rig;
  }
}

void LevelInfo::Make_AllDinoAlert() {
  if (mb_DinosAlert) return;
  mb_DinosAlert = true;
  if (m_PlayerType == e_PlayerType::Sniper) {
    for (auto& dino : SniperInfo.mlist_Dinos) {
      if (!dino) continue;
      dino->Alert();
      if (SniperInfo.mb_WeakpointDino) dino->Set_Wkpt();
    }
  } else if (m_PlayerType == e_PlayerType::Assault) {
    AssaultMovement* move = AssaultMovement::_instance.get();
    if (!move || !move->mb_Reached || _iWavenum >= static_cast<int>(AssaultInfo.m_Waves.size())) return;
    for (auto& dino : AssaultInfo.m_Waves[_iWavenum].mlist_Dinos)
      if (dino) dino->Alert();
  }
}

void LevelInfo::Call_XRayMode(bool _isActive) {
  if (GameManager* gm = GameManager::_instance.get()) gm->mb_XRayOn = _isActive;
  // Awake fills this list only for the sniper gun, so on an assault level just the manager's flag
  // changes.
  for (auto& dino : SniperInfo.mlist_Dinos) {
    if (!dino) continue;
    if (_isActive)
      dino->Set_TransparancyShader();
    else
      dino->Set_NormalShader();
  }
}

void LevelInfo::ShowKill() {
  // Runs on across waves and without a HUD, since it is shown against the level total, not the
  // wave's.
  ++_iKilledCount;
  InGameUIHandler* hud = InGameUIHandler::_instance.get();
  if (!hud) return;
  WriteNumber(hud->Text_CurrentTargets, _iKilledCount);
  if (hud->mg_TargetPanel) sc::Tween::PunchScale(hud->mg_TargetPanel.get(), sc::Vector3(0.5f, 0.5f, 0.0f), 0.5f);
}

void LevelInfo::Complete(const char* logLine, bool playSound) {
  GameManager* gm = GameManager::_instance.get();
  // A mission already completed or failed keeps that outcome, so a late kill can neither open the
  // screen again nor turn a failure into a win.
  if (!gm || gm->m_GameState == State::LC || gm->m_GameState == State::LF) return;
  sc::Log::Debug("{}", logLine);
  gm->m_GameState = State::LC;
  if (InGameUIHandler* hud = InGameUIHandler::_instance.get()) StartCoroutine(hud->Show_UIObj(State::LC, 3.0f));
  if (!playSound) return;
  if (Sound_Manager* sm = Sound_Manager::_instance.get()) {
    sm->Stop_AllSounds();
    if (sm->Sound_Levelcomplete) sm->Sound_Levelcomplete->Play();
  }
}

void LevelInfo::Check_LevelTargets() {
  if (SV::_iSelectedMode == HuntMode::FreeWorld) {
    sc::Log::Debug("------- Check FreeWorld Targets");
    return;
  }
  if (m_PlayerType == e_PlayerType::Sniper) {
    SniperInfo.mi_LevelTarget -= 1;
    ShowKill();
    if (SniperInfo.mi_LevelTarget > 0) return;
    Complete("----  Sniper Level Tareget Done :::: LC", true);
  } else if (m_PlayerType == e_PlayerType::Assault) {
    if (_iWavenum >= static_cast<int>(AssaultInfo.m_Waves.size())) return;
    Waves& w = AssaultInfo.m_Waves[_iWavenum];
    // Ignores kills beyond the wave's count. Without this the count would drop below zero, pass
    // the test below and end the wave again.
    if (w.mi_TargetsinWaves <= 0) return;
    w.mi_TargetsinWaves -= 1;
    ShowKill();
    if (w.mi_TargetsinWaves > 0) return;
    // With waves of 3 and 4, the third kill empties wave 0, and 0 + 1 is not 2, so the next wave
    // starts; the seventh kill finds 1 + 1 equal to 2 and completes the level.
    if (_iWavenum + 1 == static_cast<int>(AssaultInfo.m_Waves.size()))
      Complete("----  Assault Level Tareget Done :::: LC", false);
    else
      AdvanceWave();
  }
}

void LevelInfo::AdvanceWave() {
  InGameUIHandler* hud = InGameUIHandler::_instance.get();
  AssaultMovement* move = AssaultMovement::_instance.get();
  if (FadeInOut* fade = FadeInOut::_instance.get()) StartCoroutine(fade->Call_Fade(0.1f));
  if (hud && hud->mg_PlayArea) hud->mg_PlayArea->Invoke("Call_TweenOut", 0.2f);
  if (move) move->mb_Reached = false;
  // The order matters: the new index selects the wave, Set_Target fills its list, and AssignPlayer
  // then gives those creatures their player and clears the alert flag. The caller has checked that
  // a later wave exists, so the index stays in range.
  _iWavenum += 1;
  Set_Target();
  AssignPlayer();
  sc::Log::Debug("---- Activate Next Wave :::: {}", _iWavenum);
  if (move) {
    move->mt_MovetoPos = AssaultInfo.m_Waves[_iWavenum].mt_PlayerPos;
    move->Invoke("MovetoNextWavePos", 2.0f);
  }
}

}  // namespace game
