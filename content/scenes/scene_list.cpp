/*
 * Binds scene names to their builders without building anything. The order of the calls is the
 * build order, so a new entry belongs where it doesn't shift the ones that must keep their place.
 */
#include "content/scenes/scene_list.h"

#include "content/loading/loading_scene.h"
#include "content/menu/menu_scene.h"
#include "content/missions/assault_mission_scene.h"
#include "content/missions/sniper_mission_scene.h"
#include "content/render_test/render_test_scene.h"
#include "content/startup/startup_scene.h"
#include "content/viewer/viewer_scene.h"

namespace content {

void RegisterScenes(sc::SceneManager& scenes) {
  scenes.Register(game::scenes::kStartUp, &BuildStartUpScene);
  scenes.Register(game::scenes::kMenu, &BuildMenuScene);
  scenes.Register(game::scenes::kLoading, &BuildLoadingScene);
  // The sniper and the assault scenes, all on the mission-scene base.
  for (const char* mission : game::scenes::kMissions) {
    // An empty builder means the name isn't one of that kind, so the assault scenes are asked
    // second; a name neither accepts is not registered.
    sc::SceneBuilder builder = SniperMissionSceneBuilder(mission);
    if (!builder) builder = AssaultMissionSceneBuilder(mission);
    if (builder) scenes.Register(mission, std::move(builder));
  }
  scenes.Register(game::scenes::kRenderTest, &BuildRenderTestScene);
  scenes.Register(game::scenes::kViewer, &BuildViewerScene);
}

}  // namespace content
