/*
 * Shows one gun at a time from the sniper or assault catalogue, sells it for coins and starts the
 * mission with it. Both catalogues share one code path: Current binds the fields of the active gun
 * type, and the other methods work through that binding and mi_GunID. A change of gun goes through
 * StartDisplay, whose routine swaps the model, fills the widgets and schedules Check_Warn. Buying
 * updates the coins and ownership strings in StaticVariables, then refreshes the buttons. OnEnable
 * needs the gun type to be set beforehand, and LoadLevel needs the mode and level.
 */
#include "game/frontend/upgrade_manager.h"

#include <fmt/format.h>

#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "game/frontend/menu_handler.h"
#include "game/frontend/menu_sounds.h"
#include "game/frontend/mission_scene_table.h"
#include "game/hud/page_anim_handler.h"
#include "game/profile/static_variables.h"
#include "game/services/ad_manager.h"

namespace game {

// Check_Warn and OnYoutube are started through Invoke by string, so their names here must match
// those calls.
SC_DEFINE_METHODS(UpgradeManager, sc::Component, SC_METHOD(UpgradeManager, OnBtnClick),
                  SC_METHOD(UpgradeManager, SelectGun), SC_METHOD(UpgradeManager, Dispaly_Gun),
                  SC_METHOD(UpgradeManager, Enable_UIObj), SC_METHOD(UpgradeManager, Assign_GunDetails),
                  SC_METHOD(UpgradeManager, Check_GunAvailability), SC_METHOD(UpgradeManager, PurchaseCheck),
                  SC_METHOD(UpgradeManager, Check_Warn), SC_METHOD(UpgradeManager, OnYoutube),
                  SC_METHOD(UpgradeManager, LoadLevel));

using SV = StaticVariables;

namespace {

bool SniperOwned(int gun) { return SV::IsGunOwned(SV::strUnlockedSnipers.get(), gun); }
bool AssaultOwned(int gun) { return SV::IsGunOwned(SV::strUnlockedAssaults.get(), gun); }

void Unlock(const ProfileKey<std::string>& key, int gun) { key = SV::WithGunOwned(key.get(), gun); }

// Entry n-1 of a per-gun array, or nothing when the catalogue has no such entry.
// 1500 -> "1,500".
std::string Grouped(int value) {
  // Widened before negating, since the lowest int has no positive counterpart in int.
  std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
  // Works from the right so that an inserted comma never shifts a position still to come: 1234567
  // becomes 1234,567 at i = 4 and 1,234,567 at i = 1. Stopping above 0 keeps 123 from gaining a
  // leading comma.
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), ",");
  return value < 0 ? "-" + digits : digits;
}

// Guns count from 1, so gun 0 and anything past the end give null, which callers must test. The
// pointer refers into the vector and is good only while the vector is not resized.
template <class T>
const T* Entry(const std::vector<T>& values, int gun) {
  return gun >= 1 && static_cast<size_t>(gun) <= values.size() ? &values[static_cast<size_t>(gun - 1)] : nullptr;
}

}  // namespace

// Holds references, not copies: writing through it changes the component's own widgets and the
// stored profile keys. It is filled by position, so the member order must match both lists in
// Current; two swapped members of the same type would still compile. Use it briefly and never keep
// it longer than the manager.
struct UpgradeManager::GunType {
  std::vector<sc::Ref<sc::GameObject>>& models;
  sc::Ref<sc::Text>&name, &accuracy, &fireRate, &reloadTime, &magazine;
  sc::Ref<sc::UiImage>&accuracyBar, &fireRateBar, &reloadBar, &magazineBar;
  std::vector<std::string>& names;
  std::vector<float>&accuracies, &fireRates, &reloadTimes, &magazines;
  sc::Ref<sc::GameObject>&buy, &youtube, &next, &prev, &select;
  sc::Ref<sc::Text>& cost;
  sc::Ref<sc::CanvasGroup>& play;
  std::vector<int>& prices;
  const ProfileKey<std::string>& unlocked;
  const ProfileKey<std::string>& unlockedShadow;
  const ProfileKey<int>& selected;
  float modelScale;

  int count() const { return static_cast<int>(models.size()); }
  bool owned(int gun) const { return SV::IsGunOwned(unlocked.get(), gun); }
};

