#include "game/mission/free_world_handler.h"

namespace game {

SC_DEFINE_METHODS(FreeWorldHandler, sc::Component, SC_METHOD(FreeWorldHandler, Check_Targets));

void FreeWorldHandler::Awake() {
  if (!_instance) _instance = this;  // a second hunt leaves the live one published
}

void FreeWorldHandler::Check_Targets() {}

}  // namespace game
