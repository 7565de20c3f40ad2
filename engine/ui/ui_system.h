#pragma once
// The interface's event system and draw collector.
//
// PreUpdate (frame step 3, before any Update): lays out the root canvases and routes every touch
// (by finger id) and the mouse (button 0, pointer id kMousePointerId) to the widgets:
// - each pointer hits the topmost graphic that catches touches under it (higher canvas sort
//   order first, then later siblings and deeper children first) and the event goes to the
//   nearest handler from that graphic upwards (see pointer_event.h);
// - every finger keeps its own pressed widget, so one finger can hold the fire button while
//   another drags the slider or taps a button;
// - Down on press; Up to the pressed widget on release wherever the finger is then; Click when
//   the release lands on the widget that took the press; Enter / Exit as the finger reaches and
//   leaves widgets (and Exit on release); BeginDrag / Drag / EndDrag to the nearest drag handler
//   once the finger has moved dragThreshold pixels (at once for sliders). A drag taken by
//   another widget (a scroll view) releases the press and cancels its click.
// - The mouse counts only while no touch is down (a window that feeds both sees the touches);
//   it hovers (Enter/Exit) once it has moved.
// IsPointerOverUi tells game code whether a pointer is over a widget this frame, so the look
// camera can ignore touches that landed on the HUD.
//
// Collect fills the renderer's draw list once per frame.
#include <map>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world_service.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/ui/ui_tree_walk.h"

namespace sc {

class Canvas;
class GameObject;
class World;

class UiSystem : public WorldService {
 public:
  explicit UiSystem(World& world);
  ~UiSystem() override;

  float dragThreshold = 10.0f;  // screen pixels

  void PreUpdate() override;

  // Clears `out` and fills it back to front in screen pixels, with canvas-group alpha and
  // scroll-view clipping applied. Fully transparent items are left out.
  void Collect(UiDrawList& out);

  // Whether the pointer (finger id, or kMousePointerId) is over a widget that catches touches,
  // as routed this frame.
  bool IsPointerOverUi(int pointerId) const;
  bool IsPointerOverUi() const { return IsPointerOverUi(kMousePointerId); }
  // Whether the pointer's current press began on a widget (true also on its release frame).
  bool PressBeganOnUi(int pointerId) const;
  // The widget holding the pointer's press (the one that will get its Up), or null.
  GameObject* pressedObject(int pointerId) const;

  // The object of the topmost graphic that catches touches at a screen point, laid out now.
  GameObject* Raycast(Vector2 screenPoint);

  // Root canvases in drawing order.
  std::vector<Canvas*> SortedCanvases() const;
  void Register(Canvas* canvas);
  void Unregister(Canvas* canvas);

 private:
  struct PointerState {
    int id = 0;
    Vector2 position{0.0f};
    Vector2 pressPosition{0.0f};
    Ref<GameObject> hit;
    std::vector<Ref<GameObject>> hovered;  // the hit object and its ancestors
    Ref<GameObject> press, click, drag;
    bool pressed = false, dragging = false, eligibleForClick = false, beganOnUi = false;
  };
  struct FrameInfo {
    bool over = false;
    bool pressBeganOnUi = false;
  };

  GameObject* HitAt(Vector2 p) const;
  PointerEventData EventFor(const PointerState& s, Vector2 delta = Vector2(0.0f)) const;
  void Press(PointerState& s);
  void Move(PointerState& s, Vector2 position);
  void Release(PointerState& s, bool allowClick, bool keepHover);
  void UpdateHover(PointerState& s, GameObject* hit);
  void ProcessTouches();
  void ProcessMouse();
  void Note(const PointerState& s);

  World& world_;
  std::vector<Ref<Canvas>> canvases_;
  std::vector<UiGraphicEntry> entries_;  // this frame's layout, back to front
  std::map<int, PointerState> pointers_;
  std::map<int, FrameInfo> frame_;
  bool mouseSeen_ = false;
};

}  // namespace sc