// Reads the gun type afresh on each call, so a binding taken earlier does not follow a later
// change of type.
UpgradeManager::GunType UpgradeManager::Current() {
  if (SV::mi_Guntype == GunKind::Sniper)
    return {mg_SniperGuns,       Text_SniperGunName, Text_SniperAccuracy, Text_SniperFireRate, Text_SniperReloadTime,
            Text_SniperMagazine, im_SniperAccuracy,  im_SniperFireRate,   im_SniperReloadTime, im_SniperMagazine,
            ms_SniperGunNames,   mf_SniperAccuracy,  mf_SniperFireRate,   mf_SniperReloadTime, mf_SniperMagazine,
            mg_BtnBuy_S,         mg_BtnYoutube_S,    mg_BtnNextS,         mg_BtnPrevS,         mg_BtnSelectS,
            Text_SniperCost,     cg_BtnPlayS,        mi_SniperCost,      SV::strUnlockedSnipers, SV::strUnlockedSnipers_Original,
            SV::mi_Selected_Sniper, kSniperModelScale};
  return {mg_AssaultGuns,       Text_AssaultGunName, Text_AssaultAccuracy, Text_AssaultFireRate, Text_AssaultReloadTime,
          Text_AssaultMagazine, im_AssaultAccuracy,  im_AssaultFireRate,   im_AssaultReloadTime, im_AssaultMagazine,
          ms_Assault_GunNames,  mf_AssaultAccuracy,  mf_AssaultFireRate,   mf_AssaultReloadTime, mf_AssaultMagazine,
          mg_BtnBuy_A,          mg_BtnYoutube_A,     mg_BtnNextA,          mg_BtnPrevA,          mg_BtnSelectA,
          Text_AssaultCost,     cg_BtnPlayA,         mi_AssaultCost,      SV::strUnlockedAssaults, SV::strUnlockedAssaults_Original,
          SV::mi_Selected_Assault, kAssaultModelScale};
}

// Picks the array itself because Current is not const and cannot be called from here.
int UpgradeManager::GunCount() const {
  return static_cast<int>(SV::mi_Guntype == GunKind::Sniper ? mg_SniperGuns.size() : mg_AssaultGuns.size());
}

void UpgradeManager::Awake() { _instance = this; }

void UpgradeManager::OnEnable() {
  if (!_instance) _instance = this;
  const GunKind type = SV::mi_Guntype;
  const int dino = SV::mi_CurrentLevel, deer = SV::mi_CurrentDeerLevel, wild = SV::mi_CurrentWildLevel;
  if (type == GunKind::Sniper) {
    const bool upgradeLevel = dino == 4 || deer == 4 || wild == 5;
    // On these levels gun 2 is put on show as the suggested buy, but only while guns 2 and 3 are
    // both locked. At Dino level 4 with neither owned, mi_GunID is 2; once gun 3 is owned, the
    // saved selection is shown instead.
    mi_GunID = upgradeLevel && !SniperOwned(2) && !SniperOwned(3) ? 2 : SV::SelectedGun(type, GunCount());
    sc::Log::Debug("--------- Show Sniper ::::: {}", mi_GunID);
    StartCoroutine(Enable_UIObj(0));
  } else if (type == GunKind::Assault) {
    const bool upgradeLevel = dino == 6 || deer == 6 || wild == 6;
    // Same rule as for snipers, applied to the assault guns on level 6.
    mi_GunID = upgradeLevel && !AssaultOwned(2) && !AssaultOwned(3) ? 2 : SV::SelectedGun(type, GunCount());
    sc::Log::Debug("--------- Show Assault ::::: {}", mi_GunID);
    StartCoroutine(Enable_UIObj(1));
  }
  // The page comes in before the display: let it show this gun's figures and buttons already.
  FillGunWidgets();
  // The page appears after 0.1 + 0.15 = 0.25 s, the model after 1 s, and any warning half a second
  // after the model.
  StartDisplay(kEntryDisplayDelay);
  sc::AudioListener::SetVolume(static_cast<float>(SV::iSoundStatus.get()));
  menu_sounds::PlayMenuMusic();
}

