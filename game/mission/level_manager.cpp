/*
 * Starts a mission by entering the playing state, switching on the chosen level object and then
 * having the game manager apply its set-up. The mode and level come from the stored profile; a
 * mode that is not a campaign mode gets no level object.
 */
#include "game/mission/level_manager.h"

#include "engine/core/log.h"
#include "game/hud/in_game_ui_handler.h"
#include "game/mission/game_manager.h"
#include "game/profile/static_variables.h"

namespace game {

SC_DEFINE_METHODS(LevelManager, sc::Component, SC_METHOD(LevelManager, Enable_Level));

void LevelManager::Awake() {
  _instance = this;
  if (Themes) Themes->SetActive(true);
}

void LevelManager::Start() {
  // The assignment writes to the stored profile, so the test level stays selected in later runs.
  if (Is_Test) StaticVariables::mi_CurrentLevel = mi_SelectedLevel;
}

const std::vector<sc::Ref<sc::GameObject>>& LevelManager::LevelsOf(HuntMode mode) const {
  // Static, so the returned reference stays valid after the call.
  static const std::vector<sc::Ref<sc::GameObject>> none;
  switch (mode) {
    case HuntMode::Dino: return mg_Levels;
    case HuntMode::Deer: return Deer_Levels;
    case HuntMode::Wild: return Wild_Levels;
    default: return none;
  }
}

void LevelManager::Enable_Level() {
  GameManager* gm = GameManager::_instance.get();
  if (gm) gm->m_GameState = GameState::GamePlay;
  if (InGameUIHandler* hud = InGameUIHandler::_instance.get())
    StartCoroutine(hud->Show_UIObj(GameState::GamePlay, 0.001f));

  for (HuntMode mode : kCampaignModes)
    for (auto& level : LevelsOf(mode))
      if (level) level->SetActive(false);

  static constexpr const char* kLogs[] = {"------------ Level in Dino Mode ::::: ",
                                          "------------ Level in Deer Mode ::::: ",
                                          "------------ Level in Wild Mode ::::: "};
  const HuntMode mode = StaticVariables::_iSelectedMode;
  if (IsCampaignMode(mode)) {
    const int level = StaticVariables::CurrentLevelKey(mode).get();
    const auto& levels = LevelsOf(mode);
    // Level 3 is entry 2. A stored number outside the list switches nothing on, while the state
    // change and set-up still go ahead.
    if (level >= 1 && level <= static_cast<int>(levels.size()) && levels[level - 1]) levels[level - 1]->SetActive(true);
    sc::Log::Debug("{}{}", kLogs[ModeIndex(mode)], level);
  }

  if (gm) gm->Set_InitialProperties();
}

}  // namespace game
