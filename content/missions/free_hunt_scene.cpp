/*
 * Turns a free hunt plan into live objects under one "FreeWorld" root: a node for the player, a
 * set-up view above it, and one spawner for each entry of the plan. Each place goes from the
 * plan's stand frame to a ground point and then to a posed node, and each spawner joins the
 * handler's list in plan order. The set-up screen is built on the HUD and linked last, before the
 * finished root goes to the mission's manager. Spawn nodes and root are both left switched off, so
 * a spawner needs both on before it can act.
 */
#include "content/missions/free_hunt_scene.h"

#include <fmt/format.h>

#include <string>

#include "content/missions/free_hunt_setup_screen.h"
#include "content/missions/free_hunt_view_camera.h"
#include "content/missions/hunted_creature.h"
#include "content/missions/mission_hud_extras.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "game/creatures/create_dino.h"
#include "game/mission/free_world_handler.h"
#include "game/mission/free_world_ui_handler.h"
#include "game/mission/game_manager.h"

namespace content {
namespace {

using sc::GameObject;
using sc::Vector2;

constexpr float kViewHeight = 9.0f;  // the set-up view stands above the player's place

// The pose is given in world space, so a node lands at the same spot whichever parent it gets.
GameObject* Node(const std::string& name, GameObject* parent, const sc::Vector3& at, float yaw) {
  GameObject* n = GameObject::Create(name, parent);
  n->transform().SetPositionAndRotation(at, sc::math::Euler(0.0f, yaw, 0.0f));
  return n;
}

sc::Camera* BuildSetupView(GameObject* parent, const sc::Vector3& at, float yaw) {
  GameObject* view = Node("SetupView", parent, at + sc::Vector3(0.0f, kViewHeight, 0.0f), yaw);
  auto* cam = view->AddComponent<sc::Camera>();
  cam->fieldOfView = 55.0f;
  cam->farClipPlane = 1500.0f;
  cam->depth = -0.5f;  // over the objective view, under the rigs
  view->AddComponent<FreeHuntViewCamera>();
  return cam;
}

}  // namespace

game::FreeWorldHandler* BuildFreeHunt(MissionScene& scene, const FreeHuntPlan& plan) {
  const Terrain& ground = *scene.terrain;
  GameObject* root = GameObject::Create("FreeWorld", scene.mission);
  auto* hunt = root->AddComponent<game::FreeWorldHandler>();
  const StandFrame& stand = plan.stand;
  const sc::Vector3 standAt = ground.OnGround(stand.origin);
  hunt->_tPlayerPos = Node("PlayerPos", root, standAt, stand.facing);
  hunt->_camera = &BuildSetupView(root, standAt, stand.facing)->gameObject();

  GameObject* spawns = GameObject::Create("Spawns", root);
  GameObject* goals = GameObject::Create("Goals", root);
  for (size_t i = 0; i < plan.spawns.size(); ++i) {
    const FreeHuntSpawn& s = plan.spawns[i];
    const Vector2 at = stand.Point(s.at);
    // A charger has no goal of its own: the stand serves here, and only to turn its node toward
    // the player.
    const Vector2 goal = s.charges ? stand.origin : stand.Point(s.goal);
    GameObject* node = Node(fmt::format("Spawn_{:02}", i + 1), spawns, ground.OnGround(at), YawToward(at, goal));
    auto* spawner = node->AddComponent<game::CreateDino>();
    // The plan lists creatures easy first, and this keeps that order, so index 0 in _gDinoObj is
    // the easy one.
    for (const CreatureSpec& c : s.creatures) spawner->_gDinoObj.push_back(HuntedCreaturePrefab(c, scene.ground, MiniMapDotSprite()));
    if (s.charges) {
      spawner->m_BehaviorType = game::CreateDino::e_BehaviorType::AttackToPlayer;
    } else {
      spawner->m_BehaviorType = game::CreateDino::e_BehaviorType::RunAway;
      // Only run-aways get a goal node, numbered like their spawn: the second plan entry pairs
      // Spawn_02 with Goal_02, so the goal numbers have gaps where chargers stand.
      spawner->_tTargetPos = Node(fmt::format("Goal_{:02}", i + 1), goals, ground.OnGround(goal), YawToward(at, goal));
    }
    spawner->_bRespondinStart = false;  // the first shot sets them off
    node->SetActive(false);
    hunt->mlist_Dinos.emplace_back(spawner);
  }

  hunt->_gFreeWorldUI = &BuildFreeHuntSetupScreen(scene.hud)->gameObject();
  root->SetActive(false);
  scene.manager->_gFreeWorld = root;
  return hunt;
}

}  // namespace content