sc::Routine UpgradeManager::Enable_UIObj(int ID) {
  co_await sc::Wait(0.1f);
  for (const sc::Ref<sc::GameObject>& page : mg_UIObjs) {
    if (!page) continue;
    if (auto* anim = page->GetComponent<PageAnimHandler>()) anim->Call_TweenOut();
    page->transform().SetLocalScale(sc::Vector3(0.0f));
  }
  co_await sc::Wait(0.15f);
  // Checked only after the old pages are hidden, so an ID without a page leaves none showing.
  if (ID < 0 || ID >= static_cast<int>(mg_UIObjs.size())) co_return;
  sc::GameObject* shown = mg_UIObjs[static_cast<size_t>(ID)].get();
  if (!shown) co_return;
  shown->transform().SetLocalScale(sc::Vector3(1.0f));
  if (auto* anim = shown->GetComponent<PageAnimHandler>()) anim->Call_TweenIn();
}

// The ID is not range-checked here. A number outside the catalogue shows no model and an empty
// name, and PurchaseCheck refuses it for want of a price.
void UpgradeManager::SelectGun(int ID) {
  mi_GunID = ID;
  StartDisplay(kBrowseDisplayDelay);
}

void UpgradeManager::StartDisplay(float delay) {
  // A display still waiting would show the same gun again later and pop its model: replace it.
  if (display_ && world().routines().IsRunning(display_)) StopCoroutine(display_);
  // The handle is kept so that the next call can find and stop this display; quick presses on the
  // arrows therefore end in one model swap.
  display_ = StartCoroutine(Dispaly_Gun(delay));
}

sc::Routine UpgradeManager::Dispaly_Gun(float _delay) {
  // Messages about the previous gun are cleared before the wait rather than after it, so they do
  // not linger over the change.
  HideWarning();
  SetActive(_gArrow, false);
  SetActive(mg_Notice, false);
  co_await sc::Wait(_delay);
  // Bound after the wait, so the gun type and mi_GunID used below are the ones current at that
  // moment.
  GunType gun = Current();
  for (const sc::Ref<sc::GameObject>& model : gun.models) {
    if (!model) continue;
    // Every model is reset to scale zero as well as switched off, which gives the spring tween
    // below a start from nothing even when the same gun is shown again.
    model->SetActive(false);
    model->transform().SetLocalScale(sc::Vector3(0.0f));
  }
  if (const sc::Ref<sc::GameObject>* shown = Entry(gun.models, mi_GunID); shown && *shown) {
    (*shown)->SetActive(true);
    sc::Tween::ScaleTo(shown->get(), sc::Vector3(gun.modelScale),
                       {.time = kModelScaleSeconds, .ease = sc::EaseType::Spring});
  }
  // Comes 0.5 s after the model, so when browsing a warning appears about 0.65 s after the press.
  Invoke("Check_Warn", kWarnDelay);
  FillGunWidgets();
}

void UpgradeManager::FillGunWidgets() {
  GunType gun = Current();
  // The badge belongs to the sniper page alone, so it is left untouched for assault guns.
  if (SV::mi_Guntype == GunKind::Sniper) SetActive(mg_XRay, mi_GunID != 1);
  // With five guns, gun 5 hides the next arrow and gun 1 hides the previous one, the same limits
  // that OnBtnClick enforces.
  SetActive(gun.next, mi_GunID < gun.count());
  SetActive(gun.prev, mi_GunID > 1);
  Assign_GunDetails();
  Check_GunAvailability();
}

void UpgradeManager::Assign_GunDetails() {
  GunType gun = Current();
  const int n = mi_GunID;
  const float count = static_cast<float>(gun.count());
  if (gun.name) {
    // A missing name blanks the label, whereas a missing figure below leaves its label and bar as
    // they were.
    const std::string* name = Entry(gun.names, n);
    gun.name->text = name ? *name : std::string();
  }
  auto show = [n](std::vector<float>& values, sc::Ref<sc::Text>& label, sc::Ref<sc::UiImage>& bar, const char* suffix,
                  float scale) {
    const float* v = Entry(values, n);
    if (!v) return;
    if (label) label->text = fmt::format("{}{}", *v, suffix);
    // An accuracy of 85 fills 85 / 100 = 0.85 of the bar. The scale test prevents a division by
    // zero when the type has no models.
    if (bar && scale > 0.0f) bar->fillAmount = *v / scale;
  };
  show(gun.accuracies, gun.accuracy, gun.accuracyBar, " %", 100.0f);
  show(gun.fireRates, gun.fireRate, gun.fireRateBar, " %", 100.0f);
  // Reload time and magazine bars are measured against the number of guns: with five guns, a 2 s
  // reload fills 2 / 5 = 0.4.
  show(gun.reloadTimes, gun.reloadTime, gun.reloadBar, "s", count);
  show(gun.magazines, gun.magazine, gun.magazineBar, "", count);
}

