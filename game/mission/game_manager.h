#pragma once
// The mission controller of a mission scene: the mission state, the scene set-up for the mode,
// level and gun in the profile, fire and reload forwarding, and the guarded failure transition.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/sprite.h"
#include "game/shared/game_state.h"
#include "game/shared/hunt_mode.h"

namespace game {

class LevelInfo;

class GameManager : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  using e_GameState = GameState;

  bool IS_FreeWorld = false;
  e_GameState m_GameState = e_GameState::None;
  static inline sc::Ref<GameManager> _instance;

  sc::Ref<sc::GameObject> mg_SniperObj;   // children: the sniper gun rigs, gun 1 first
  sc::Ref<sc::GameObject> mg_AssaultObj;  // children: the assault gun rigs, gun 1 first
  std::vector<sc::Ref<sc::GameObject>> mlist_Snipers;   // filled when created
  std::vector<sc::Ref<sc::GameObject>> mlist_Assaults;  // filled when created
  std::vector<sc::Ref<sc::GameObject>> mg_SniperGuns;   // carry genericShooter, gun 1 at 0
  std::vector<sc::Ref<sc::GameObject>> mg_AssaultGuns;  // carry GenericShooter_Assault, gun 1 at 0
  // Start nodes (position and rotation) per level, level 1 at index 0.
  std::vector<sc::Ref<sc::GameObject>> mt_LevelPos;
  std::vector<sc::Ref<sc::GameObject>> Deer_LevelPos;
  std::vector<sc::Ref<sc::GameObject>> Wild_LevelPos;
  // Objective panels per level, level 1 at index 0; Wild entries may be empty.
  std::vector<sc::Ref<sc::GameObject>> mlist_LevelObjectives;
  std::vector<sc::Ref<sc::GameObject>> mlist_Deer_LevelObjectives;
  std::vector<sc::Ref<sc::GameObject>> mlist_Wild_LevelObjectives;
  int mi_SelectedGun = 0;
  bool Is_Assault = false;
  sc::Ref<sc::GameObject> mg_BtnReload;
  sc::Ref<sc::GameObject> mg_BtnXRay;
  sc::Ref<LevelInfo> scr_LevelInfo;  // empty in the free-world mode
  sc::Ref<sc::GameObject> mg_MiniMap;
  sc::Ref<sc::UiImage> im_Scope;
  std::vector<sc::SpritePtr> spr_Scopes;  // per sniper gun, gun 1 at 0
  bool mb_XRayOn = false;
  sc::Ref<sc::GameObject> _gFreeWorld;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void Show_Objective();
  void Disable_Objective();
  void Set_InitialProperties();
  void CheckFire(bool Fire);
  void Call_AssaultReload();
  // Fails the mission, only from GamePlay or Pause; the failed screen opens 1 s later.
  void Call_LF();

  bool InGamePlay() const { return m_GameState == e_GameState::GamePlay; }

 private:
  void PlaceRig(sc::GameObject& rig, HuntMode mode, int level);
  void AssignLevelInfo(HuntMode mode, int level);
  void ShowMiniMap();
};

}  // namespace game
