#include "content/scenes/scene_list.h"

#include "content/render_test/render_test_scene.h"

namespace content {

void RegisterScenes(sc::SceneManager& scenes) {
  // Until the menu and the missions are built, the start-up scene is the render showroom.
  scenes.Register("StartUp", &BuildRenderTestScene);
  scenes.Register(kRenderTestScene, &BuildRenderTestScene);
}

}  // namespace content
