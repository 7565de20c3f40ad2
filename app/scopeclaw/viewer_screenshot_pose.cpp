#include "app/scopeclaw/viewer_screenshot_pose.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace scopeclaw {

void ViewerScreenshotPose::Add() {
  sc::World& world = sc::World::current();
  sc::GameObject* pose = world.CreateGameObject("Viewer Screenshot Pose");
  world.DontDestroyOnLoad(pose);
  pose->AddComponent<ViewerScreenshotPose>();
}

// Injected input is sampled at the start of the next frame.
void ViewerScreenshotPose::Update() {
  sc::InputState& input = world().input();
  input.PointerMove({0.0f, 0.5f * static_cast<float>(sc::Screen::height)});
  if (zoomedOut_ < kZoomOutSteps) {
    input.Scroll(-1.0f);
    ++zoomedOut_;
  }
}

}  // namespace scopeclaw
