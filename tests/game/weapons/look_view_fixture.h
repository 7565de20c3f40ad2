#pragma once
// A headless mission in game play on an in-memory profile, with a sniper look camera.
#include <string>

#include "engine/core/input.h"
#include "engine/render/camera.h"
#include "engine/store/profile_store.h"
#include "game/hud/in_game_ui_handler.h"
#include "game/mission/game_manager.h"
#include "game/profile/game_var.h"
#include "game/profile/static_variables.h"
#include "game/weapons/camera_controller.h"
#include "tests/support/headless_world.h"

namespace game::test {

class LookViewTest : public sc::test::HeadlessWorldTest {
 protected:
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 720;

  LookViewTest() {
    sc::ProfileStore::Open(std::string(sc::ProfileStore::kMemoryPath));
    StaticVariables::ResetProcessValues();
    sc::Screen::width = kWidth;
    sc::Screen::height = kHeight;
    InGameUIHandler::_isCamRot = false;
  }
  ~LookViewTest() override {
    sc::ProfileStore::Close();
    GameVar::GameControlles = savedScheme_;
    sc::Screen::width = savedWidth_;
    sc::Screen::height = savedHeight_;
  }

  // A mission controller switched to game play (its start shows the objective first).
  GameManager* StartGamePlay() {
    auto* gm = Make("GameManager")->AddComponent<GameManager>();
    Step();
    gm->m_GameState = GameManager::e_GameState::GamePlay;
    return gm;
  }

  // A look camera with pitch limits [-20, 20] and yaw limits [-180, 180], started.
  CameraController* BuildLookCamera() {
    sc::GameObject* obj = Make("SniperCamera");
    camera = obj->AddComponent<sc::Camera>();
    auto* look = obj->AddComponent<CameraController>();
    look->_minYAngle = -20.0f;
    look->_maxYAngle = 20.0f;
    look->_minXAngle = -180.0f;
    look->_maxXAngle = 180.0f;
    Step();
    return look;
  }

  sc::InputState& input() { return world.input(); }

  // One finger pressed at `from`, seen for a frame, then moved to `to` and seen again.
  void TouchDrag(int finger, sc::Vector2 from, sc::Vector2 to) {
    input().TouchBegin(finger, from);
    Step();
    input().TouchMove(finger, to);
    Step();
  }
  void PointerDrag(sc::Vector2 from, sc::Vector2 to) {
    input().PointerMove(from);
    input().PointerButton(0, true);
    Step();
    input().PointerMove(to);
    Step();
  }

  sc::Camera* camera = nullptr;

 private:
  int savedScheme_ = GameVar::GameControlles;
  int savedWidth_ = sc::Screen::width;
  int savedHeight_ = sc::Screen::height;
};

}  // namespace game::test
