#pragma once
// Kinds of requests to the device-side services, advert placements and rewarded-video kinds,
// shared by the service bridge and its callers.
#include <cstdint>
#include <string>

namespace game {

enum class eBUTTON_CALL_STATE : int32_t {
  None = 0,
  SignIn = 1,
  ShowLeaderboard = 2,
  ShowAchievement = 3,
  SubmitScore = 4,
  SubmitAchievement = 5,
  PromoCode = 6,
  CoinVideoAds = 7,
  ResumeVideoAds = 8,
  MoreGames = 10,
  FBShare = 11,
  SubscribeToUnlock = 12,
  Rate = 13,
  GiftBox = 18,
  YouTubeSubscribe = 19,
  AdsState = 20,
};

enum class eADS_STATE : int32_t {
  None = 0,
  Menu = 1,
  GamePlay = 2,
  LevelComplete = 3,
  LevelFailed = 4,
  ResumePage = 5,
  LevelSelection = 6,
  Pause = 7,
};

enum class eVIDEO_ADS_STATE : int32_t {
  None = 0,
  Coin = 1,
  ResumeGame = 2,
};

// The value's name ("PromoCode"); a value without a name gives its number in decimal.
std::string NameOf(eBUTTON_CALL_STATE state);
std::string NameOf(eADS_STATE state);
std::string NameOf(eVIDEO_ADS_STATE state);

}  // namespace game
