/*
 * Answers the game's service requests locally, mostly by writing log lines. A request for an
 * advert or an external service records its kind in mButtonState and may store a callback in the
 * single OnInterfaceCallback slot; Complete empties that slot and calls what it held. Some kinds
 * complete within the request itself, while others leave the callback waiting for OnReturn or
 * OnVideoAdsViewSuccess. With one slot, a new request that brings a callback replaces one still
 * waiting.
 */
#include "game/services/external_interface_handler.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/platform/deployment_settings.h"
#include "engine/platform/platform.h"
#include "game/services/link_notice.h"

namespace game {
namespace {

using S = eBUTTON_CALL_STATE;

// Gives null for a state without a line of its own; OnAdsRelatedCalls tests for that and then logs
// just the state's name.
const char* PlacementLine(eADS_STATE state) {
  switch (state) {
    case eADS_STATE::Menu: return "************* MENU Ads Success:";
    case eADS_STATE::GamePlay: return "************* GAME PLAY Ads Success:";
    case eADS_STATE::LevelComplete: return "************* LEVEL COMPLETE Ads Success:";
    case eADS_STATE::LevelFailed: return "************* LEVEL FAIL Ads Success:";
    case eADS_STATE::ResumePage: return "************* Resume Page Ads Success:";
    case eADS_STATE::LevelSelection: return "************* Level Selection Ads Success:";
    case eADS_STATE::Pause: return "************* Pause Ads Success:";
    default: return nullptr;
  }
}

}  // namespace

ExternalInterfaceHandler* ExternalInterfaceHandler::Instance() {
  // Callers use the result without a null check, so a missing handler is created here rather than
  // reported. The object is kept across scene loads, and with it any callback still pending.
  if (!mInstance) {
    sc::GameObject* obj = sc::GameObject::Create("ExternalInterfaceHandler");
    sc::DontDestroyOnLoad(obj);
    mInstance = obj->AddComponent<ExternalInterfaceHandler>();
    sc::Platform::SetScreenSleep(false);
  }
  return mInstance.get();
}

void ExternalInterfaceHandler::Complete(eBUTTON_CALL_STATE state) {
  // Taken out first, so a callback that makes a new request keeps that request's callback.
  ExternalInterfaceCallBack callback = std::exchange(OnInterfaceCallback, nullptr);
  // An empty slot is normal, as a request may come without a callback, and calling an empty
  // std::function would throw. A second completion in a row therefore does nothing.
  if (callback) callback(state);
}

void ExternalInterfaceHandler::OnAdsRelatedCalls(eADS_STATE mAdsState, int /*levelNo*/,
                                                 ExternalInterfaceCallBack onCallBack) {
  sc::Log::Debug("Ads State::{}", NameOf(mAdsState));
  // Each placement is recorded as the one kind AdsState, so a later OnReturn with None passes
  // AdsState to the callback, not the placement.
  mButtonState = S::AdsState;
  if (onCallBack) OnInterfaceCallback = std::move(onCallBack);
  if (const char* line = PlacementLine(mAdsState)) sc::Log::Debug("{}", line);
}

void ExternalInterfaceHandler::OnExternalCallFromGame(eBUTTON_CALL_STATE _touchState,
                                                      ExternalInterfaceCallBack onCallBack) {
  sc::Log::Debug("::{}", NameOf(_touchState));
  mButtonState = _touchState;
  // Stored before the switch, because the kinds that complete at once take the callback from the
  // slot. For ResumeVideoAds, FBShare and Rate it therefore runs before this call returns, and the
  // requester must be ready for that. After CoinVideoAds, by contrast, it stays in the slot. A
  // request without a callback leaves the slot as it was.
  if (onCallBack) OnInterfaceCallback = std::move(onCallBack);
  switch (_touchState) {
    case S::PromoCode: sc::Log::Debug("************* PROMO CODE Success:"); break;
    case S::CoinVideoAds: sc::Log::Debug("************* COIN VIDEO Success:"); break;
    case S::ResumeVideoAds:
      sc::Log::Debug("************* RESUME VIDEO Success:");
      Complete(mButtonState);
      break;
    case S::MoreGames: sc::Log::Debug("************* MORE GAMES Success:"); break;
    case S::FBShare:
      sc::Log::Debug("************* FBSHARE Success:");
      Complete(mButtonState);
      break;
    case S::Rate:
      sc::Log::Debug("************* Rate Success:");
      Complete(mButtonState);
      break;
    case S::GiftBox: sc::Log::Debug("************* Gift Box Success:"); break;
    case S::YouTubeSubscribe: sc::Log::Debug("************* Subscribe Success:"); break;
    default: break;  // SubscribeToUnlock and the rest: nothing logged, callback kept
  }
}

void ExternalInterfaceHandler::ShowToastMsg(const std::string& description) {
  // The log gets the text through PrintableForLog, while the notice gets it as it was passed in.
  sc::Log::Debug("SHOW TOAST SUCCESS :: {}", sc::PrintableForLog(description));
  if (LinkNotice* notice = LinkNotice::instance.get()) notice->Show(description);
}

void ExternalInterfaceHandler::OnPGSRelatedCalls(eBUTTON_CALL_STATE _touchState, int ScoreVal) {
  switch (_touchState) {
    case S::SignIn:
      sc::Log::Debug("SIGN IN :: SUCCESS");
      // SignIn works as a toggle: the first request signs in, the next one signs out again.
      isSignedIn = !isSignedIn;
      break;
    case S::ShowLeaderboard:
    case S::ShowAchievement: sc::Log::Debug("************* Show Achievement Success:"); break;
    case S::SubmitScore: sc::Log::Debug("************* Submit Score Success:{}", ScoreVal); break;
    case S::SubmitAchievement: sc::Log::Debug("************* Show Achievement Success:{}", ScoreVal); break;
    default: break;
  }
}

std::string ExternalInterfaceHandler::getStringForPopUps(eBUTTON_CALL_STATE buttonId) {
  const std::string& product = sc::DeploymentSettings::Get().productName;
  switch (buttonId) {
    // The number is drawn afresh at each call, so a caller that needs a stable text has to keep
    // the first result.
    case S::MoreGames: return std::to_string(sc::Random::Range(1, 5));
    case S::FBShare: return "Like Playing" + product + " Please Share your happiness!!";
    case S::Rate: return "Like Playing" + product + " Please Rate Us!!";
    default: return "Buy";
  }
}

bool ExternalInterfaceHandler::getSocialButtonStatus(eBUTTON_CALL_STATE mState) { return mState == S::SignIn; }

// The levels are matched exactly, not as minimums: FBShare is true at level 5 alone and Rate at
// level 2 alone, so level 6 gives false for both.
bool ExternalInterfaceHandler::getRateShareStatus(eBUTTON_CALL_STATE mState, int levelNo) {
  if (mState == S::FBShare) return levelNo == 5;
  if (mState == S::Rate) return levelNo == 2;
  return false;
}

void ExternalInterfaceHandler::OnReturn(eBUTTON_CALL_STATE mState, const std::string& /*_status*/) {
  // After a CoinVideoAds request, for example, None reaches the callback as CoinVideoAds, while
  // MoreGames is passed on as MoreGames.
  Complete(mState == S::None ? mButtonState : mState);
}

void ExternalInterfaceHandler::OnVideoAdsViewSuccess(eVIDEO_ADS_STATE mRewardType) {
  sc::Log::Debug("TYPE ::{}", NameOf(mRewardType));
  if (mRewardType == eVIDEO_ADS_STATE::ResumeGame) {
    Complete(S::ResumeVideoAds);
  } else {
    // Dropped without being called, so that a later completion of some other request cannot set it
    // off.
    OnInterfaceCallback = nullptr;
  }
}

}  // namespace game
