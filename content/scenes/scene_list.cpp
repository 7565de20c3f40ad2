#include "content/scenes/scene_list.h"

#include "engine/core/game_object.h"

namespace content {

void RegisterScenes(sc::SceneManager& scenes) {
  // The start-up scene; the menu and the mission scenes follow it in build order.
  scenes.Register("StartUp", [](sc::SceneBuild& build) {
    build.Stage([] { sc::GameObject::Create("StartUp"); });
  });
}

}  // namespace content
