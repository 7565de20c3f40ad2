#pragma once
// A small mission scene for tests: mission controller, roster, HUD texts, sound manager, a
// sniper and an assault rig, a main camera with its image effects, and helpers that add levels
// and creatures.
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/color_tint_effect.h"
#include "engine/render/screen_bleed_effect.h"
#include "engine/store/profile_store.h"
#include "engine/ui/text.h"
#include "game/creatures/dino_behaviour_handler.h"
#include "game/flow/sound_manager.h"
#include "game/hud/in_game_ui_handler.h"
#include "game/mission/game_manager.h"
#include "game/mission/level_info.h"
#include "game/mission/level_manager.h"
#include "game/profile/static_variables.h"
#include "game/weapons/assault_movement.h"
#include "game/weapons/generic_shooter.h"
#include "game/weapons/raycastfire.h"
#include "tests/support/headless_world.h"

namespace game::test {

using SV = StaticVariables;
using State = GameManager::e_GameState;
using DinoState = DinoBehaviourHandler::e_DinoState;
using Behaviour = DinoBehaviourHandler::e_DinoBihaviour;

class MissionScene : public sc::test::HeadlessWorldTest {
 protected:
  MissionScene() {
    sc::ProfileStore::Open(std::string(sc::ProfileStore::kMemoryPath));
    SV::ResetProcessValues();
  }
  ~MissionScene() override { sc::ProfileStore::Close(); }

  // The scene for the given gun type (1 sniper, 2 assault) at Dino level `level`.
  void Build(int gunType, int level = 2) {
    SV::_iSelectedMode = game::HuntModeOf(0);
    SV::mi_CurrentLevel = level;
    SV::mi_Guntype = game::GunKindOf(gunType);
    world.BeginStaging();
    root = Make("Mission");
    hud = Make("HUD", root)->AddComponent<InGameUIHandler>();
    hud->Text_TtlTargets = Make("Total", root)->AddComponent<sc::Text>();
    hud->Text_CurrentTargets = Make("Current", root)->AddComponent<sc::Text>();
    hud->Text_LFReason = Make("Reason", root)->AddComponent<sc::Text>();
    hud->Text_ShotName = Make("ShotName", root)->AddComponent<sc::Text>();
    hud->mg_TargetPanel = Make("TargetPanel", root);

    sound = Make("Sounds", root)->AddComponent<Sound_Manager>();
    auto clip = sc::AudioClip::Create("tone", std::vector<float>(44100, 0.1f));
    for (auto* field : {&sound->Sound_DinoDie, &sound->Sound_DinoAttack, &sound->Sound_Levelcomplete,
                        &sound->Sound_BloodSplit, &sound->Sound_ForestTheme}) {
      *field = Make("Sound", &sound->gameObject())->AddComponent<sc::AudioSource>(clip);
    }

    sc::GameObject* cam = Make("Main Camera", root);
    cam->SetTag("MainCamera");
    cam->AddComponent<sc::Camera>();
    tint = cam->AddComponent<sc::ColorTintEffect>();
    tint->SetEnabled(false);
    bleed = cam->AddComponent<sc::ScreenBleedEffect>();
    bleed->SetEnabled(false);

    gm = Make("GameManager", root)->AddComponent<GameManager>();
    gm->mg_SniperObj = Make("Snipers", root);
    sniperRig = Make("Sniper1", gm->mg_SniperObj.get());
    sniperRig->SetActive(false);
    sc::GameObject* gun = Make("Gun", sniperRig);
    gm->mg_SniperGuns.emplace_back(gun);
    rifle = gun->AddComponent<genericShooter>();
    ray = Make("rayfirer", gun)->AddComponent<raycastfire>();
    // A second, bare rig: the x-ray rules key on a selected gun 2.
    secondSniperRig = Make("Sniper2", gm->mg_SniperObj.get());
    secondSniperRig->SetActive(false);
    gm->mg_SniperGuns.emplace_back(Make("Gun", secondSniperRig));
    gm->mg_AssaultObj = Make("Assaults", root);
    assaultRig = Make("Assault1", gm->mg_AssaultObj.get());
    assaultRig->SetActive(false);
    gm->mg_AssaultGuns.emplace_back(Make("Gun", assaultRig));
    movement = Make("AssaultMovement", root)->AddComponent<AssaultMovement>();

    lm = Make("LevelManager", root)->AddComponent<LevelManager>();
    for (int i = 0; i < 30; ++i) {
      sc::GameObject* start = Make("Start" + std::to_string(i + 1), root);
      start->transform().SetPosition({0.0f, 0.0f, 0.0f});
      gm->mt_LevelPos.emplace_back(start);
    }
    levels = Make("Levels", root);
    world.EndStaging(root);
    Step();  // the mission controller starts: objective screen
  }

  // A level object (switched off) at the given Dino level number.
  LevelInfo* NewLevel(int number = 2) {
    sc::GameObject* level = Make("Level" + std::to_string(number), levels);
    level->SetActive(false);
    if (static_cast<int>(lm->mg_Levels.size()) < number) lm->mg_Levels.resize(number);
    lm->mg_Levels[number - 1] = level;
    return level->AddComponent<LevelInfo>();
  }

  // A creature under `parent` with an animator that has the "AnimCount" parameter.
  DinoBehaviourHandler* AddCreature(sc::GameObject* parent, sc::Vector3 pos, float health = 50.0f) {
    sc::GameObject* obj = Make("Dino" + std::to_string(++creatureCount), parent);
    obj->transform().SetPosition(pos);
    auto controller = std::make_shared<sc::AnimatorController>("Dino");
    controller->AddInt("AnimCount");
    controller->AddState("Idle", nullptr);
    obj->AddComponent<sc::Animator>(controller);
    auto* dino = obj->AddComponent<DinoBehaviourHandler>();
    dino->mf_HealthVal = health;
    return dino;
  }

  // A sniper level of n stationary creatures.
  LevelInfo* SniperLevel(int n, int number = 2) {
    LevelInfo* level = NewLevel(number);
    level->SniperInfo.mg_DinoObj = Make("Dinos", &level->gameObject());
    for (int i = 0; i < n; ++i) AddCreature(level->SniperInfo.mg_DinoObj.get(), {10.0f * i, 0.0f, 50.0f});
    return level;
  }

  // "Btn_Begin": the level on, the player placed; one frame so the creatures start.
  void Begin() {
    lm->Enable_Level();
    Step();
  }

  int AnimCount(DinoBehaviourHandler* d) { return d->m_Animator->GetInteger("AnimCount"); }
  // The result screen's delayed properties call: pending once the screen has opened.
  bool CompleteScreenOpened() { return hud->IsInvoking("Show_LCProperties"); }
  bool FailedScreenOpened() { return hud->IsInvoking("Show_LFProperties"); }

  sc::GameObject* root = nullptr;
  sc::GameObject* levels = nullptr;
  sc::GameObject* sniperRig = nullptr;
  sc::GameObject* secondSniperRig = nullptr;
  sc::GameObject* assaultRig = nullptr;
  GameManager* gm = nullptr;
  LevelManager* lm = nullptr;
  InGameUIHandler* hud = nullptr;
  Sound_Manager* sound = nullptr;
  genericShooter* rifle = nullptr;
  raycastfire* ray = nullptr;
  AssaultMovement* movement = nullptr;
  sc::ColorTintEffect* tint = nullptr;
  sc::ScreenBleedEffect* bleed = nullptr;
  int creatureCount = 0;
};

}  // namespace game::test
