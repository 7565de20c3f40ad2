/*
 * Turns button names, mode numbers and Esc presses into page switches, panel changes and stored
 * settings. Start applies the saved sound volume and button labels, then Check_PageEnable picks
 * the entry page from flags in StaticVariables. Pages are hidden by a routine that scales them to
 * zero, while the level lists, the quit question and the two roots go by their active flag, so
 * leaving a level list needs both mechanisms. pageShown_ holds the page last asked for, and
 * OnBackKey consults it once the panels are ruled out.
 */
#include "game/frontend/menu_handler.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/platform/local_ad_service.h"
#include "engine/platform/platform.h"
#include "game/flow/sound_manager.h"
#include "game/frontend/level_selection_handler.h"
#include "game/frontend/menu_sounds.h"
#include "game/frontend/upgrade_manager.h"
#include "game/hud/page_anim_handler.h"
#include "game/profile/static_variables.h"
#include "game/services/ad_manager.h"

namespace game {

// Invoke finds its target by string, so checkForSoundButtons has to stay listed here under the
// exact name that OnBtnClick passes.
SC_DEFINE_METHODS(MenuHandler, sc::Component, SC_METHOD(MenuHandler, OnBtnClick), SC_METHOD(MenuHandler, SelectMode),
                  SC_METHOD(MenuHandler, Check_PageEnable), SC_METHOD(MenuHandler, Enable_UIObj),
                  SC_METHOD(MenuHandler, Call_LvlSel), SC_METHOD(MenuHandler, Call_DeerLevels),
                  SC_METHOD(MenuHandler, Call_WildLevels), SC_METHOD(MenuHandler, CallGotoUpgrade),
                  SC_METHOD(MenuHandler, GotoUpgrade), SC_METHOD(MenuHandler, checkForSoundButtons),
                  SC_METHOD(MenuHandler, OnSignedInResponse), SC_METHOD(MenuHandler, OnSignedOutResponse),
                  SC_METHOD(MenuHandler, OnBackKey));

void MenuHandler::Awake() { _instance = this; }

void MenuHandler::Start() {
  if (AdManager* ads = AdManager::Instance()) ads->Hideminiad();
  // The stored status doubles as the volume: 1 gives full volume and 0 gives silence.
  sc::AudioListener::SetVolume(static_cast<float>(StaticVariables::iSoundStatus.get()));
  checkForSoundButtons();
  RefreshAccessibilityLabels();
  Check_PageEnable();
  menu_sounds::PlayMenuMusic();
}

void MenuHandler::Update() {
  if (sc::Input::GetKeyDown(sc::KeyCode::Escape)) OnBackKey();
}

void MenuHandler::OnBackKey() {
  if (const auto* ads = world().FindService<sc::LocalAdService>(); ads && ads->showing()) return;
  // The panels are tested before pageShown_ because opening one does not change it. After Btn_Play
  // and a free-world choice, for example, pageShown_ is still 3 while the armoury is open; testing
  // the page first would press Btn_SetBack instead of the armoury's Btn_Back.
  if (mg_QuitConfirm && mg_QuitConfirm->activeSelf()) {
    OnBtnClick("Btn_QuitNo");
  } else if (_gUpgradeObj && _gUpgradeObj->activeSelf()) {
    if (UpgradeManager* armoury = UpgradeManager::_instance.get()) armoury->OnBtnClick("Btn_Back");
  } else if ((mg_LvlSel && mg_LvlSel->activeSelf()) || (mg_DeerLevelSel && mg_DeerLevelSel->activeSelf()) ||
             (mg_WildLevelSel && mg_WildLevelSel->activeSelf())) {
    // This press sets pageShown_ to the mode page, so the next Esc falls through to the branch
    // below and reaches the main page.
    OnBtnClick("Btn_LSBack");
  } else if (pageShown_ != kMainPage) {
    OnBtnClick("Btn_SetBack");
  } else if (mg_QuitConfirm) {
    // The other branches get their click from an OnBtnClick call; this one opens the panel
    // directly and has to play it itself.
    menu_sounds::PlayClick();
    SetActive(mg_QuitConfirm, true);
  }
}

// Also called by the armoury's Btn_Back, so it must work at any time and not just at scene start.
// Mode selection wins when both flags are set, and neither flag is cleared here.
void MenuHandler::Check_PageEnable() {
  SetActive(_gMenuObj, true);
  SetActive(_gUpgradeObj, false);
  if (!StaticVariables::mb_ShowLevelsel && !StaticVariables::mb_ShowModeSel) {
    StartPageSwitch(kMainPage);
    num = 0;
    return;
  }
  if (StaticVariables::mb_ShowModeSel) {
    num = 1;
    StartPageSwitch(kModePage);
    return;
  }
  // Opening a level list starts no page switch: the panel is simply activated, and pageShown_ and
  // num keep their earlier values.
  switch (StaticVariables::_iSelectedMode.get()) {
    case HuntMode::Dino: Call_LvlSel(true); break;
    case HuntMode::Deer: Call_DeerLevels(true); break;
    case HuntMode::Wild: Call_WildLevels(true); break;
    default: StartPageSwitch(kModePage); break;
  }
  if (LevelSelectionHandler* list = LevelSelectionHandler::_instance.get()) list->Set_ScrollOnPosition();
}

void MenuHandler::StartPageSwitch(int ID) {
  // Two switches under way at once would each show their page at the end: keep only the newest.
  if (pageSwitch_ && world().routines().IsRunning(pageSwitch_)) StopCoroutine(pageSwitch_);
  // Recorded at once rather than when the routine ends, so an Esc during the switch already acts
  // on the new page.
  pageShown_ = ID;
  pageSwitch_ = StartCoroutine(Enable_UIObj(ID));
}

// Pages stay active throughout and only their scale changes. A page without a PageAnimHandler
// still switches, just without its tween.
sc::Routine MenuHandler::Enable_UIObj(int ID) {
  co_await sc::Wait(0.0f);
  for (const sc::Ref<sc::GameObject>& page : mg_UIObjs) {
    if (!page) continue;
    if (auto* anim = page->GetComponent<PageAnimHandler>()) anim->Call_TweenOut();
    page->transform().SetLocalScale(sc::Vector3(0.0f));
  }
  co_await sc::Wait(0.1f);
  // The index is checked after the hiding loop, so an ID with no page leaves every page hidden
  // rather than keeping the old one up.
  if (ID < 0 || ID >= static_cast<int>(mg_UIObjs.size())) co_return;
  sc::GameObject* shown = mg_UIObjs[static_cast<size_t>(ID)].get();
  if (!shown) co_return;
  shown->transform().SetLocalScale(sc::Vector3(1.0f));
  if (auto* anim = shown->GetComponent<PageAnimHandler>()) anim->Call_TweenIn();
}

// The click sounds for any name, even one that no branch handles.
void MenuHandler::OnBtnClick(std::string _str) {
  menu_sounds::PlayClick();
  if (_str == "Btn_Play") {
    StartPageSwitch(kModePage);
  } else if (_str == "Btn_Settings") {
    StartPageSwitch(kSettingsPage);
  } else if (_str == "Btn_SetingsBack" || _str == "Btn_SetBack") {
    StartPageSwitch(kMainPage);
  } else if (_str == "Btn_LSBack") {
    StartPageSwitch(kModePage);
    // The page switch does not touch the active flag of the list panels, so all three are closed
    // here; that spares finding out which one was open.
    Call_LvlSel(false);
    Call_DeerLevels(false);
    Call_WildLevels(false);
  } else if (_str == "Btn_QuitNo") {
    SetActive(mg_QuitConfirm, false);
  } else if (_str == "Btn_QuitYes") {
    SetActive(mg_QuitConfirm, false);
    sc::Platform::Quit();
  } else if (_str == "Btn_Sound") {
    if (Sound_Manager* sm = Sound_Manager::_instance.get()) sm->ChangeSoundState();
    // The label is read again from iSoundStatus after 0.1 s, once ChangeSoundState has been
    // called. The two settings below are written right here and can refresh their labels
    // immediately.
    Invoke("checkForSoundButtons", kLabelRefreshDelay);
  } else if (_str == "Btn_LeftHanded") {
    // Any stored value other than 1 counts as off and becomes 1.
    StaticVariables::mi_LeftHanded = StaticVariables::mi_LeftHanded == 1 ? 0 : 1;
    RefreshAccessibilityLabels();
  } else if (_str == "Btn_XRayPalette") {
    StaticVariables::mi_XRayPalette = StaticVariables::mi_XRayPalette == StaticVariables::kXRayHighContrast
                                          ? StaticVariables::kXRayStandard
                                          : StaticVariables::kXRayHighContrast;
    RefreshAccessibilityLabels();
  }
  // "Btn_SignIn", "Btn_LB", "Btn_Ach", "Btn_MG", "Btn_Promo", "Btn_PrivacyPolicy", "Btn_Terms" and
  // "Btn_FreeCash" only click here; other components in the scene may act on them.
}

void MenuHandler::SelectMode(int _val) {
  const HuntMode mode = HuntModeOf(_val);
  // Stored before anything opens, because the armoury's LoadLevel later reads the mode from here
  // to find the mission scene.
  StaticVariables::_iSelectedMode = mode;
  sc::Log::Debug("----- Selected Mode :::: {}", _val);
  // num is 1 only after Check_PageEnable opened on the mode selection; reaching that page through
  // Btn_Play leaves it alone, so no advert is asked for then.
  if (num == 1)
    if (AdManager* ads = AdManager::Instance(); ads && ads->Adsinpagesnum == "1") ads->ShowInterstitial();
  switch (mode) {
    case HuntMode::Dino: Call_LvlSel(true); break;
    case HuntMode::Deer: Call_DeerLevels(true); break;
    case HuntMode::Wild: Call_WildLevels(true); break;
    case HuntMode::FreeWorld:
      // Must come before CallGotoUpgrade: the armoury's OnEnable reads the gun type to choose its
      // page and starting gun.
      StaticVariables::mi_Guntype = GunKind::Assault;
      CallGotoUpgrade();
      break;
  }
}

void MenuHandler::Call_LvlSel(bool _isactive) { SetActive(mg_LvlSel, _isactive); }
void MenuHandler::Call_DeerLevels(bool _status) { SetActive(mg_DeerLevelSel, _status); }
void MenuHandler::Call_WildLevels(bool _status) { SetActive(mg_WildLevelSel, _status); }

void MenuHandler::CallGotoUpgrade() {
  MenuHandler* menu = _instance ? _instance.get() : this;
  SetActive(menu->_gUpgradeObj, true);
  SetActive(menu->_gMenuObj, false);
  Call_DeerLevels(false);
  Call_WildLevels(false);
  Call_LvlSel(false);
}

void MenuHandler::GotoUpgrade() {
  sc::Log::Debug("---- Selected_Lvl :::: {}", StaticVariables::mi_CurrentLevel.get());
  StaticVariables::_sSceneToLoad = "Upgrade";
  sc::SceneManager::Current().LoadScene(scenes::kLoading);
}

void MenuHandler::checkForSoundButtons() {
  // Exactly one of the two labels shows; every status but 1 reads as off.
  const bool on = StaticVariables::iSoundStatus == 1;
  SetActive(Text_SoundOn, on);
  SetActive(Text_SoundOff, !on);
}

void MenuHandler::RefreshAccessibilityLabels() {
  const bool left = StaticVariables::mi_LeftHanded == 1;
  SetActive(Text_LeftHandedOn, left);
  SetActive(Text_LeftHandedOff, !left);
  const bool highContrast = StaticVariables::mi_XRayPalette == StaticVariables::kXRayHighContrast;
  SetActive(Text_XRayHighContrast, highContrast);
  SetActive(Text_XRayStandard, !highContrast);
}

void MenuHandler::OnSignedInResponse() {
  // The log text names the sprite shown next, not the event that arrived.
  sc::Log::Debug("---- Sign OUT");
  SetActive(spr_SignIn, false);
  SetActive(spr_SignOut, true);
}

void MenuHandler::OnSignedOutResponse() {
  sc::Log::Debug("---- Sign IN");
  SetActive(spr_SignIn, true);
  SetActive(spr_SignOut, false);
}

}  // namespace game
