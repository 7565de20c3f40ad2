#pragma once
// The mission's heads-up display: its screens per mission state, the button dispatch, the x-ray
// meter, tutorial panels, shot names, the scratch overlay and the texts other components write;
// and the two result screens with their rewards (in_game_ui_results.cpp).
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/shared/game_state.h"

namespace game {

class PageAnimHandler;

class InGameUIHandler : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  static inline sc::Ref<InGameUIHandler> _instance;
  sc::Ref<PageAnimHandler> mg_Objective;
  sc::Ref<PageAnimHandler> mg_PlayArea;
  sc::Ref<PageAnimHandler> mg_LC;
  sc::Ref<PageAnimHandler> mg_LF;
  sc::Ref<PageAnimHandler> mg_Revive;  // no flow opens it
  sc::Ref<sc::GameObject> mg_Pause;
  sc::Ref<sc::GameObject> mg_BtnZoom;  // assault missions
  sc::Ref<sc::GameObject> mg_Slider;   // sniper missions
  sc::Ref<sc::Text> Text_Objective;
  sc::Ref<sc::Text> Text_DisplayName;  // the name under the cross-hair
  sc::Ref<sc::Text> Text_ShotName;
  sc::Ref<sc::Text> Text_BulletCount;
  sc::Ref<sc::UiImage> im_XRayFill;  // its fill amount is the x-ray charge
  // Objective message per level, level 1 at index 0.
  std::vector<std::string> ms_LvlObjmsgs;
  std::vector<std::string> Deer_LvlObjmsgs;
  std::vector<std::string> Wild_LvlObjmsgs;
  sc::Ref<sc::Text> Text_Headshots;
  sc::Ref<sc::Text> Text_Lungshots;
  sc::Ref<sc::Text> Text_Brainshots;
  sc::Ref<sc::Text> Text_HeartShots;
  sc::Ref<sc::Text> Text_BodyShots;  // body hits of the gun in use
  sc::Ref<sc::Text> Text_Kills;      // the level's kills
  sc::Ref<sc::Text> Text_LevelRewards;
  sc::Ref<sc::Text> Text_TotalRewards;
  sc::Ref<sc::GameObject> mg_BtnDbleReward;
  sc::Ref<sc::Text> Text_LFRewards;
  sc::Ref<sc::Text> Text_LFReason;
  sc::Ref<sc::GameObject> mg_WKPt;  // weak-point hint on the objective screen
  sc::Ref<sc::Text> Text_TtlTargets;
  sc::Ref<sc::Text> Text_CurrentTargets;
  sc::Ref<sc::GameObject> mg_TargetPanel;
  sc::Ref<sc::GameObject> _gXRayPopup;
  sc::Ref<sc::GameObject> _gBtnShoot;  // the fire button
  sc::Ref<sc::UiImage> im_Scratch;     // claw-scratch overlay
  std::vector<sc::SpritePtr> spr_scratches;
  std::vector<sc::Ref<sc::GameObject>> mg_Tuto;  // 0 sniper, 1 assault
  sc::Ref<sc::GameObject> mg_XRayTuto;
  sc::Ref<sc::GameObject> _gScreenRot;  // screen-drag hint
  sc::Ref<sc::GameObject> _gShootBtnTuto;
  sc::Ref<sc::GameObject> _gZoomTuto;  // arrow on the zoom slider while the fire button waits for it
  static inline bool _isCamRot = false;  // the drag hint has been shown in this scene

  // Rewards.
  static constexpr int kCoinsPerLevel = 150;  // also per heart and per lung shot
  static constexpr int kCoinsPerHeadShot = 500;
  static constexpr int kCoinsPerBrainShot = 300;
  static constexpr int kFailedCoins = 50;
  // X-ray meter.
  static constexpr float kXRayDrainSeconds = 20.0f;
  static constexpr float kXRayRefillSeconds = 10.0f;

  void Awake() override;

  // Waits _dely seconds, then shows the screen of the state. Started by the caller on itself.
  sc::Routine Show_UIObj(GameState m_UIState, float _dely);
  // The play-area controls for the gun type; the fire button hidden on the first Dino level.
  void Show_PlayArea();
  // Every button of the HUD's screens, by the button's name.
  void OnBtnClick(std::string _str);
  void Show_Tuto(int _val, bool _isActive);
  sc::Routine Show_XRayPopup(float _delay, bool _status);
  void Fill_XRay(bool _dec, float _val);
  void FillImage(float _val);
  void DisableXRay();
  void Show_ShotName(std::string _str);
  void SettoDefault();
  // Shows the name of what lies under the cross-hair; "" clears it.
  void DisplayName(std::string _msg);
  void Show_Scratch();
  void FillScratch(float _val);

  // Result screens.
  void Show_LC();
  void Show_LCProperties();
  void Show_LFProperties();
  void Update_RewardsText();
  void SetHeadshot(int _val);
  void SetBrainshot(int _val);
  void SetLungshot(int _val);
  void SetHeartshot(int _val);
  void IncScore(int _val);
  void IncTotalScore(int _val);
  void Call_DbleRewardSuccess(int rewardCoins);
  void callratepopup();
  void OnLCNext();

  // Back to the menu scene through the loading scene (the result and pause screens' way out).
  static void LoadMenu();

  // The mission-complete reward for a level and its special shots.
  static int LevelReward(int level, int headShots, int brainShots, int heartShots, int lungShots);

  int headShots() const { return _iHeadshots; }
  int brainShots() const { return _iBrainshots; }
  int lungShots() const { return _iLungshots; }
  int heartShots() const { return _iHeartShots; }
  int bodyShots() const { return _iBodyShots; }
  int levelRewards() const { return _iLevelRewards; }
  int totalRewards() const { return _iTotalRewards; }

 private:
  void ToggleXRay();
  void SetXRayFilter(bool on);
  void CopyShotCounters();

  sc::Color m_color = sc::Color::White();  // Text_ShotName's colour when the play area opened
  int _iHeadshots = 0;
  int _iBrainshots = 0;
  int _iLungshots = 0;
  int _iHeartShots = 0;
  int _iBodyShots = 0;
  int _iLevelRewards = 0;  // coins paid for this mission
  int _iTotalRewards = 0;  // coin balance shown
};

}  // namespace game
