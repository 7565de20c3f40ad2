/*
 * Places the objective screen's camera at the selected campaign level's start node once, in Start,
 * then checks the game state every frame and switches off both the camera and itself when the
 * brief is over.
 */
#include "content/missions/objective_view_camera.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "game/mission/game_manager.h"
#include "game/profile/static_variables.h"

namespace content {
namespace {

using State = game::GameManager::e_GameState;

sc::GameObject* StartNode(const game::GameManager& gm) {
  using SV = game::StaticVariables;
  const game::HuntMode mode = SV::_iSelectedMode;
  const std::vector<sc::Ref<sc::GameObject>>* lists[] = {&gm.mt_LevelPos, &gm.Deer_LevelPos, &gm.Wild_LevelPos};
  if (!game::IsCampaignMode(mode)) return nullptr;
  // Level keys count from 1: key 5 reads entry 4. Key 0 gives -1 and so no node, which leaves the
  // camera where it is.
  const int i = SV::CurrentLevelKey(mode).get() - 1;
  const auto& list = *lists[game::ModeIndex(mode)];
  return i >= 0 && i < static_cast<int>(list.size()) ? list[i].get() : nullptr;
}

}  // namespace

void ObjectiveViewCamera::Start() {
  game::GameManager* gm = game::GameManager::_instance.get();
  if (sc::GameObject* node = gm ? StartNode(*gm) : nullptr) {
    transform().SetPositionAndRotation(node->transform().position() + sc::Vector3(0.0f, eyeLift, 0.0f),
                                       node->transform().rotation());
  }
}

void ObjectiveViewCamera::Update() {
  game::GameManager* gm = game::GameManager::_instance.get();
  // With no controller the test fails as well, so the view is switched off then too.
  if (gm && (gm->m_GameState == State::None || gm->m_GameState == State::Objective)) return;
  if (auto* cam = GetComponent<sc::Camera>()) cam->SetEnabled(false);
  SetEnabled(false);
}

}  // namespace content
