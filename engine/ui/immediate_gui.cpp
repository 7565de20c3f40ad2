/*
 * Draws OnGUI widgets through Dear ImGui at absolute screen rectangles. Each call asks
 * ImmediateGuiSystem::drawing() for the open frame and does nothing without one. Widgets are
 * recorded by kind, text and rectangle before being drawn into the current window's draw list.
 * Only Button and HorizontalSlider create ImGui items that take input.
 */
#include "engine/ui/immediate_gui.h"

#include <imgui.h>

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/immediate_gui_system.h"

namespace sc::gui {
namespace {

// Linking the wrappers installs the host, so a component that draws through them gets its OnGUI
// frames in any world, headless or windowed.
[[maybe_unused]] const bool kHostInstalled = [] {
  World::SetGuiHostFactory(&ImmediateGuiSystem::HostFor);
  return true;
}();

ImVec2 Min(const GuiRect& r) { return {r.x, r.y}; }
ImVec2 Max(const GuiRect& r) { return {r.x + r.width, r.y + r.height}; }

// Widgets are told apart by where they stand, so a button keeps its press while its text changes.
void PushRectId(const GuiRect& r) {
  // Truncating to whole pixels lets a rectangle shift slightly and keep its id: x = 10.2 and 10.7
  // both give 10. Two widgets with the same truncated rectangle share an id.
  const int parts[4] = {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                        static_cast<int>(r.height)};
  // The begin and end pointers make ImGui hash the raw bytes of the four ints instead of reading a
  // C string.
  ImGui::PushID(reinterpret_cast<const char*>(parts), reinterpret_cast<const char*>(parts + 4));
}

void DrawText(ImDrawList& list, const GuiRect& clip, ImVec2 at, uint32_t color, std::string_view text) {
  const ImVec4 fine(clip.x, clip.y, clip.x + clip.width, clip.y + clip.height);
  // The end pointer is passed because a string_view need not end in a zero. A wrap width of 0
  // keeps the text from wrapping, and the fine clip rectangle cuts it at the edges.
  list.AddText(ImGui::GetFont(), ImGui::GetFontSize(), at, color, text.data(), text.data() + text.size(), 0.0f, &fine);
}

ImVec2 TextSize(std::string_view text) {
  // With false, text after "##" is measured too, matching AddText, which draws it.
  return ImGui::CalcTextSize(text.data(), text.data() + text.size(), false);
}

}  // namespace

void SetColor(const Color& color) {
  if (ImmediateGuiSystem* g = ImmediateGuiSystem::drawing())
    g->SetTextColor(ImGui::ColorConvertFloat4ToU32(ImVec4(color.r, color.g, color.b, color.a)));
}

void Box(const GuiRect& rect, std::string_view title) {
  ImmediateGuiSystem* g = ImmediateGuiSystem::drawing();
  if (!g) return;
  g->Record(GuiWidget::Kind::Box, title, rect);
  ImDrawList& list = *ImGui::GetWindowDrawList();
  list.AddRectFilled(Min(rect), Max(rect), IM_COL32(40, 40, 40, 190), 3.0f);
  list.AddRect(Min(rect), Max(rect), IM_COL32(120, 120, 120, 220), 3.0f);
  const ImVec2 size = TextSize(title);
  // Centring uses half the spare width: an 80 wide title in a box at x = 100, width 200, starts at
  // 160. A title wider than the box starts left of it and is cut at both ends.
  DrawText(list, rect, ImVec2(rect.x + 0.5f * (rect.width - size.x), rect.y + 3.0f), g->textColor(), title);
}

void Label(const GuiRect& rect, std::string_view text) {
  ImmediateGuiSystem* g = ImmediateGuiSystem::drawing();
  if (!g) return;
  g->Record(GuiWidget::Kind::Label, text, rect);
  DrawText(*ImGui::GetWindowDrawList(), rect, Min(rect), g->textColor(), text);
}

bool Button(const GuiRect& rect, std::string_view text) {
  ImmediateGuiSystem* g = ImmediateGuiSystem::drawing();
  // ImGui asserts on an invisible button of zero size, so empty rectangles leave before being
  // recorded or drawn.
  if (!g || rect.width <= 0.0f || rect.height <= 0.0f) return false;
  g->Record(GuiWidget::Kind::Button, text, rect);
  PushRectId(rect);
  ImGui::SetCursorScreenPos(Min(rect));
  const bool pressed = ImGui::InvisibleButton("##button", ImVec2(rect.width, rect.height));
  // These queries refer to the last item submitted, so they must follow InvisibleButton before any
  // other item.
  const ImGuiCol look = ImGui::IsItemActive()    ? ImGuiCol_ButtonActive
                        : ImGui::IsItemHovered() ? ImGuiCol_ButtonHovered
                                                 : ImGuiCol_Button;
  ImGui::PopID();
  ImDrawList& list = *ImGui::GetWindowDrawList();
  list.AddRectFilled(Min(rect), Max(rect), ImGui::GetColorU32(look), 3.0f);
  const ImVec2 size = TextSize(text);
  DrawText(list, rect, ImVec2(rect.x + 0.5f * (rect.width - size.x), rect.y + 0.5f * (rect.height - size.y)),
           g->textColor(), text);
  return pressed;
}

float HorizontalSlider(const GuiRect& rect, float value, float min, float max) {
  ImmediateGuiSystem* g = ImmediateGuiSystem::drawing();
  if (!g || rect.width <= 0.0f) return value;
  g->Record(GuiWidget::Kind::Slider, {}, rect);
  // Swapped bounds are put in order first, since std::clamp needs lo <= hi. A value outside them
  // comes back clamped even if nobody touches the slider.
  const float lo = std::min(min, max), hi = std::max(min, max);
  float v = std::clamp(value, lo, hi);
  PushRectId(rect);
  ImGui::SetCursorScreenPos(Min(rect));
  ImGui::SetNextItemWidth(rect.width);
  // ImGui makes a slider as tall as its font plus twice the padding: a 30 high rectangle with a 13
  // pixel font needs 8.5. A rectangle lower than the font gets no padding, and the slider then
  // sticks out of it.
  const float padY = std::max(0.0f, 0.5f * (rect.height - ImGui::GetFontSize()));
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(ImGui::GetStyle().FramePadding.x, padY));
  // The empty format hides the number, and NoRoundToFormat keeps the value from being rounded to
  // that format.
  ImGui::SliderFloat("##slider", &v, lo, hi, "", ImGuiSliderFlags_NoRoundToFormat);
  ImGui::PopStyleVar();
  ImGui::PopID();
  return v;
}

}  // namespace sc::gui
