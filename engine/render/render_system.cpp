/*
 * Ties the GL renderer's lifetime to the context and drives each frame. Render gathers interface
 * items first, then draws the frame with them, then the immediate-mode GUI on top.
 * InitializeGraphics must succeed before anything is drawn, and ShutdownGraphics must run while
 * the context still exists.
 */
#include "engine/render/render_system.h"

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/gl/graphics_memory.h"
#include "engine/render/quality_settings.h"

#if defined(SC_HAVE_ENGINE_UI) && __has_include("engine/ui/ui_system.h")
#include "engine/render/gl/immediate_gui_pass.h"
#include "engine/ui/immediate_gui_system.h"
#include "engine/ui/ui_system.h"
#define SC_RENDER_COLLECTS_UI 1
#endif

namespace sc {

RenderSystem::RenderSystem(World& world) : world_(world) {}

RenderSystem::~RenderSystem() = default;

bool RenderSystem::InitializeGraphics(std::string& error) {
  auto renderer = std::make_unique<gl::GlRenderer>();
  if (!renderer->Initialize(error)) return false;
  // Passes on a choice made through SetUiAtlas before the renderer existed.
  renderer->SetUiAtlas(uiAtlas_);
  // Taken over only after success, so a failed attempt leaves gl_ as it was.
  gl_ = std::move(renderer);
  const auto str = [](GLenum name) {
    // glGetString returns null on error, and a std::string must not be built from null.
    const auto* s = reinterpret_cast<const char*>(glGetString(name));
    return std::string(s ? s : "");
  };
  context_ = str(GL_VERSION) + " (" + str(GL_RENDERER) + ")";
  SystemInfo::graphicsDeviceName = str(GL_RENDERER);
  SystemInfo::graphicsDeviceVersion = str(GL_VERSION);
  if (auto mb = gl::ReportedGraphicsMemoryMb(gl::CurrentContextMemoryProbe())) SystemInfo::graphicsMemorySize = *mb;
  return true;
}

void RenderSystem::ShutdownGraphics() {
#ifdef SC_RENDER_COLLECTS_UI
  if (auto* gui = world_.FindService<ImmediateGuiSystem>()) gui->ShutdownRenderer();
#endif
  gl_.reset();
}

void RenderSystem::SetUiAtlas(bool on) {
  uiAtlas_ = on;
  if (gl_) gl_->SetUiAtlas(on);
}

bool RenderSystem::graphicsReady() const { return gl_ && gl_->ready(); }

void RenderSystem::Render() {
  // Items are collected even without graphics, so lastUi() works there too.
  ui_.Clear();
#ifdef SC_RENDER_COLLECTS_UI
  if (auto* ui = world_.FindService<UiSystem>()) ui->Collect(ui_);
#endif
  for (auto& source : uiSources_) source(ui_);
  if (!graphicsReady()) return;
  gl_->RenderFrame(Screen::width, Screen::height, ui_, stats_);
#ifdef SC_RENDER_COLLECTS_UI
  // The first failure sets guiBroken_, so the error is logged once and later frames skip the GUI.
  if (auto* gui = world_.FindService<ImmediateGuiSystem>(); gui && !guiBroken_ &&
      !gl::DrawImmediateGui(*gui, gl_->dialect(), stats_)) {
    Log::Error("render: the immediate-mode GUI cannot be drawn here; it is left out");
    guiBroken_ = true;
  }
#endif
}

}  // namespace sc
