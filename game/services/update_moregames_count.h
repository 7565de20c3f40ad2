#pragma once
// The counter badge of the more-games button: each time it is switched on it shows the bridge's
// more-games text (a number from 1 to 4).
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace game {

class UpdateMoregamesCount : public sc::Component {
 public:
  sc::Ref<sc::Text> _CountText;  // the label on this object when not set

  void OnEnable() override;
};

}  // namespace game
