#pragma once
// The persistent advert component: initialises the advert service, keeps one interstitial and
// one rewarded video loaded, shows them when asked, pays 1000 coins per watched rewarded video,
// rotates the three buttons of the mini-advert panel and holds the remote settings delivered with
// the promotion list. The first instance survives scene loads; any later one destroys itself.
//
// Unit identifiers, test mode, test devices, the advert frequency caps, the package identifier and
// the store host come from DeploymentSettings (content/data/deployment.json), never from code.
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/platform/ad_types.h"
#include "engine/platform/advert.h"

namespace game {

class AdManager : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  AdManager();

  // The live instance; when none is recorded, the first AdManager among the loaded objects
  // (null when there is none).
  static AdManager* Instance();

  std::string PackageName;  // the store page's package; the deployment's identifier by default
  sc::Ref<sc::GameObject> Loadingpopup;
  sc::Ref<sc::GameObject> Ratepopup;
  sc::Ref<sc::GameObject> Miniad;
  sc::Ref<sc::GameObject> MiniadButton1;
  sc::Ref<sc::GameObject> MiniadButton2;
  sc::Ref<sc::GameObject> MiniadButton3;

  // Remote settings (written by the promotion list; these values stand until it arrives).
  int Ratelvlnum = 0;             // Dino level after which the rate prompt is offered
  std::string Ratetext;           // the rate prompt's text
  std::string Adsinpagesnum = "0";  // "1": the extra page interstitials are shown
  std::string miniadnum = "0";      // "1": the mini-advert panel is shown

  void Awake() override;

  // Shows the loaded interstitial and requests the next one; nothing when none is loaded.
  void ShowInterstitial();
  // The extra interstitial of a page (mode choice after a mission, armoury play, pause retry):
  // ShowInterstitial when Adsinpagesnum is "1", otherwise nothing.
  void ShowPageInterstitial();
  // Shows the loaded rewarded video and requests the next one at once.
  void ShowRewarded();
  // A rewarded video paid out: 1000 coins into the profile.
  void OnRewardedEarned(const sc::AdReward& args);

  void Callminiad();
  void Hideminiad();
  // Loads scene 1 of the scene list, then switches Loadingpopup off.
  void Callnextscene();
  // Opens the game's web store page; says on screen when it cannot.
  void RateUS();

  bool PageAdvertsEnabled() const { return Adsinpagesnum == "1"; }
  // Which mini-advert button the next panel shows (1 to 3).
  int miniAdTurn() const { return adnum; }
  // Seconds until the frequency caps let the next rewarded video load; 0 when one is loaded or
  // only the load itself is pending.
  double RewardedWaitSeconds() const;
  const sc::AdvertPtr& interstitialView() const { return _admobInterstitialView; }
  const sc::AdvertPtr& rewardedView() const { return _admobRewardedView; }

  static constexpr int kRewardCoins = 1000;

 private:
  void RequestInterstitial();
  void RequestRewarded();
  sc::AdRequest RequestAdmobAd() const;

  bool _testMode = true;
  std::string _admobInterststial;
  std::string _admobRewarded;
  sc::AdvertPtr _admobInterstitialView;
  sc::AdvertPtr _admobRewardedView;
  static inline sc::Ref<AdManager> _instance;
  int adnum = 1;
};

}  // namespace game
