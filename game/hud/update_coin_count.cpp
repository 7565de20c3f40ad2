/*
 * Compares the shared coin total with the last written value each frame and rewrites the label on
 * a difference.
 */
#include "game/hud/update_coin_count.h"

#include <string>

#include "engine/core/game_object.h"
#include "game/profile/static_variables.h"

namespace game {

SC_DEFINE_METHODS(UpdateCoinCount, sc::Component, SC_METHOD(UpdateCoinCount, OnAwake));

void UpdateCoinCount::Write(int coins) {
  // Stored even without a label, so a label assigned directly later stays unwritten until the
  // total changes.
  currentCoinVal = coins;
  if (_CoinText) _CoinText->text = std::to_string(coins);
}

void UpdateCoinCount::Update() {
  const int coins = StaticVariables::mi_TotalCoins;
  if (coins != currentCoinVal) Write(coins);
}

void UpdateCoinCount::OnAwake() {
  _CoinText = GetComponent<sc::Text>();
  Write(StaticVariables::mi_TotalCoins);
}

}  // namespace game
