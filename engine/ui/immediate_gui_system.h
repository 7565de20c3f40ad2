#pragma once
// The immediate-mode GUI frame of a world (Dear ImGui): the world opens it after LateUpdate when
// a live component has OnGUI, every OnGUI draws through engine/ui/immediate_gui.h, and the world
// closes it. A world whose components have no OnGUI never creates this service nor any ImGui
// context. The context is made on the first frame; it reads the world's input (pointer, buttons
// 0 to 2, scroll wheel) and the Screen size, and keeps no settings file.
//
// Headless runs build the same frames against the same context without a renderer: layout and
// hit tests are those of the window, so a test presses a button by its text (Click) through the
// pointer, exactly as a player would. In the window the RenderSystem draws the frame after the
// interface.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/gui_host.h"
#include "engine/core/math.h"
#include "engine/core/world_service.h"
#include "engine/ui/immediate_gui.h"

struct ImGuiContext;
struct ImDrawData;

namespace sc {

class World;

// What one frame drew, for tests and tools.
struct GuiWidget {
  enum class Kind { Box, Label, Button, Slider };
  Kind kind = Kind::Label;
  std::string text;  // empty for sliders
  GuiRect rect;
};

class ImmediateGuiSystem : public WorldService, public GuiHost {
 public:
  explicit ImmediateGuiSystem(World& world);
  ~ImmediateGuiSystem() override;
  ImmediateGuiSystem(const ImmediateGuiSystem&) = delete;
  ImmediateGuiSystem& operator=(const ImmediateGuiSystem&) = delete;

  // The world's host (made on first use); the factory the wrappers install.
  static GuiHost* HostFor(World& world);
  // The system whose frame is open, or null outside OnGUI.
  static ImmediateGuiSystem* drawing();

  void BeginGuiFrame() override;
  void EndGuiFrame() override;

  // The widgets of the last finished frame, in drawing order.
  const std::vector<GuiWidget>& widgets() const { return last_; }
  const GuiWidget* FindWidget(std::string_view text) const;
  // A point of a GUI rectangle (fractions from its top-left) as an engine screen point
  // (pixels from the bottom-left).
  static Vector2 ScreenPoint(const GuiRect& rect, Vector2 fraction = {0.5f, 0.5f});
  // Moves the pointer to the middle of the last frame's widget with this text and clicks it (press
  // and release, seen on the next two frames). False when no widget has the text.
  bool Click(std::string_view text);

  // The context, null until the first frame.
  ImGuiContext* context() const { return context_; }
  // The frame closed in the current world frame, or null (no OnGUI drew this frame).
  ImDrawData* frameDrawData() const;
  // A renderer that set up its backend in this context registers how to take it down; it runs
  // once, on ShutdownRenderer or before the context is destroyed.
  void SetRendererShutdown(void (*shutdown)()) { rendererShutdown_ = shutdown; }
  bool hasRenderer() const { return rendererShutdown_ != nullptr; }
  void ShutdownRenderer();

  // Used by the wrappers while a frame is open.
  void Record(GuiWidget::Kind kind, std::string_view text, const GuiRect& rect);
  uint32_t textColor() const { return textColor_; }
  void SetTextColor(uint32_t packed) { textColor_ = packed; }

 private:
  void CreateContext();

  World& world_;
  ImGuiContext* context_ = nullptr;
  std::vector<GuiWidget> frame_, last_;
  uint32_t textColor_ = 0xFFFFFFFFu;
  int closedFrame_ = -1;
  ImDrawData* drawData_ = nullptr;
  void (*rendererShutdown_)() = nullptr;
};

}  // namespace sc
