#include "content/scenes/scene_list.h"

#include "content/loading/loading_scene.h"
#include "content/menu/menu_scene.h"
#include "content/missions/sniper_mission_scene.h"
#include "content/render_test/render_test_scene.h"
#include "content/scenes/mission_placeholder_scene.h"
#include "content/startup/startup_scene.h"
#include "content/viewer/viewer_scene.h"

namespace content {

void RegisterScenes(sc::SceneManager& scenes) {
  scenes.Register(game::scenes::kStartUp, &BuildStartUpScene);
  scenes.Register(game::scenes::kMenu, &BuildMenuScene);
  scenes.Register(game::scenes::kLoading, &BuildLoadingScene);
  // The sniper scenes (on the mission-scene base); stand-ins for the assault scenes until built.
  for (const char* mission : game::scenes::kMissions) {
    if (sc::SceneBuilder sniper = SniperMissionSceneBuilder(mission))
      scenes.Register(mission, std::move(sniper));
    else
      scenes.Register(mission, MissionPlaceholderScene(mission));
  }
  scenes.Register(game::scenes::kRenderTest, &BuildRenderTestScene);
  scenes.Register(game::scenes::kViewer, &BuildViewerScene);
}

}  // namespace content
