#pragma once
// The player body of both kinds of mission. For now only the flags the rifles exchange with it.
#include "engine/core/component.h"

namespace game {

class playercontroller : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  bool running = false;  // read by the rifles; never set true
  bool canrun = true;    // written by the rifles (false while aiming)
};

}  // namespace game
