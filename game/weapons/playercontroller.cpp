#include "game/weapons/playercontroller.h"

namespace game {

SC_DEFINE_METHODS(playercontroller, sc::Component);

}  // namespace game
