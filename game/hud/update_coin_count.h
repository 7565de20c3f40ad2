#pragma once
// A live coin balance: the label is rewritten on the frame after the profile's total changes,
// and only then.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace game {

class UpdateCoinCount : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  sc::Ref<sc::Text> _CoinText;
  int currentCoinVal = -1;  // -1: the first frame always writes

  void Update() override;
  // Takes the label on this object and writes the total at once (not called automatically).
  void OnAwake();

 private:
  void Write(int coins);
};

}  // namespace game
