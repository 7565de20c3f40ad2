/*
 * Drives the mission HUD: a coroutine swaps screens for a given mission state, OnBtnClick turns
 * button names into state, time-scale and scene changes, and the x-ray meter runs on a drain tween
 * and a refill tween. The state itself is kept in GameManager, and the pause, resume and retry
 * buttons write it from here. Delayed steps and tween callbacks are given as method names, so a
 * renamed method has to be changed in the method table and in those strings together.
 */
#include "game/hud/in_game_ui_handler.h"

#include <string_view>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/color_adjust_effect.h"
#include "engine/tween/tween.h"
#include "game/flow/sound_manager.h"
#include "game/hud/fade_in_out.h"
#include "game/hud/page_anim_handler.h"
#include "game/mission/game_manager.h"
#include "game/mission/level_info.h"
#include "game/mission/level_manager.h"
#include "game/profile/static_variables.h"
#include "game/services/ad_manager.h"

namespace game {

SC_DEFINE_METHODS(InGameUIHandler, sc::Component, SC_METHOD(InGameUIHandler, Show_PlayArea),
                  SC_METHOD(InGameUIHandler, OnBtnClick), SC_METHOD(InGameUIHandler, FillImage),
                  SC_METHOD(InGameUIHandler, DisableXRay), SC_METHOD(InGameUIHandler, Show_ShotName),
                  SC_METHOD(InGameUIHandler, SettoDefault), SC_METHOD(InGameUIHandler, DisplayName),
                  SC_METHOD(InGameUIHandler, Show_Scratch), SC_METHOD(InGameUIHandler, FillScratch),
                  SC_METHOD(InGameUIHandler, Show_LC), SC_METHOD(InGameUIHandler, Show_LCProperties),
                  SC_METHOD(InGameUIHandler, Show_LFProperties), SC_METHOD(InGameUIHandler, Update_RewardsText),
                  SC_METHOD(InGameUIHandler, SetHeadshot), SC_METHOD(InGameUIHandler, SetBrainshot),
                  SC_METHOD(InGameUIHandler, SetLungshot), SC_METHOD(InGameUIHandler, SetHeartshot),
                  SC_METHOD(InGameUIHandler, IncScore), SC_METHOD(InGameUIHandler, IncTotalScore),
                  SC_METHOD(InGameUIHandler, Call_DbleRewardSuccess), SC_METHOD(InGameUIHandler, callratepopup),
                  SC_METHOD(InGameUIHandler, OnLCNext));

namespace {

using SV = StaticVariables;
using State = GameState;

void TweenIn(const sc::Ref<PageAnimHandler>& page) {
  if (page) page->Call_TweenIn();
}
void TweenOut(const sc::Ref<PageAnimHandler>& page) {
  if (page) page->Call_TweenOut();
}

// The entry for a 1-based level number; empty when the list has none.
std::string MessageFor(const std::vector<std::string>& messages, int level) {
  // With 30 messages, level 30 reads index 29 and level 31 gives an empty string; level 0 becomes
  // -1, hence the lower bound.
  const int i = level - 1;
  return i >= 0 && i < static_cast<int>(messages.size()) ? messages[i] : std::string();
}

// The objectives component of the level being played.
LevelInfo* PlayedLevel() {
  // The manager's own reference wins; the LevelInfo singleton serves when there is no manager or
  // it has no level set.
  if (GameManager* gm = GameManager::_instance.get(); gm && gm->scr_LevelInfo) return gm->scr_LevelInfo.get();
  return LevelInfo::_instance.get();
}

void SetState(State s) {
  if (GameManager* gm = GameManager::_instance.get()) gm->m_GameState = s;
}

}  // namespace

void InGameUIHandler::Awake() { _instance = this; }

// --- screens ---------------------------------------------------------------------------------

sc::Routine InGameUIHandler::Show_UIObj(GameState m_UIState, float _dely) {
  // The reference lets the code after the wait notice that the HUD has been destroyed in the
  // meantime.
  sc::Ref<InGameUIHandler> self(this);  // the routine belongs to the caller
  co_await sc::Wait(_dely);
  if (!self) co_return;
  switch (m_UIState) {
    case State::Objective: {
      TweenIn(mg_Objective);
      const HuntMode mode = SV::_iSelectedMode;
      if (Text_Objective) {
        // A mode other than these three, such as FreeWorld, leaves the text as it is.
        if (mode == HuntMode::Dino) Text_Objective->text = MessageFor(ms_LvlObjmsgs, SV::mi_CurrentLevel);
        if (mode == HuntMode::Deer) Text_Objective->text = MessageFor(Deer_LvlObjmsgs, SV::mi_CurrentDeerLevel);
        if (mode == HuntMode::Wild) Text_Objective->text = MessageFor(Wild_LvlObjmsgs, SV::mi_CurrentWildLevel);
      }
      const int dinoLevel = SV::mi_CurrentLevel;
      SetActive(mg_WKPt, dinoLevel == 9 || dinoLevel == 24 || dinoLevel == 29);
      break;
    }
    case State::GamePlay:
      TweenOut(mg_Objective);
      TweenIn(mg_PlayArea);
      Show_PlayArea();
      break;
    // Show_LC does its own page swaps and sounds and schedules the payment.
    case State::LC: Show_LC(); break;
    case State::LF:
      if (Sound_Manager* sm = Sound_Manager::_instance.get()) {
        // Stopping comes first, or it would silence the failure sound as well.
        sm->Stop_AllSounds();
        if (sm->Sound_LeveFail) sm->Sound_LeveFail->Play();
      }
      TweenOut(mg_Objective);
      TweenOut(mg_PlayArea);
      TweenIn(mg_LF);
      TweenOut(mg_LC);
      SetActive(mg_Pause, false);
      // Show_LFProperties pays the consolation coins, so each pass through this case leads to one
      // payment.
      Invoke("Show_LFProperties", 0.5f);
      break;
    default: break;
  }
}

void InGameUIHandler::Show_PlayArea() {
  const bool sniper = SV::mi_Guntype == GunKind::Sniper;
  // The gun type shows exactly one of the two zoom controls: the slider for a sniper rifle, the
  // button for anything else.
  SetActive(mg_Slider, sniper);
  SetActive(mg_BtnZoom, !sniper);
  if (Text_ShotName) m_color = Text_ShotName->color;
  // The first Dino level hides the fire button until the zoom tutorial brings it back.
  const bool firstDinoLevel = SV::_iSelectedMode == HuntMode::Dino && SV::mi_CurrentLevel == 1;
  SetActive(_gBtnShoot, !firstDinoLevel);
}

void InGameUIHandler::Show_Tuto(int _val, bool _isActive) {
  // An index outside the list is ignored.
  if (_val >= 0 && _val < static_cast<int>(mg_Tuto.size())) SetActive(mg_Tuto[_val], _isActive);
}

sc::Routine InGameUIHandler::Show_XRayPopup(float _delay, bool _status) {
  sc::Ref<InGameUIHandler> self(this);
  co_await sc::Wait(_delay);
  if (!self) co_return;
  SetActive(_gXRayPopup, _status);
  // Showing the popup stops game time and hiding it starts time again; the Btn_ContinueXRay branch
  // undoes both as well.
  sc::Time::timeScale = _status ? 0.0f : 1.0f;
}

// --- buttons ---------------------------------------------------------------------------------

void InGameUIHandler::OnBtnClick(std::string _str) {
  // The click sounds for every name, including those that no branch below handles.
  if (Sound_Manager* sm = Sound_Manager::_instance.get(); sm && sm->Sound_Button) sm->Sound_Button->Play();
  const std::string_view name = _str;
  AdManager* ads = AdManager::Instance();

  if (name == "Btn_Begin") {
    if (GameManager* gm = GameManager::_instance.get()) gm->Disable_Objective();
    if (LevelManager* lm = LevelManager::_instance.get()) lm->Enable_Level();
    // The routine runs on this HUD, while the tweens it starts sit on the FadeInOut object.
    if (FadeInOut* fade = FadeInOut::_instance.get()) StartCoroutine(fade->Call_Fade(0.01f));
  } else if (name == "Btn_Pause") {
    // State, pause screen and time scale change together. BackKeyPause reads the first two to
    // decide what the next press does, so a change to one of them must keep the others in step.
    SetState(State::Pause);
    SetActive(mg_Pause, true);
    sc::Time::timeScale = 0.0f;
  } else if (name == "Btn_Resume") {
    // Undoes the three steps of Btn_Pause.
    sc::Time::timeScale = 1.0f;
    SetState(State::GamePlay);
    SetActive(mg_Pause, false);
  } else if (name == "Btn_PauseRetry") {
    // The paused mission ends as failed.
    sc::Time::timeScale = 1.0f;
    if (ads && ads->Adsinpagesnum == "1") ads->ShowInterstitial();
    SetActive(mg_Pause, false);
    SetState(State::LF);
    // The time scale is back at 1 by now; the 0.1 s wait counts scaled time and would not end
    // while the game is paused.
    StartCoroutine(Show_UIObj(State::LF, 0.1f));
  } else if (name == "Btn_AssaultReload") {
    if (GameManager* gm = GameManager::_instance.get()) gm->Call_AssaultReload();
  } else if (name == "Btn_XRay") {
    ToggleXRay();
  } else if (name == "Btn_ContinueXRay") {
    sc::Time::timeScale = 1.0f;
    SetActive(_gXRayPopup, false);
  } else if (name == "Btn_SniperTuto") {
    Show_Tuto(0, false);
    // Where the fire button waits for the first look through the scope, point at the slider.
    if (_gBtnShoot && !_gBtnShoot->activeSelf()) SetActive(_gZoomTuto, true);
  } else if (name == "Btn_AssaultTuto") {
    Show_Tuto(1, false);
  } else if (name == "Btn_NextLevel") {
    if (ads) ads->Hideminiad();
    OnLCNext();
  } else if (name == "Btn_LFRetry") {
    if (ads) ads->ShowInterstitial();
    // A retry does not restart the mission here: it goes through the menu scene, with the flag
    // asking for the level list.
    SV::mb_ShowLevelsel = true;
    LoadMenu();
  } else if (name == "Btn_Menu") {
    // The return flags stay as they are.
    if (ads) ads->Hideminiad();
    // This can be reached from the pause screen with time stopped, and timeScale is global, so it
    // is restored before the scene changes.
    sc::Time::timeScale = 1.0f;
    if (ads) ads->ShowInterstitial();
    LoadMenu();
  }
  // "Btn_FreeCash", "Btn_FreeGifts", "Btn_DbleReward", "Btn_FShare", "Btn_MG" and unknown names:
  // their behaviour, if any, comes from other components bound to the button.
}

void InGameUIHandler::LoadMenu() {
  // Only the loading scene is loaded here; the real destination travels in this static, which
  // therefore has to be set first.
  SV::_sSceneToLoad = scenes::kMenu;
  sc::World::current().scenes().LoadScene(scenes::kLoading);
}

// --- x-ray -----------------------------------------------------------------------------------

void InGameUIHandler::ToggleXRay() {
  // The button acts only above half charge, for switching off as well as on: at 0.7 a press
  // toggles the mode, at 0.4 it does not and a running drain goes on to 0.
  if (im_XRayFill && im_XRayFill->fillAmount > 0.5f) {
    GameManager* gm = GameManager::_instance.get();
    if (gm && gm->mb_XRayOn) {
      DisableXRay();
      // The charge is above 0.5 here, so DisableXRay has started no refill and this ends the
      // drain. Left running, the drain would empty the meter and call DisableXRay a second time.
      sc::Tween::StopAll(&im_XRayFill->gameObject());
    } else {
      if (LevelInfo* level = PlayedLevel()) level->Call_XRayMode(true);
      // Draining starts from the charge that is left, which need not be a full meter.
      Fill_XRay(true, im_XRayFill->fillAmount);
      SetXRayFilter(true);
    }
  }
  // Outside the charge test, so any press closes the tutorial panel, even one that switches
  // nothing.
  if (mg_XRayTuto && mg_XRayTuto->activeSelf()) mg_XRayTuto->SetActive(false);
}

// _val matters only when draining; a refill runs from 0 to 1 whatever is passed. The durations are
// fixed too, so a drain from 0.6 takes the same 20 seconds as one from 1.0. Both tweens sit on the
// meter's own object, which is what lets ToggleXRay stop them without touching other tweens of the
// HUD.
void InGameUIHandler::Fill_XRay(bool _dec, float _val) {
  if (!im_XRayFill) return;
  sc::GameObject* meter = &im_XRayFill->gameObject();
  if (_dec)
    sc::Tween::ValueTo(meter, _val, 0.0f,
                       {.time = kXRayDrainSeconds, .onUpdate = "FillImage", .onUpdateTarget = this,
                        .onComplete = "DisableXRay"});
  else
    sc::Tween::ValueTo(meter, 0.0f, 1.0f,
                       {.time = kXRayRefillSeconds, .onUpdate = "FillImage", .onUpdateTarget = this});
}

void InGameUIHandler::FillImage(float _val) {
  if (im_XRayFill) im_XRayFill->fillAmount = _val;
}

// Called when the drain has run out, with the charge at 0, and by ToggleXRay, with the charge
// above 0.5. The 0.1 limit below tells the two apart, so that only an emptied meter refills by
// itself.
void InGameUIHandler::DisableXRay() {
  if (LevelInfo* level = PlayedLevel()) level->Call_XRayMode(false);
  SetXRayFilter(false);
  // Switched off by hand with charge left, the meter stays where it stopped.
  if (im_XRayFill && im_XRayFill->fillAmount <= 0.1f) Fill_XRay(false, 0.0f);
}

// The filter is looked up on the main camera at each call; without a camera or that component, the
// x-ray mode changes with no filter.
void InGameUIHandler::SetXRayFilter(bool on) {
  if (sc::Camera* cam = sc::Camera::main())
    if (auto* filter = cam->gameObject().GetComponent<sc::ColorAdjustEffect>()) filter->SetEnabled(on);
}

// --- texts and overlays ----------------------------------------------------------------------

void InGameUIHandler::Show_ShotName(std::string _str) {
  if (!Text_ShotName) return;
  // Up by 50 units from where it stands, in the parent's space: pages grow from a scale with z 0,
  // under which a move in world space could not be mapped back.
  sc::GameObject& node = Text_ShotName->gameObject();
  sc::Tween::MoveTo(&node, node.transform().localPosition() + sc::Vector3(0.0f, 50.0f, 0.0f),
                    {.time = 0.8f, .isLocal = true});
  Text_ShotName->text = std::move(_str);
  // The move ends at 0.8 s and the reset comes at 1 s, so the tween is over before SettoDefault
  // clears the text and puts the label back at its local origin for the next name.
  Invoke("SettoDefault", 1.0f);
}

void InGameUIHandler::SettoDefault() {
  if (!Text_ShotName) return;
  Text_ShotName->text.clear();
  Text_ShotName->transform().SetLocalPosition(sc::Vector3(0.0f));
}

void InGameUIHandler::DisplayName(std::string _msg) {
  if (Text_DisplayName) Text_DisplayName->text = std::move(_msg);
}

void InGameUIHandler::Show_Scratch() {
  if (!im_Scratch) return;
  // With no sprites in the list, the image keeps the one it has.
  if (!spr_scratches.empty())
    im_Scratch->sprite = spr_scratches[sc::Random::Range(0, static_cast<int>(spr_scratches.size()))];
  // Wipes the overlay in by raising its fill amount through FillScratch.
  sc::Tween::ValueTo(&gameObject(), 0.0f, 1.0f, {.time = 0.75f, .onUpdate = "FillScratch", .onUpdateTarget = this});
}

void InGameUIHandler::FillScratch(float _val) {
  if (im_Scratch) im_Scratch->fillAmount = _val;
}

}  // namespace game
