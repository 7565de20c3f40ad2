#pragma once
// The main menu of "0_Menu": opens the entry page (main page, or back to the mode selection or a
// level list after a mission), switches menu pages by scale with their page animations, stores
// the chosen mode, toggles the sound and hands over to the armoury under its own root. Esc (and
// the phone's Back key, which arrives as Esc) steps back one page: armoury to its level list,
// level list to the mode selection, mode selection and settings to the main page; on the main
// page it asks whether to quit (mg_QuitConfirm, "Btn_QuitYes" / "Btn_QuitNo"), and again closes
// that question. It does nothing while an advert is on screen.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace game {

class MenuHandler : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  static inline sc::Ref<MenuHandler> _instance;

  // Pages by index: 0 main, 1 settings, 2 unused here, 3 mode selection; each with a PageAnimHandler.
  std::vector<sc::Ref<sc::GameObject>> mg_UIObjs;
  sc::Ref<sc::GameObject> mg_LvlSel;        // Dino level list panel
  sc::Ref<sc::GameObject> mg_DeerLevelSel;  // Deer level list panel
  sc::Ref<sc::GameObject> mg_WildLevelSel;  // Wild level list panel
  sc::Ref<sc::GameObject> Text_SoundOn;
  sc::Ref<sc::GameObject> Text_SoundOff;
  // The settings' left-handed and x-ray colour buttons: one label of each pair shows.
  sc::Ref<sc::GameObject> Text_LeftHandedOn;
  sc::Ref<sc::GameObject> Text_LeftHandedOff;
  sc::Ref<sc::GameObject> Text_XRayHighContrast;
  sc::Ref<sc::GameObject> Text_XRayStandard;
  sc::Ref<sc::GameObject> spr_SignIn;
  sc::Ref<sc::GameObject> spr_SignOut;
  std::vector<sc::Ref<sc::Animator>> animators;  // highlight animations of the level buttons
  sc::Ref<sc::GameObject> _gMenuObj;     // root of the menu pages
  sc::Ref<sc::GameObject> _gUpgradeObj;  // root of the armoury
  sc::Ref<sc::GameObject> mg_QuitConfirm;  // "quit the game?" panel, off until asked

  static constexpr int kMainPage = 0;
  static constexpr int kSettingsPage = 1;
  static constexpr int kModePage = 3;
  static constexpr float kLabelRefreshDelay = 0.1f;

  void Awake() override;
  void Start() override;
  void Update() override;

  void OnBtnClick(std::string _str);
  void SelectMode(int _val);
  void Check_PageEnable();
  // Hides every page, then shows page ID (a newer switch replaces one still under way).
  sc::Routine Enable_UIObj(int ID);
  void Call_LvlSel(bool _isactive);
  void Call_DeerLevels(bool _status);
  void Call_WildLevels(bool _status);
  void CallGotoUpgrade();
  void GotoUpgrade();
  void checkForSoundButtons();
  // Shows the stored left-handed and x-ray colour choices on their buttons.
  void RefreshAccessibilityLabels();
  void OnSignedInResponse();
  void OnSignedOutResponse();
  // One step back, as Esc / Back does.
  void OnBackKey();

  // The advert gate: 1 when this visit opened on the mode selection.
  int advertGate() const { return num; }

 private:
  void StartPageSwitch(int ID);

  int num = 0;
  uint64_t pageSwitch_ = 0;
  int pageShown_ = kMainPage;
};

}  // namespace game