// Depends only on the ownership string and mi_GunID, so it can be called again after any unlock
// without a new display. Buy and select are never shown together.
void UpgradeManager::Check_GunAvailability() {
  GunType gun = Current();
  SetActive(gun.youtube, false);
  // Only dims the button; a press on it still arrives and is handled as a purchase in OnBtnClick.
  if (gun.play) gun.play->alpha = gun.owned(mi_GunID) ? 1.0f : kLockedPlayAlpha;
  if (gun.owned(mi_GunID)) {
    SetActive(gun.buy, false);
    SetActive(gun.select, true);
  } else {
    SetActive(gun.buy, true);
    if (const int* price = Entry(gun.prices, mi_GunID); price && gun.cost) gun.cost->text = std::to_string(*price);
    SetActive(gun.select, false);
  }
}

// Every check comes before the first write, so a refused purchase changes neither the coins nor
// the ownership.
void UpgradeManager::PurchaseCheck() {
  GunType gun = Current();
  const int n = mi_GunID;
  const int* price = Entry(gun.prices, n);
  // A gun without a price, or one already owned (a buy pressed while another gun is coming on
  // show), is never charged for.
  if (!price || n > SV::kGunSlots || gun.owned(n)) return;
  // Having exactly the price is enough: 1500 coins buy a 1500 coin gun and leave 0.
  if (SV::mi_TotalCoins < *price) {
    Notify(NeedCoinsMessage(*price));
    return;
  }
  sc::Log::Debug("---- Purchase  Success");
  SV::mi_TotalCoins = SV::mi_TotalCoins - *price;
  Unlock(gun.unlocked, n);
  // A purchase is recorded in both ownership strings, so a change to one write needs the same
  // change in the other.
  Unlock(gun.unlockedShadow, n);
  menu_sounds::PlayGunUnlocked();
  // Must follow the unlock, because it reads the ownership string to swap the buy button for
  // select.
  Check_GunAvailability();
  HideWarning();
  SetActive(_gArrow, false);
  SetActive(mg_Notice, false);
}

std::string UpgradeManager::NeedCoinsMessage(int price) {
  return fmt::format("Need {} coins: get FREE COINS on the main menu", Grouped(price));
}

void UpgradeManager::Notify(const std::string& message) {
  if (Text_Notice) Text_Notice->text = message;
  SetActive(mg_Notice, true);
  // Without stopping the earlier timer, a second message shown 2 s after the first would vanish
  // after 0.5 s instead of 2.5 s.
  if (notice_ && world().routines().IsRunning(notice_)) StopCoroutine(notice_);
  notice_ = StartCoroutine(HideNoticeAfter(kNoticeSeconds));
}

sc::Routine UpgradeManager::HideNoticeAfter(float seconds) {
  co_await sc::Wait(seconds);
  SetActive(mg_Notice, false);
}

// Unlocks gun 2 of the current type whichever gun is on show, then redraws the buttons for
// mi_GunID.
void UpgradeManager::OnYoutube() {
  const bool sniper = SV::mi_Guntype == GunKind::Sniper;
  Unlock(sniper ? SV::strUnlockedSnipers : SV::strUnlockedAssaults, 2);
  if (sniper) HideWarning();
  (_instance ? _instance.get() : this)->Check_GunAvailability();
}

void UpgradeManager::Warn(const char* message) {
  SetActive(mg_WarnPanel, true);
  if (Text_Warnmsg) Text_Warnmsg->text = message;
}

// The arrow shows only while gun 2 is on display; for another gun this call also hides it.
void UpgradeManager::Point() { SetActive(_gArrow, mi_GunID == 2); }

void UpgradeManager::HideWarning() {
  if (mg_WarnPanel && mg_WarnPanel->activeSelf()) mg_WarnPanel->SetActive(false);
}

