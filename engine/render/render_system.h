#pragma once
// Draws the world each frame (the world's Render step): every enabled camera in depth order,
// then the user interface, then the immediate-mode GUI frame when one was drawn (OnGUI). Only windowed runs create it; headless runs never touch GL, and the
// rendering components simply hold their data.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world_service.h"
#include "engine/render/render_stats.h"
#include "engine/ui/ui_draw_list.h"

namespace sc {

class World;
namespace gl {
class GlRenderer;
}

class RenderSystem : public WorldService {
 public:
  using UiSource = std::function<void(UiDrawList&)>;

  explicit RenderSystem(World& world);
  ~RenderSystem() override;

  // Needs a current GL context; until it succeeds Render draws nothing.
  bool InitializeGraphics(std::string& error);
  // Frees GL objects while the context is still current.
  void ShutdownGraphics();
  bool graphicsReady() const;
  // "OpenGL ES 3.2 Mesa ..." once initialised.
  const std::string& contextDescription() const { return context_; }

  // Adds a producer of interface items drawn after the UI system's own (debug overlays, tests).
  void AddUiSource(UiSource source) { uiSources_.push_back(std::move(source)); }
  void ClearUiSources() { uiSources_.clear(); }
  // The interface drawn in the last frame.
  const UiDrawList& lastUi() const { return ui_; }
  const RenderStats& stats() const { return stats_; }
  // Off: the interface draws every picture and face from its own texture, one draw per change,
  // instead of batching them from one atlas page (a reference picture for tests). On by default.
  void SetUiAtlas(bool on);

  void Render() override;

 private:
  World& world_;
  std::unique_ptr<gl::GlRenderer> gl_;
  std::vector<UiSource> uiSources_;
  UiDrawList ui_;
  RenderStats stats_;
  std::string context_;
  bool guiBroken_ = false;
  bool uiAtlas_ = true;
};

}  // namespace sc
