#pragma once
// The game's entry point for device-side services (sign-in, leaderboards, sharing, rating,
// more games, adverts). This handler is local: it answers each request at once, logs it,
// remembers its kind and, for some kinds, completes the requester's callback. A device-specific
// handler may override the virtual operations.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/services/service_call_states.h"

namespace game {

class ExternalInterfaceHandler : public sc::Component {
 public:
  using ExternalInterfaceCallBack = std::function<void(eBUTTON_CALL_STATE)>;

  // The one handler, made on first use on a persistent object "ExternalInterfaceHandler"; the
  // first use also keeps the screen from sleeping.
  static ExternalInterfaceHandler* Instance();

  // Pending completion callback of the last request that supplied one.
  ExternalInterfaceCallBack OnInterfaceCallback;

  virtual void OnAdsRelatedCalls(eADS_STATE mAdsState, int levelNo, ExternalInterfaceCallBack onCallBack);
  virtual void OnExternalCallFromGame(eBUTTON_CALL_STATE _touchState, ExternalInterfaceCallBack onCallBack);
  // A short line on screen (LinkNotice, when the scene has one) and in the log.
  virtual void ShowToastMsg(const std::string& description);
  virtual void OnPGSRelatedCalls(eBUTTON_CALL_STATE _touchState, int ScoreVal);
  virtual std::string getStringForPopUps(eBUTTON_CALL_STATE buttonId);
  virtual bool getSocialButtonStatus(eBUTTON_CALL_STATE mState);
  virtual bool getRateShareStatus(eBUTTON_CALL_STATE mState, int levelNo);

  // Service completion: calls the pending callback with mState (the last request's kind when
  // mState is None), then clears it.
  void OnReturn(eBUTTON_CALL_STATE mState, const std::string& _status);
  // A rewarded video was watched: ResumeGame completes the pending callback with ResumeVideoAds;
  // every kind clears it.
  void OnVideoAdsViewSuccess(eVIDEO_ADS_STATE mRewardType);
  void OnSignedInResponse() {}
  void OnSignedOutResponse() {}

  eBUTTON_CALL_STATE buttonState() const { return mButtonState; }
  bool signedIn() const { return isSignedIn; }

 protected:
  eBUTTON_CALL_STATE mButtonState = eBUTTON_CALL_STATE::None;

 private:
  // Calls the pending callback (if any) with `state` and clears it.
  void Complete(eBUTTON_CALL_STATE state);

  static inline sc::Ref<ExternalInterfaceHandler> mInstance;
  std::string _status;
  bool isSignedIn = false;
};

}  // namespace game
