#pragma once
// The free hunt in its mission scene: "FreeWorld" under the mission object (GameManager::
// _gFreeWorld, off until the mission controller starts a free hunt) with FreeWorldHandler and
//
//   PlayerPos   FreeWorldHandler::_tPlayerPos, on the ground, facing the plan's way
//   SetupView   FreeWorldHandler::_camera: the slow view behind the set-up screen
//   Spawns      Spawn_01 ... Spawn_20 (FreeWorldHandler::mlist_Dinos, in the plan's order), each
//               switched off, with CreateDino: one creature template per difficulty (the hunted
//               creatures of the levels, keeping to the ground), its behaviour and, for a
//               run-away, its Goal_NN under "Goals"
//
// and the set-up screen (free_hunt_setup_screen.h) on the HUD as FreeWorldHandler::_gFreeWorldUI.
#include "content/missions/free_hunt_plan.h"
#include "content/missions/mission_scene_base.h"

namespace game {
class FreeWorldHandler;
}

namespace content {

// Builds the free hunt into `scene` (its mission, HUD, terrain and ground exist) and hands it to
// scene.manager.
game::FreeWorldHandler* BuildFreeHunt(MissionScene& scene, const FreeHuntPlan& plan = DefaultFreeHunt());

}  // namespace content