// Runs after each display and looks at the stored levels of all three campaigns. In the first
// chain the earliest match wins. The Wild level 5 test stands apart, so it can run as well and
// replace the text: with Dino at 4, Wild at 5 and snipers 2 and 3 locked, its message is the one
// left.
void UpgradeManager::Check_Warn() {
  const int dino = SV::mi_CurrentLevel, deer = SV::mi_CurrentDeerLevel, wild = SV::mi_CurrentWildLevel;
  if (dino == 4 || deer == 4) {
    if (!SniperOwned(2) && !SniperOwned(3)) {
      sc::Log::Debug("---- Show Upgrade Warn");
      Warn("Upgrade you'r Gun, X-Ray Scope recommended");
      Point();
    }
    // Judged after the warning, so a better gun overrides it: with only gun 4 owned, the panel is
    // raised above and hidden again here in the same call.
    if (SniperOwned(3) || SniperOwned(4)) HideWarning();
  } else if (dino == 11) {
    if (!SniperOwned(3) && !SniperOwned(4)) Warn("Sniper Gun Upgrade recommended");
    // The hiding set is one gun higher than on level 4, so owning gun 3 alone neither raises nor
    // hides the panel.
    if (SniperOwned(4) || SniperOwned(5)) HideWarning();
  } else if (dino == 6 || wild == 6) {
    if (!AssaultOwned(2) && !AssaultOwned(3)) {
      Warn("Assault Gun Upgrade recommended.");
      Point();
    }
    if (AssaultOwned(3) || AssaultOwned(4)) HideWarning();
  } else if (dino == 8) {
    if (!AssaultOwned(3)) Warn("Assault Gun Upgrade recommended.");
    if (AssaultOwned(4) || AssaultOwned(5)) HideWarning();
  }
  if (wild == 5) {
    if (!SniperOwned(2)) {
      sc::Log::Debug("---- Show Upgrade Warn");
      Warn("For Better Performance Upgrade You'r Sniper");
      Point();
    }
    if (SniperOwned(3) || SniperOwned(4)) HideWarning();
  }
}

void UpgradeManager::LoadLevel() {
  // The gun on show becomes the saved selection. OnBtnClick calls this only when that gun is
  // owned, a condition not tested again here.
  if (SV::mi_Guntype == GunKind::Sniper)
    SV::mi_Selected_Sniper = mi_GunID;
  else
    SV::mi_Selected_Assault = mi_GunID;
  const HuntMode mode = SV::_iSelectedMode;
  // Free world has no level to look up, so 0 stands in and the scene table ignores it.
  const int level = mode == HuntMode::FreeWorld ? 0 : SV::CurrentLevelKey(mode).get();
  const std::string_view scene = MissionSceneFor(mode, level);
  // An empty name means the table has no scene for this mode and level; the previously stored name
  // then stays and is what gets loaded.
  if (!scene.empty()) SV::_sSceneToLoad = std::string(scene);
  sc::Log::Debug("---- Load Level :::: {}", SV::_sSceneToLoad);
  sc::SceneManager::Current().LoadScene(scenes::kLoading);
}

void UpgradeManager::OnBtnClick(std::string _str) {
  menu_sounds::PlayClick();
  if (_str == "Btn_NextUpgrade") {
    if (mi_GunID < GunCount()) {
      ++mi_GunID;
      StartDisplay(kBrowseDisplayDelay);
    }
  } else if (_str == "Btn_PrevUpgrade") {
    if (mi_GunID > 1) {
      --mi_GunID;
      StartDisplay(kBrowseDisplayDelay);
    }
  } else if (_str == "Btn_Buy") {
    PurchaseCheck();
  } else if (_str == "Btn_Play") {
    if (AdManager* ads = AdManager::Instance(); ads && ads->Adsinpagesnum == "1") ads->ShowInterstitial();
    // Play on a locked gun becomes a purchase attempt. If it succeeds the mission still does not
    // start: the gun is now owned and a second press launches it. The nested call also plays the
    // click again.
    if (Current().owned(mi_GunID))
      LoadLevel();
    else
      OnBtnClick("Btn_Buy");
  } else if (_str == "Btn_Back") {
    // Set before Check_PageEnable, which reads it to return to the level list rather than the main
    // page.
    SV::mb_ShowLevelsel = true;
    if (MenuHandler* menu = MenuHandler::_instance.get()) menu->Check_PageEnable();
    // Models of both types are switched off one by one, whichever type was on show.
    for (const sc::Ref<sc::GameObject>& model : mg_SniperGuns) SetActive(model, false);
    for (const sc::Ref<sc::GameObject>& model : mg_AssaultGuns) SetActive(model, false);
  } else if (_str == "Btn_Youtube") {
    Invoke("OnYoutube", kYoutubeDelay);
  }
}

}  // namespace game
