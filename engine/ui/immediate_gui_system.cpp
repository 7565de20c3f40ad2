/*
 * Hosts the GUI frame of a world in an ImGui context of its own, created at the first frame.
 * BeginGuiFrame feeds in screen, time and mouse state and opens a full-screen window; widgets then
 * draw and record themselves until EndGuiFrame renders the draw data. The finished frame's records
 * stay in last_, where FindWidget and Click look widgets up by text.
 */
#include "engine/ui/immediate_gui_system.h"

#include <imgui.h>

#include <algorithm>

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace sc {
namespace {

// Set only between BeginGuiFrame and EndGuiFrame; the widget functions take null to mean that no
// frame is open.
ImmediateGuiSystem* gDrawing = nullptr;

constexpr ImGuiWindowFlags kCanvasFlags =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
    ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoFocusOnAppearing |
    ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoScrollWithMouse;

}  // namespace

ImmediateGuiSystem::ImmediateGuiSystem(World& world) : world_(world) { world_.SetGuiHost(this); }

ImmediateGuiSystem::~ImmediateGuiSystem() {
  // Another host may have been set since, and that one must stay.
  if (world_.guiHost() == this) world_.SetGuiHost(nullptr);
  if (gDrawing == this) gDrawing = nullptr;
  if (!context_) return;
  // The renderer's shutdown runs with this context current, so it has to come before the context
  // is destroyed.
  ShutdownRenderer();
  ImGui::DestroyContext(context_);
}

GuiHost* ImmediateGuiSystem::HostFor(World& world) { return &world.Service<ImmediateGuiSystem>(); }

ImmediateGuiSystem* ImmediateGuiSystem::drawing() { return gDrawing; }

void ImmediateGuiSystem::CreateContext() {
  ImGuiContext* previous = ImGui::GetCurrentContext();
  context_ = ImGui::CreateContext();
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  // Null file names keep ImGui from writing its settings and log files to disk.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  // Both the renderer and headless frames need the font atlas built; RGBA is what the GL
  // backend uploads.
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  ImGui::StyleColorsDark();
  // Gives back whichever context was current, so creating this one does not disturb other ImGui
  // users.
  ImGui::SetCurrentContext(previous);
}

void ImmediateGuiSystem::BeginGuiFrame() {
  if (!context_) CreateContext();
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  const auto height = static_cast<float>(Screen::height);
  io.DisplaySize = ImVec2(static_cast<float>(std::max(Screen::width, 1)), std::max(height, 1.0f));
  // ImGui requires a positive time step, and unscaledDeltaTime can be 0.
  io.DeltaTime = std::max(Time::unscaledDeltaTime, 1e-4f);
  const InputState& in = world_.input();
  const Vector2 p = in.mousePosition();
  // Input measures y from the bottom and ImGui from the top: on a screen 1080 high, y = 1000
  // becomes 80.
  io.MousePos = ImVec2(p.x, height - p.y);
  for (int b = 0; b < 3; ++b) io.MouseDown[b] = in.GetMouseButton(b);
  io.MouseWheel = in.scrollDelta();
  ImGui::NewFrame();

  // One transparent canvas over the screen holds every widget at its absolute place.
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(io.DisplaySize);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
  ImGui::Begin("##immediate-gui", nullptr, kCanvasFlags);
  // Begin has already read both style values, so they are popped here and do not reach windows
  // opened inside OnGUI.
  ImGui::PopStyleVar(2);
  frame_.clear();
  textColor_ = 0xFFFFFFFFu;
  gDrawing = this;
}

void ImmediateGuiSystem::EndGuiFrame() {
  gDrawing = nullptr;
  ImGui::SetCurrentContext(context_);
  ImGui::End();
  ImGui::Render();
  drawData_ = ImGui::GetDrawData();
  closedFrame_ = Time::frameCount;
  // The new records become last_, while the old ones move to frame_ and are cleared at the next
  // BeginGuiFrame, which reuses their storage.
  last_.swap(frame_);
}

ImDrawData* ImmediateGuiSystem::frameDrawData() const {
  // Draw data from an earlier frame is withheld, so a frame without a GUI pass does not show old
  // widgets.
  return closedFrame_ == Time::frameCount ? drawData_ : nullptr;
}

void ImmediateGuiSystem::ShutdownRenderer() {
  if (!rendererShutdown_ || !context_) return;
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(context_);
  auto shutdown = rendererShutdown_;
  // Cleared before the call so that the shutdown runs once, even if it is requested again by the
  // destructor.
  rendererShutdown_ = nullptr;
  shutdown();
  ImGui::SetCurrentContext(previous);
}

void ImmediateGuiSystem::Record(GuiWidget::Kind kind, std::string_view text, const GuiRect& rect) {
  frame_.push_back({kind, std::string(text), rect});
}

// Returns the first match in drawing order. The pointer goes into the stored records, so do not
// keep it across GUI frames.
const GuiWidget* ImmediateGuiSystem::FindWidget(std::string_view text) const {
  for (const GuiWidget& w : last_)
    if (w.text == text) return &w;
  return nullptr;
}

Vector2 ImmediateGuiSystem::ScreenPoint(const GuiRect& rect, Vector2 fraction) {
  // The fraction counts from the rectangle's top-left corner, the result from the screen's
  // bottom-left. For a rectangle at (100, 50) sized 200×40, the fraction (0.5, 0.5) on a screen
  // 1080 high gives (200, 1010).
  return {rect.x + fraction.x * rect.width, static_cast<float>(Screen::height) - (rect.y + fraction.y * rect.height)};
}

bool ImmediateGuiSystem::Click(std::string_view text) {
  const GuiWidget* w = FindWidget(text);
  if (!w) return false;
  InputState& in = world_.input();
  in.PointerMove(ScreenPoint(w->rect));
  in.PointerButton(0, true);
  in.PointerButton(0, false);
  return true;
}

}  // namespace sc
