#pragma once
// The armoury of the menu scene: one catalogue of sniper rifles (gun type 1) and one of assault
// rifles (any other type), each gun a 3D model with its name, four statistics and either its price
// or a select state. Buys locked guns with coins, shows upgrade warnings on certain levels and
// launches the mission scene of the selected mode and level through "LoadingScene".
//
// Gun n of a type is entry n-1 of every per-gun array of that type; the number of guns of a type
// is the length of its model array (at most 15, the slots of the ownership string). The catalogue
// values (names, statistics, prices) are set on the component by the scene builder.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/profile/profile_key.h"

namespace game {

class UpgradeManager : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  static inline sc::Ref<UpgradeManager> _instance;

  int mi_GunID = 1;  // the gun on show, within the current gun type
  std::vector<sc::Ref<sc::GameObject>> mg_SniperGuns;
  std::vector<sc::Ref<sc::GameObject>> mg_AssaultGuns;

  sc::Ref<sc::Text> Text_SniperGunName, Text_SniperAccuracy, Text_SniperFireRate, Text_SniperReloadTime,
      Text_SniperMagazine;
  sc::Ref<sc::UiImage> im_SniperAccuracy, im_SniperFireRate, im_SniperReloadTime, im_SniperMagazine;
  std::vector<std::string> ms_SniperGunNames;
  std::vector<float> mf_SniperAccuracy;    // percent
  std::vector<float> mf_SniperFireRate;    // percent
  std::vector<float> mf_SniperReloadTime;  // seconds
  std::vector<float> mf_SniperMagazine;
  sc::Ref<sc::GameObject> mg_XRay;  // X-ray scope badge: every sniper rifle but gun 1
  sc::Ref<sc::GameObject> mg_WarnPanel;

  sc::Ref<sc::Text> Text_AssaultGunName, Text_AssaultAccuracy, Text_AssaultFireRate, Text_AssaultReloadTime,
      Text_AssaultMagazine;
  sc::Ref<sc::UiImage> im_AssaultAccuracy, im_AssaultFireRate, im_AssaultReloadTime, im_AssaultMagazine;
  std::vector<std::string> ms_Assault_GunNames;
  std::vector<float> mf_AssaultAccuracy;
  std::vector<float> mf_AssaultFireRate;
  std::vector<float> mf_AssaultReloadTime;
  std::vector<float> mf_AssaultMagazine;

  sc::Ref<sc::GameObject> mg_BtnBuy_S, mg_BtnBuy_A;          // shown for locked guns
  sc::Ref<sc::GameObject> mg_BtnYoutube_S, mg_BtnYoutube_A;  // subscribe-to-unlock
  sc::Ref<sc::Text> Text_SniperCost, Text_AssaultCost;
  sc::Ref<sc::GameObject> mg_BtnNextS, mg_BtnNextA;
  sc::Ref<sc::GameObject> mg_BtnPrevS, mg_BtnPrevA;
  sc::Ref<sc::GameObject> mg_BtnSelectS, mg_BtnSelectA;  // shown for owned guns
  std::vector<int> mi_SniperCost;
  std::vector<int> mi_AssaultCost;

  sc::Ref<sc::Text> Text_Warnmsg;
  sc::Ref<sc::GameObject> _gArrow;  // hint arrow towards the buy button
  std::vector<sc::Ref<sc::GameObject>> mg_UIObjs;  // pages: 0 sniper, 1 assault; each with a PageAnimHandler

  // Feedback only; the buttons act the same whatever these show.
  sc::Ref<sc::CanvasGroup> cg_BtnPlayS, cg_BtnPlayA;  // HUNT!, dimmed while the gun on show is locked
  sc::Ref<sc::GameObject> mg_Notice;                 // a short message, e.g. the coins a buy lacks
  sc::Ref<sc::Text> Text_Notice;

  static constexpr float kSniperModelScale = 0.7f;
  static constexpr float kAssaultModelScale = 0.9f;
  static constexpr float kModelScaleSeconds = 0.5f;
  static constexpr float kEntryDisplayDelay = 1.0f;
  static constexpr float kBrowseDisplayDelay = 0.15f;
  static constexpr float kWarnDelay = 0.5f;
  static constexpr float kYoutubeDelay = 1.0f;
  static constexpr float kNoticeSeconds = 2.5f;
  static constexpr float kLockedPlayAlpha = 0.45f;

  void Awake() override;
  void OnEnable() override;

  void OnBtnClick(std::string _str);
  void SelectGun(int ID);
  sc::Routine Dispaly_Gun(float _delay);
  sc::Routine Enable_UIObj(int ID);
  void Assign_GunDetails();
  void Check_GunAvailability();
  void PurchaseCheck();
  void Check_Warn();
  void OnYoutube();
  void LoadLevel();

  // Guns of the current gun type (the length of its model array).
  int GunCount() const;

  // "Need 1,500 coins: ..." for a gun of that price the balance cannot pay.
  static std::string NeedCoinsMessage(int price);

 private:
  struct GunType;  // the fields of one gun type
  GunType Current();
  void StartDisplay(float delay);
  // The badge, browsing arrows, figures and buttons of gun mi_GunID, as a display leaves them.
  void FillGunWidgets();
  void Notify(const std::string& message);
  sc::Routine HideNoticeAfter(float seconds);
  void Warn(const char* message);
  void Point();
  void HideWarning();

  uint64_t display_ = 0;
  uint64_t notice_ = 0;
};

}  // namespace game
