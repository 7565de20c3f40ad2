/*
 * Runs a free hunt from its start to its completion. Set_FreeWorld takes the creature count from
 * the profile and schedules InstantiateDino, which switches on a batch of spawners and gives their
 * creatures the selected assault rig. Check_Targets has to be called once per kill: it schedules
 * the second batch and finally sets the completed state. _val holds the index where the next batch
 * starts, and _iKilledCount is compared with _iDinos to find the end.
 */
#include "game/mission/free_world_handler.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "game/creatures/create_dino.h"
#include "game/creatures/dino_behaviour_handler.h"
#include "game/hud/fade_in_out.h"
#include "game/hud/in_game_ui_handler.h"
#include "game/mission/game_manager.h"
#include "game/profile/static_variables.h"

namespace game {

SC_DEFINE_METHODS(FreeWorldHandler, sc::Component, SC_METHOD(FreeWorldHandler, Set_FreeWorld),
                  SC_METHOD(FreeWorldHandler, InstantiateDino), SC_METHOD(FreeWorldHandler, Check_Targets),
                  SC_METHOD(FreeWorldHandler, Make_Alert));

namespace {

using SV = StaticVariables;
using State = GameState;

void WriteNumber(const sc::Ref<sc::Text>& label, int n) {
  if (label) label->text = fmt::format("{}", n);
}

// The selected assault rig of the mission controller, or null without one.
sc::GameObject* SelectedAssaultRig() {
  GameManager* gm = GameManager::_instance.get();
  if (!gm || gm->mlist_Assaults.empty()) return nullptr;
  // Gun numbers count from 1, so gun 1 is entry 0. The empty list is turned away first because it
  // has no entry to pick.
  const int gun = SV::SelectedGun(GunKind::Assault, static_cast<int>(gm->mlist_Assaults.size()));
  return gm->mlist_Assaults[gun - 1].get();
}

}  // namespace

void FreeWorldHandler::Awake() {
  if (!_instance) _instance = this;  // a second hunt leaves the live one published
}

void FreeWorldHandler::Set_FreeWorld() {
  if (_camera) _camera->SetActive(false);
  // The set-up screen keeps the count in 1..20; a damaged profile is held to the same range.
  _iDinos = std::clamp(SV::_iFreeWorldDinoCount.get(), 1, kMaxDinos);
  if (FadeInOut* fade = FadeInOut::_instance.get()) StartCoroutine(fade->Call_Fade(0.01f));
  if (GameManager* gm = GameManager::_instance.get()) gm->m_GameState = State::GamePlay;
  if (InGameUIHandler* hud = InGameUIHandler::_instance.get()) {
    StartCoroutine(hud->Show_UIObj(State::GamePlay, 0.001f));
    WriteNumber(hud->Text_TtlTargets, _iDinos);
  }
  Invoke("InstantiateDino", kFirstBatchDelay);
}

void FreeWorldHandler::InstantiateDino() {
  int first = 0;
  int count = _iDinos;
  // A hunt of 6 takes spawners 0 to 5 at once. A hunt of 14 takes 0 to 9 first, then 10 to 19 once
  // _val is 10.
  if (_iDinos >= kBatchSize) {
    sc::Log::Debug("------- Ins > 10");
    first = _val;
    count = kBatchSize;
  }
  if (count <= 0) return;
  const int spawners = static_cast<int>(mlist_Dinos.size());
  // Capped at the list's end so the loop cannot index past it: a batch of ten from 0 with 8
  // spawners stops at 8 and reports two missing.
  const int last = std::min(first + count, spawners);
  if (last < first + count)
    sc::Log::Error("free hunt: {} spawners, spawners {} to {} are missing; {} creatures are not created", spawners,
                   std::max(first, spawners), first + count - 1, first + count - std::max(first, spawners));
  sc::GameObject* rig = SelectedAssaultRig();
  for (int i = first; i < last; ++i)
    if (CreateDino* spawner = mlist_Dinos[i].get()) Activate(*spawner, rig);
}

void FreeWorldHandler::Activate(CreateDino& spawner, sc::GameObject* rig) {
  spawner.gameObject().SetActive(true);
  // Without a mission controller or assault rigs the rig is null, and mg_Player is set to that.
  if (DinoBehaviourHandler* dino = spawner.scr_Dino.get()) dino->mg_Player = rig;
}

void FreeWorldHandler::Check_Targets() {
  sc::Log::Debug("------- Check FreeWorld Targets");
  _iKilledCount += 1;
  // The equality makes this fire on the eighth kill alone, so the batch is scheduled once. A hunt
  // of exactly ten is left out, as its first batch already covers it.
  if (_iKilledCount == kKillsBeforeSecondBatch && _iDinos > kBatchSize) {
    sc::Log::Debug("------- Ins Again 10");
    _val = kBatchSize;
    Invoke("InstantiateDino", kSecondBatchDelay);
  }
  InGameUIHandler* hud = InGameUIHandler::_instance.get();
  if (hud) WriteNumber(hud->Text_CurrentTargets, _iKilledCount);
  if (_iKilledCount != _iDinos) return;
  sc::Log::Debug("---------- Show Results Page");
  GameManager* gm = GameManager::_instance.get();
  // A mission that is already won or lost keeps its result.
  if (!gm || gm->m_GameState == State::LC || gm->m_GameState == State::LF) return;
  sc::Log::Debug("----  Sniper Level Tareget Done :::: LC");
  // Set before the page is requested, so a later Call_LF does nothing: it acts only in GamePlay or
  // Pause.
  gm->m_GameState = State::LC;
  if (hud) StartCoroutine(hud->Show_UIObj(State::LC, 3.0f));
}

void FreeWorldHandler::Make_Alert() {
  for (const auto& obj : mlist_InsDinos)
    if (obj)
      if (auto* creature = obj->GetComponent<DinoBehaviourHandler>()) creature->Alert();
}

}  // namespace game
