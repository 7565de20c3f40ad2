/*
 * Turns the values of three service enums into text through overloads of one function. Each
 * overload switches over its enum's named values and returns the matching literal. A value that
 * matches no case leaves the switch and is written as a decimal number, so an integer cast to the
 * enum still gives a readable result.
 */
#include "game/services/service_call_states.h"

namespace game {
namespace {

// The cast goes to int32_t, the underlying type of these enums, so no value is cut short on its
// way to text.
template <class E>
std::string NumberOf(E e) {
  return std::to_string(static_cast<int32_t>(e));
}

}  // namespace

// The numbering has gaps: 9 and 14 to 17 have no name, so a state cast from 9 returns "9".
std::string NameOf(eBUTTON_CALL_STATE state) {
  using S = eBUTTON_CALL_STATE;
  switch (state) {
    case S::None: return "None";
    case S::SignIn: return "SignIn";
    case S::ShowLeaderboard: return "ShowLeaderboard";
    case S::ShowAchievement: return "ShowAchievement";
    case S::SubmitScore: return "SubmitScore";
    case S::SubmitAchievement: return "SubmitAchievement";
    case S::PromoCode: return "PromoCode";
    case S::CoinVideoAds: return "CoinVideoAds";
    case S::ResumeVideoAds: return "ResumeVideoAds";
    case S::MoreGames: return "MoreGames";
    case S::FBShare: return "FBShare";
    case S::SubscribeToUnlock: return "SubscribeToUnlock";
    case S::Rate: return "Rate";
    case S::GiftBox: return "GiftBox";
    case S::YouTubeSubscribe: return "YouTubeSubscribe";
    case S::AdsState: return "AdsState";
  }
  // The switch has no default, which lets a compiler warn about an enumerator added without a case
  // here.
  return NumberOf(state);
}

std::string NameOf(eADS_STATE state) {
  using S = eADS_STATE;
  switch (state) {
    case S::None: return "None";
    case S::Menu: return "Menu";
    case S::GamePlay: return "GamePlay";
    case S::LevelComplete: return "LevelComplete";
    case S::LevelFailed: return "LevelFailed";
    case S::ResumePage: return "ResumePage";
    case S::LevelSelection: return "LevelSelection";
    case S::Pause: return "Pause";
  }
  return NumberOf(state);
}

std::string NameOf(eVIDEO_ADS_STATE state) {
  using S = eVIDEO_ADS_STATE;
  switch (state) {
    case S::None: return "None";
    case S::Coin: return "Coin";
    case S::ResumeGame: return "ResumeGame";
  }
  return NumberOf(state);
}

}  // namespace game
