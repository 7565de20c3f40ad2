/*
 * Renders the GUI system's finished frame with ImGui's OpenGL 3 backend, which it sets up on
 * demand.
 */
#include "engine/render/gl/immediate_gui_pass.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include "engine/ui/immediate_gui_system.h"

namespace sc::gl {

bool DrawImmediateGui(ImmediateGuiSystem& gui, GlslDialect dialect, RenderStats& stats) {
  ImDrawData* data = gui.frameDrawData();
  if (!data) return true;
  // The backend keeps its state in the current ImGui context, so the GUI's own must be current
  // here; the caller's is restored on success and failure alike.
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(gui.context());
  bool ok = true;
  if (!gui.hasRenderer()) {
    ok = ImGui_ImplOpenGL3_Init(dialect == GlslDialect::Es300 ? "#version 300 es" : "#version 330 core");
    if (ok) gui.SetRendererShutdown(&ImGui_ImplOpenGL3_Shutdown);
  }
  if (ok) {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplOpenGL3_RenderDrawData(data);
    stats.guiDrawLists += data->CmdListsCount;
  }
  ImGui::SetCurrentContext(previous);
  return ok;
}

}  // namespace sc::gl
