/*
 * Keeps two advert views loaded ahead of need. Awake sets the service up and requests both
 * formats, and a Show call that succeeds uses up the loaded view and requests its replacement. A
 * paid reward ends as coins in StaticVariables. Unit identifiers and test mode are copied from the
 * deployment settings at construction, so they are in place before Awake makes the first requests.
 * The mini-advert panel stands apart from this: it depends on miniadnum and the adnum turn counter
 * and makes no service request.
 */
#include "game/services/ad_manager.h"

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/platform/deployment_settings.h"
#include "engine/platform/local_ad_service.h"
#include "engine/platform/log_text.h"
#include "engine/platform/open_url_policy.h"
#include "game/profile/static_variables.h"
#include "game/services/external_interface_handler.h"
#include "game/services/link_notice.h"

namespace game {

SC_DEFINE_METHODS(AdManager, sc::Component, SC_METHOD(AdManager, ShowInterstitial),
                  SC_METHOD(AdManager, ShowPageInterstitial), SC_METHOD(AdManager, ShowRewarded),
                  SC_METHOD(AdManager, Callminiad), SC_METHOD(AdManager, Hideminiad),
                  SC_METHOD(AdManager, Callnextscene), SC_METHOD(AdManager, RateUS));

AdManager::AdManager() {
  const sc::DeploymentSettings& settings = sc::DeploymentSettings::Get();
  PackageName = settings.packageIdentifier;
  _testMode = settings.advertTestMode;
  _admobInterststial = settings.interstitialUnitId;
  _admobRewarded = settings.rewardedUnitId;
}

AdManager* AdManager::Instance() {
  // Covers calls made before Awake has recorded an instance; what the search finds is kept, so
  // later calls skip it. Without a current world the result is null, so callers have to check it.
  if (!_instance) {
    if (sc::World* world = sc::World::currentOrNull()) _instance = world->FindObjectOfType<AdManager>();
  }
  return _instance.get();
}

void AdManager::Awake() {
  // The comparison with `this` is needed because Instance() may have recorded this very object
  // before its Awake ran; without it the object would destroy itself. A real duplicate returns
  // here, before it can change the caps or request adverts.
  if (_instance && _instance.get() != this) {
    sc::Destroy(&gameObject());
    return;
  }
  _instance = this;
  sc::DontDestroyOnLoad(&gameObject());
  SetActive(Miniad, false);
  sc::LocalAdService& service = sc::LocalAdService::Current();
  // The settings are read, changed and written back whole, so the fields other than the two caps
  // keep their values.
  sc::AdServiceSettings caps = service.settings();
  caps.interstitialCap = sc::DeploymentSettings::Get().interstitialCap;
  caps.rewardedCap = sc::DeploymentSettings::Get().rewardedCap;
  service.SetSettings(caps);
  service.Initialize([] {});
  RequestRewarded();
  RequestInterstitial();
}

sc::AdRequest AdManager::RequestAdmobAd() const {
  sc::AdRequest request;
  if (_testMode) {
    request.testDevices.push_back(sc::AdRequest::kSimulatorDevice);
    for (const std::string& id : sc::DeploymentSettings::Get().testDeviceIds) request.testDevices.push_back(id);
  }
  return request;
}

void AdManager::RequestInterstitial() {
  _admobInterstitialView = sc::LocalAdService::Current().CreateInterstitial(_admobInterststial);
  _admobInterstitialView->Load(RequestAdmobAd());
}

void AdManager::RequestRewarded() {
  _admobRewardedView = sc::LocalAdService::Current().CreateRewarded(_admobRewarded);
  // The callback holds a Ref and tests it, since an advert can pay out after this component is
  // gone. It is added before Load, so no reward can come before there is a listener.
  sc::Ref<AdManager> self(this);
  _admobRewardedView->onUserEarnedReward.Add([self](const sc::AdReward& reward) {
    if (self) self->OnRewardedEarned(reward);
  });
  _admobRewardedView->Load(RequestAdmobAd());
}

void AdManager::ShowInterstitial() {
  if (!_admobInterstitialView || !_admobInterstitialView->IsLoaded()) return;
  // Another advert still on screen: keep this one loaded for the next placement.
  if (!_admobInterstitialView->Show()) return;
  _admobInterstitialView->Destroy();
  RequestInterstitial();
}

void AdManager::ShowPageInterstitial() {
  if (PageAdvertsEnabled()) ShowInterstitial();
}

void AdManager::ShowRewarded() {
  if (!_admobRewardedView || !_admobRewardedView->IsLoaded()) return;
  // A refused Show leaves the loaded video in place, so a later call can offer it again.
  if (!_admobRewardedView->Show()) return;
  // The advert on screen keeps its own subscription, so its reward still arrives.
  RequestRewarded();
}

double AdManager::RewardedWaitSeconds() const {
  if (_admobRewardedView && _admobRewardedView->IsLoaded()) return 0.0;
  return sc::LocalAdService::Current().SecondsUntilAllowed(sc::AdFormat::Rewarded);
}

void AdManager::OnRewardedEarned(const sc::AdReward& /*args*/) {
  StaticVariables::AddCoins(kRewardCoins);
  sc::Log::Debug("---- Rewarded video watched :::: {}", static_cast<int>(StaticVariables::mi_TotalCoins));
}

void AdManager::Callminiad() {
  if (miniadnum != "1") {
    SetActive(Miniad, false);
    return;
  }
  SetActive(Miniad, true);
  // A turn outside 1 to 3 leaves the three buttons as they were. Otherwise exactly one is on: with
  // adnum 2, button 2 is on and buttons 1 and 3 are off.
  if (adnum < 1 || adnum > 3) return;
  SetActive(MiniadButton1, adnum == 1);
  SetActive(MiniadButton2, adnum == 2);
  SetActive(MiniadButton3, adnum == 3);
}

void AdManager::Hideminiad() {
  // The turn runs 1, 2, 3, 1: from 2 the sum 3 is kept, from 3 the sum 4 wraps to 1. It moves when
  // the panel is hidden, so the next showing gets the next button.
  adnum = adnum + 1 == 4 ? 1 : adnum + 1;
  SetActive(Miniad, false);
}

void AdManager::Callnextscene() {
  sc::SceneManager::Current().LoadScene(1);
  SetActive(Loadingpopup, false);
}

void AdManager::RateUS() {
  // PackageName is a public field that may have changed since construction, so it is checked
  // before it becomes part of an address.
  if (!sc::IsValidPackageIdentifier(PackageName)) {
    sc::Log::Warning("AdManager: bad package name '{}'; store page not opened", sc::PrintableForLog(PackageName));
    ExternalInterfaceHandler::Instance()->ShowToastMsg(kStorePageFailure);
    return;
  }
  OpenLink(sc::DeploymentSettings::Get().StorePagePrefix() + PackageName, kStorePageFailure);
}

}  // namespace game
