#pragma once
// A mission scene around the real HUD on a 1920×1080 screen: mission controller, roster with one
// level object, the sniper shot counters, a main camera with the x-ray colour filter, and the
// menu and loading scenes that the result screens lead to.
#include <string>

#include "content/hud/mission_hud.h"
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/color_adjust_effect.h"
#include "engine/store/profile_store.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_pointer_driver.h"
#include "game/hud/in_game_ui_handler.h"
#include "game/hud/page_anim_handler.h"
#include "game/mission/game_manager.h"
#include "game/mission/level_info.h"
#include "game/mission/level_manager.h"
#include "game/profile/static_variables.h"
#include "game/weapons/raycastfire.h"
#include "tests/support/headless_world.h"

namespace game::test {

using SV = StaticVariables;
using State = GameManager::e_GameState;

class HudScene : public sc::test::HeadlessWorldTest {
 protected:
  HudScene() {
    sc::ProfileStore::Open(std::string(sc::ProfileStore::kMemoryPath));
    SV::ResetProcessValues();
    savedWidth_ = sc::Screen::width;
    savedHeight_ = sc::Screen::height;
    sc::Screen::width = 1920;
    sc::Screen::height = 1080;
    sc::Time::timeScale = 1.0f;
    world.scenes().Register("LoadingScene", [](sc::SceneBuild&) {});
  }
  ~HudScene() override {
    sc::Time::timeScale = 1.0f;
    sc::Screen::width = savedWidth_;
    sc::Screen::height = savedHeight_;
    sc::ProfileStore::Close();
  }

  // The mission at `level` of `mode` with gun type 1 (sniper) or 2 (assault); one frame so the
  // controller starts and shows the objective.
  void Build(int mode = 0, int level = 2, int gunType = 1) {
    SV::_iSelectedMode = game::HuntModeOf(mode);
    SV::CurrentLevelKey(game::HuntModeOf(mode)) = level;
    SV::UnlockedLevelsKey(game::HuntModeOf(mode)) = level;
    SV::mi_Guntype = game::GunKindOf(gunType);
    world.BeginStaging();
    root = Make("Mission");
    gm = Make("GameManager", root)->AddComponent<GameManager>();
    lm = Make("LevelManager", root)->AddComponent<LevelManager>();
    sc::GameObject* levelObj = Make("Level", root);
    levelObj->SetActive(false);
    level_ = levelObj->AddComponent<LevelInfo>();
    auto& levels = mode == 1 ? lm->Deer_Levels : mode == 2 ? lm->Wild_Levels : lm->mg_Levels;
    levels.resize(30);
    if (mode <= 2) levels[level - 1] = levelObj;
    shots = Make("rayfirer", root)->AddComponent<raycastfire>();
    sc::GameObject* cam = Make("Main Camera", root);
    cam->SetTag("MainCamera");
    cam->AddComponent<sc::Camera>();
    xrayFilter = cam->AddComponent<sc::ColorAdjustEffect>();
    xrayFilter->SetEnabled(false);
    content::MissionHudSettings settings;
    settings.controller = gm;
    settings.dinoObjectives = {"Hunt the raptor.", "Kill both raptors.", "", "", "", "", "", "", "Find its weak point."};
    ui = content::BuildMissionHud(settings);
    hud = ui.hud;
    world.EndStaging(root);
    Step();
  }

  // The first object of that name under the HUD, inactive ones too.
  sc::GameObject* Widget(std::string_view name) {
    sc::RectTransform* r = sc::UiTestInput::Find(ui.root, name);
    return r ? &r->gameObject() : nullptr;
  }
  bool Tap(std::string_view name) { return sc::UiTestInput::TapButton(world, ui.root, name); }
  // A page is shown once its root has grown back to full size.
  static bool Shown(const sc::Ref<PageAnimHandler>& page) {
    return page && page->transform().localScale().x == 1.0f && page->transform().localScale().y == 1.0f;
  }
  void Click(const std::string& name) { hud->OnBtnClick(name); }
  // The mission is complete: the controller opens the result screen.
  void Complete() {
    gm->m_GameState = State::LC;
    gm->StartCoroutine(hud->Show_UIObj(State::LC, 0.0f));
  }

  sc::GameObject* root = nullptr;
  GameManager* gm = nullptr;
  LevelManager* lm = nullptr;
  LevelInfo* level_ = nullptr;
  raycastfire* shots = nullptr;
  sc::ColorAdjustEffect* xrayFilter = nullptr;
  content::MissionHud ui;
  InGameUIHandler* hud = nullptr;

 private:
  int savedWidth_ = 0, savedHeight_ = 0;
};

}  // namespace game::test
