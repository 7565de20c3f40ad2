/*
 * Takes a mission scene from its opening panel into play, and handles firing, reloading and
 * failure. Awake collects the gun rigs, and Start opens the free-hunt set-up screen or the level's
 * objective and chooses the music. Set_InitialProperties then switches on and places the selected
 * rig and sets up the controls. It also sets Is_Assault and mi_SelectedGun, by which CheckFire and
 * Call_AssaultReload find the gun, so it has to run before any shooting. Level and gun numbers
 * count from 1, and At turns them into an entry or null.
 */
#include "game/mission/game_manager.h"

#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/platform/minimap.h"
#include "engine/render/camera.h"
#include "game/flow/sound_manager.h"
#include "game/hud/in_game_ui_handler.h"
#include "game/mission/free_world_handler.h"
#include "game/mission/level_info.h"
#include "game/mission/level_manager.h"
#include "game/profile/static_variables.h"
#include "game/weapons/assault_movement.h"
#include "game/weapons/generic_shooter.h"
#include "game/weapons/generic_shooter_assault.h"

namespace game {

SC_DEFINE_METHODS(GameManager, sc::Component, SC_METHOD(GameManager, Call_LF),
                  SC_METHOD(GameManager, CheckFire), SC_METHOD(GameManager, Call_AssaultReload),
                  SC_METHOD(GameManager, Disable_Objective), SC_METHOD(GameManager, Show_Objective),
                  SC_METHOD(GameManager, Set_InitialProperties));

namespace {

using SV = StaticVariables;

// The entry at a 1-based number, or null when the list has none (a scene configuration fault).
sc::GameObject* At(const std::vector<sc::Ref<sc::GameObject>>& list, int number) {
  const int i = number - 1;
  // Number 1 is entry 0. Number 0, or number 4 in a list of three, gives null, so callers can pass
  // a stored number without checking it first.
  return i >= 0 && i < static_cast<int>(list.size()) ? list[i].get() : nullptr;
}

void FillChildren(const sc::Ref<sc::GameObject>& parent, std::vector<sc::Ref<sc::GameObject>>& out) {
  // Leaving before the clear keeps whatever the list already holds when no parent is set.
  if (!parent) return;
  out.clear();
  for (sc::Transform* child : parent->transform().children()) out.emplace_back(&child->gameObject());
}

const std::vector<sc::Ref<sc::GameObject>>* StartNodes(const GameManager& gm, HuntMode mode) {
  switch (mode) {
    case HuntMode::Dino: return &gm.mt_LevelPos;
    case HuntMode::Deer: return &gm.Deer_LevelPos;
    case HuntMode::Wild: return &gm.Wild_LevelPos;
    // Other modes have no start nodes, and PlaceRig then leaves the rig where it stands.
    default: return nullptr;
  }
}

sc::AudioSource* ThemeFor(Sound_Manager& sm, const std::string& scene) {
  // The scene name only has to contain the key, and the first match wins; a name that matches none
  // gets the forest theme.
  if (scene.find(scenes::kSniperForest) != std::string::npos) return sm.Sound_ForestTheme.get();
  if (scene.find(scenes::kSniperSnow) != std::string::npos) return sm.Sound_Snow.get();
  if (scene.find(scenes::kAssaultForest) != std::string::npos) return sm.Sound_ForestTheme.get();
  if (scene.find(scenes::kAssaultDesert) != std::string::npos) return sm.Sound_DesertTheme.get();
  return sm.Sound_ForestTheme.get();
}

}  // namespace

void GameManager::Awake() {
  // A newly created manager takes over the shared instance even if one is set, unlike OnEnable,
  // which only fills an empty one.
  _instance = this;
  FillChildren(mg_SniperObj, mlist_Snipers);
  FillChildren(mg_AssaultObj, mlist_Assaults);
}

void GameManager::OnEnable() {
  // OnDisable clears the instance, so a manager that is switched on again has to publish itself
  // here.
  if (!_instance) _instance = this;
}

void GameManager::OnDisable() {
  if (_instance) _instance.reset();
}

void GameManager::Start() {
  const HuntMode mode = SV::_iSelectedMode;
  sc::Log::Debug("------ MODE :::: {}", ModeIndex(mode));
  if (mode == HuntMode::FreeWorld) {
    sc::Log::Debug("------ FreeMode");
    SetActive(_gFreeWorld, true);
    if (FreeWorldHandler::_instance) SetActive(FreeWorldHandler::_instance->_gFreeWorldUI, true);
  } else {
    Show_Objective();
  }

  // Sound is on only for a status of exactly 1; any other value mutes it.
  sc::AudioListener::SetVolume(SV::iSoundStatus == 1 ? 1.0f : 0.0f);

  if (Sound_Manager* sm = Sound_Manager::_instance.get()) {
    // Everything is stopped first so that a track still running does not play over the new theme.
    sm->Stop_AllSounds();
    const std::string& scene = gameObject().scene() ? gameObject().scene()->name() : world().activeScene().name();
    if (sc::AudioSource* theme = ThemeFor(*sm, scene)) theme->Play();
  }
}

void GameManager::Show_Objective() {
  m_GameState = e_GameState::Objective;
  const HuntMode mode = SV::_iSelectedMode;
  if (IsCampaignMode(mode)) {
    if (LevelManager* lm = LevelManager::_instance.get(); lm && lm->Is_Test) {
      // In a test run the level chosen on LevelManager is written to the profile first, because
      // the panel below and the gun kind are both read from there.
      SV::mi_CurrentLevel = lm->mi_SelectedLevel;
      SV::DecideGunType(mode, lm->mi_SelectedLevel);
    }
    // The order must match the numbers ModeIndex gives, and the IsCampaignMode check above guards
    // this index. A level without a panel simply shows none.
    const std::vector<sc::Ref<sc::GameObject>>* lists[] = {&mlist_LevelObjectives, &mlist_Deer_LevelObjectives,
                                                           &mlist_Wild_LevelObjectives};
    if (sc::GameObject* panel = At(*lists[ModeIndex(mode)], SV::CurrentLevelKey(mode).get())) panel->SetActive(true);
  }
  if (InGameUIHandler* hud = InGameUIHandler::_instance.get())
    StartCoroutine(hud->Show_UIObj(e_GameState::Objective, 0.001f));
}

// Hides the panels of all three modes, so it need not know which one Show_Objective opened.
void GameManager::Disable_Objective() {
  for (auto* list : {&mlist_LevelObjectives, &mlist_Deer_LevelObjectives, &mlist_Wild_LevelObjectives})
    for (auto& panel : *list) SetActive(panel, false);
}

void GameManager::PlaceRig(sc::GameObject& rig, HuntMode mode, int level) {
  const auto* nodes = StartNodes(*this, mode);
  sc::GameObject* start = nodes ? At(*nodes, level) : nullptr;
  if (!start) return;
  rig.transform().SetPosition(start->transform().position());
  rig.transform().SetRotation(start->transform().rotation());
}

void GameManager::AssignLevelInfo(HuntMode mode, int level) {
  // Cleared first, so a level that cannot be found leaves null and not the info of an earlier one.
  scr_LevelInfo.reset();
  if (LevelManager* lm = LevelManager::_instance.get())
    if (sc::GameObject* levelObj = At(lm->LevelsOf(mode), level)) scr_LevelInfo = levelObj->GetComponent<LevelInfo>();
}

void GameManager::ShowMiniMap() {
  if (!mg_MiniMap) return;
  mg_MiniMap->SetActive(true);
  if (auto* map = mg_MiniMap->GetComponentInChildren<sc::MiniMap>(true))
    if (sc::Camera* cam = sc::Camera::main()) map->Follow(&cam->gameObject());
}

void GameManager::Set_InitialProperties() {
  if (Sound_Manager* sm = Sound_Manager::_instance.get(); sm && sm->Sound_PlayBG) sm->Sound_PlayBG->Play();

  const HuntMode mode = SV::_iSelectedMode;
  InGameUIHandler* hud = InGameUIHandler::_instance.get();
  if (mode != HuntMode::FreeWorld) {
    const int level = SV::CurrentLevelKey(mode).get();
    if (SV::mi_Guntype == GunKind::Sniper) {
      mi_SelectedGun = SV::SelectedGun(GunKind::Sniper, static_cast<int>(mlist_Snipers.size()));
      sc::GameObject* rig = At(mlist_Snipers, mi_SelectedGun);
      if (rig) {
        rig->SetActive(true);
        PlaceRig(*rig, mode, level);
      }
      AssignLevelInfo(mode, level);
      // The level number is the current mode's own, so the first sniper tip appears on level 1 of
      // each campaign mode.
      if (level == 1 && hud) hud->Show_Tuto(0, true);
      if (scr_LevelInfo) scr_LevelInfo->AssignPlayer();
      Is_Assault = false;
      SetActive(mg_BtnReload, false);
      ShowMiniMap();
      // Scopes are listed in gun order: gun 2 uses spr_Scopes[1]. A gun without a scope entry
      // keeps the sprite already shown.
      const int i = mi_SelectedGun - 1;
      if (im_Scope && i >= 0 && i < static_cast<int>(spr_Scopes.size())) im_Scope->sprite = spr_Scopes[i];
    } else {
      mi_SelectedGun = SV::SelectedGun(GunKind::Assault, static_cast<int>(mlist_Assaults.size()));
      sc::GameObject* rig = At(mlist_Assaults, mi_SelectedGun);
      if (rig) rig->SetActive(true);
      Is_Assault = true;
      if (rig) PlaceRig(*rig, mode, level);
      AssignLevelInfo(mode, level);
      if (scr_LevelInfo) scr_LevelInfo->AssignPlayer();
      // The rig is passed on even when it is null, so the movement code does not keep an earlier
      // one.
      if (AssaultMovement::_instance) AssaultMovement::_instance->mg_CurrentPlayer = rig;
      // The assault tips come with the first assault mission, on the Dino level key in every mode.
      if (SV::mi_CurrentLevel == 2 && hud) hud->Show_Tuto(1, true);
      SetActive(mg_BtnReload, true);
      ShowMiniMap();
    }
  } else {
    // The free hunt is played with assault guns whatever kind was chosen before, and the profile
    // is updated to say so.
    SV::mi_Guntype = GunKind::Assault;
    mi_SelectedGun = SV::SelectedGun(GunKind::Assault, static_cast<int>(mlist_Assaults.size()));
    // All rigs go off before the selected one goes on, so no more than one is active.
    for (auto& rig : mlist_Assaults) SetActive(rig, false);
    if (sc::GameObject* rig = At(mlist_Assaults, mi_SelectedGun)) {
      rig->SetActive(true);
      if (FreeWorldHandler* fw = FreeWorldHandler::_instance.get(); fw && fw->_tPlayerPos) {
        rig->transform().SetPosition(fw->_tPlayerPos->transform().position());
        rig->transform().SetRotation(fw->_tPlayerPos->transform().rotation());
      }
    }
    Is_Assault = true;
    SetActive(mg_BtnReload, true);
    ShowMiniMap();
  }

  // The x-ray view is introduced on the fourth Dino and Deer level to a player with an x-ray gun.
  const int sniperGun = SV::SelectedGun(GunKind::Sniper, static_cast<int>(mlist_Snipers.size()));
  const bool xrayLevel = (mode == HuntMode::Dino && SV::mi_CurrentLevel == 4) ||
                         (mode == HuntMode::Deer && SV::mi_CurrentDeerLevel == 4);
  if (xrayLevel && sniperGun >= 2) {
    sc::Log::Debug("---- XRAY");
    if (hud) {
      StartCoroutine(hud->Show_XRayPopup(1.0f, true));
      SetActive(hud->mg_XRayTuto, true);
    }
  }

  // A level without x-ray hides the button and an x-ray level shows it from sniper gun 2 up. With
  // gun 1 on an x-ray level the button is left as it is.
  if (scr_LevelInfo) {
    if (!scr_LevelInfo->SniperInfo.mb_XRayMode)
      SetActive(mg_BtnXRay, false);
    else if (sniperGun >= 2)
      SetActive(mg_BtnXRay, true);
  }
}

void GameManager::CheckFire(bool Fire) {
  InGameUIHandler* hud = InGameUIHandler::_instance.get();
  if (!Is_Assault) {
    if (hud) SetActive(hud->_gShootBtnTuto, false);
    // The gun lists are indexed by the same number as the rig lists, so both must keep the same
    // order.
    if (sc::GameObject* gun = At(mg_SniperGuns, mi_SelectedGun))
      if (auto* rifle = gun->GetComponent<genericShooter>()) rifle->CheckFire(Fire);
  } else {
    // The size is checked before entry 1 is read. The assault tip closes on the first call,
    // whether Fire is true or false.
    if (hud && hud->mg_Tuto.size() > 1 && hud->mg_Tuto[1] && hud->mg_Tuto[1]->activeSelf())
      hud->mg_Tuto[1]->SetActive(false);
    if (sc::GameObject* gun = At(mg_AssaultGuns, mi_SelectedGun))
      if (auto* rifle = gun->GetComponent<GenericShooter_Assault>()) rifle->CheckFire(Fire);
  }
}

void GameManager::Call_AssaultReload() {
  if (sc::GameObject* gun = At(mg_AssaultGuns, mi_SelectedGun))
    if (auto* rifle = gun->GetComponent<GenericShooter_Assault>()) rifle->reload();
}

void GameManager::Call_LF() {
  // A failure counts only during play or pause. As the state changes before the page is requested,
  // a repeated call, or one after a win, does nothing.
  if (m_GameState != e_GameState::GamePlay && m_GameState != e_GameState::Pause) return;
  m_GameState = e_GameState::LF;
  if (InGameUIHandler* hud = InGameUIHandler::_instance.get()) StartCoroutine(hud->Show_UIObj(e_GameState::LF, 1.0f));
}

}  // namespace game
