#include "content/scenes/scene_list.h"

#include "content/loading/loading_scene.h"
#include "content/menu/menu_scene.h"
#include "content/render_test/render_test_scene.h"
#include "content/scenes/mission_placeholder_scene.h"
#include "content/startup/startup_scene.h"

namespace content {

void RegisterScenes(sc::SceneManager& scenes) {
  scenes.Register(kStartUpScene, &BuildStartUpScene);
  scenes.Register(kMenuScene, &BuildMenuScene);
  scenes.Register(kLoadingScene, &BuildLoadingScene);
  // Stand-ins until the mission scenes are built.
  for (const char* mission : kMissionScenes) scenes.Register(mission, MissionPlaceholderScene(mission));
  scenes.Register(kRenderTestScene, &BuildRenderTestScene);
}

}  // namespace content
