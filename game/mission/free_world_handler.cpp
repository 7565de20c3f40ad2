#include "game/mission/free_world_handler.h"

namespace game {

SC_DEFINE_METHODS(FreeWorldHandler, sc::Component, SC_METHOD(FreeWorldHandler, Check_Targets));

void FreeWorldHandler::Awake() { _instance = this; }

void FreeWorldHandler::Check_Targets() {}

}  // namespace game
