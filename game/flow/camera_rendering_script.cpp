/*
 * Builds a 32-entry table of layer distances and gives it to the main camera once at start, or
 * logs a warning if there is none.
 */
#include "game/flow/camera_rendering_script.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"

namespace game {

std::array<float, 32> CameraRenderingScript::LayerCullDistances() {
  // The braces zero every entry, and zero means the far clip plane.
  std::array<float, 32> distances{};
  distances[kCulledLayer] = kCulledLayerDistance;
  return distances;
}

void CameraRenderingScript::Start() {
  sc::Camera* camera = sc::Camera::main();
  if (!camera) {
    sc::Log::Warning("no main camera; layer cull distances not set");
    return;
  }
  camera->layerCullDistances = LayerCullDistances();
}

}  // namespace game
