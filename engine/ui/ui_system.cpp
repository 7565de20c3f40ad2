/*
 * Gathers the graphics of the registered canvases for drawing and turns touches and the mouse into
 * pointer events. PreUpdate walks the canvases into entries_, and that frame's hit tests use this
 * list. Each pointer keeps a state between frames, which Move, Press and Release carry through
 * hover, press, drag and click. frame_ holds what the per-pointer queries answer until the next
 * PreUpdate, while Collect and Raycast walk the canvases afresh.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"

namespace sc {
namespace {

// Calls `call` on every handler of `event` on `obj`; the list is taken first, since a call may
// change the object's components.
template <class F>
void Deliver(GameObject* obj, uint32_t event, bool requireActive, F&& call) {
  if (!obj) return;
  std::vector<Ref<Component>> targets;
  for (const auto& c : obj->components()) {
    auto* h = ComponentCast<PointerEventHandler>(c.get());
    if (!h || !(h->pointerEvents() & event)) continue;
    // Exit, up and end-drag events are sent without this check, so a handler disabled in
    // mid-gesture still gets the event that closes it.
    if (requireActive && !c->isActiveAndEnabled()) continue;
    targets.emplace_back(c.get());
  }
  // A component destroyed by an earlier call in this loop yields null here and is skipped.
  for (const Ref<Component>& r : targets)
    if (Component* c = r.get()) call(*ComponentCast<PointerEventHandler>(c));
}

// The nearest object from `from` upwards with a switched-on handler for any of `events`.
GameObject* FindHandler(GameObject* from, uint32_t events) {
  for (GameObject* g = from; g; g = g->parent())
    for (const auto& c : g->components())
      if (auto* h = ComponentCast<PointerEventHandler>(c.get());
          h && (h->pointerEvents() & events) && c->isActiveAndEnabled())
        return g;
  return nullptr;
}

// The first enabled drag handler on the object decides for all of them.
bool UsesDragThreshold(GameObject& obj) {
  for (const auto& c : obj.components())
    if (auto* h = ComponentCast<PointerEventHandler>(c.get());
        h && (h->pointerEvents() & (kPointerBeginDrag | kPointerDrag)) && c->isActiveAndEnabled())
      return h->usesDragThreshold();
  return true;
}

bool Holds(const std::vector<Ref<GameObject>>& list, const GameObject* g) {
  return std::any_of(list.begin(), list.end(), [&](const Ref<GameObject>& r) { return r.get() == g; });
}

GameObject* TopHit(const std::vector<UiGraphicEntry>& entries, Vector2 p) {
  // The entries are in drawing order, so the search runs backwards to meet the topmost graphic
  // first. The first one hit ends it, even if nothing handles its events, and so blocks whatever
  // lies behind.
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    Graphic* g = it->graphic.get();
    // The list may be older than the current state, since callbacks can disable or destroy
    // graphics after it was gathered.
    if (!it->catchesTouches || !g || !g->isActiveAndEnabled()) continue;
    if (it->context.clip && !RectContains(*it->context.clip, p)) continue;
    if (it->context.geometry.Contains(p)) return &g->gameObject();
  }
  return nullptr;
}

}  // namespace

UiSystem::UiSystem(World& world) : world_(world) {}
UiSystem::~UiSystem() = default;

void UiSystem::Register(Canvas* canvas) {
  // Dropping the same canvas first keeps one entry per canvas when it registers twice; dead
  // references go in the same pass.
  std::erase_if(canvases_, [&](const Ref<Canvas>& r) { return !r || r.get() == canvas; });
  canvases_.emplace_back(canvas);
}

void UiSystem::Unregister(Canvas* canvas) {
  std::erase_if(canvases_, [&](const Ref<Canvas>& r) { return !r || r.get() == canvas; });
}

std::vector<Canvas*> UiSystem::SortedCanvases() const {
  std::vector<Canvas*> out;
  for (const Ref<Canvas>& r : canvases_)
    if (Canvas* c = r.get(); c && c->isActiveAndEnabled() && !c->gameObject().destroying() && c->isRootCanvas())
      out.push_back(c);
  // The serial breaks ties, as std::sort does not keep the order of equal elements and canvases
  // with the same sortOrder could otherwise swap.
  std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortOrder != b->sortOrder ? a->sortOrder < b->sortOrder : a->serial() < b->serial();
  });
  return out;
}

void UiSystem::Collect(UiDrawList& out) {
  out.Clear();
  std::vector<UiGraphicEntry> entries;
  WalkCanvases(SortedCanvases(), entries);
  for (const UiGraphicEntry& e : entries)
    if (Graphic* g = e.graphic.get()) g->Emit(e.context, out);
}

GameObject* UiSystem::Raycast(Vector2 screenPoint) {
  std::vector<UiGraphicEntry> entries;
  WalkCanvases(SortedCanvases(), entries);
  return TopHit(entries, screenPoint);
}

GameObject* UiSystem::HitAt(Vector2 p) const { return TopHit(entries_, p); }

bool UiSystem::IsPointerOverUi(int pointerId) const {
  auto it = frame_.find(pointerId);
  return it != frame_.end() && it->second.over;
}

bool UiSystem::PressBeganOnUi(int pointerId) const {
  auto it = frame_.find(pointerId);
  return it != frame_.end() && it->second.pressBeganOnUi;
}

GameObject* UiSystem::pressedObject(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : it->second.press.get();
}

PointerEventData UiSystem::EventFor(const PointerState& s, Vector2 delta) const {
  return {s.id, s.position, delta, s.pressPosition, s.hit.get()};
}

void UiSystem::Note(const PointerState& s) {
  // Must run before Release clears pressed, so that PressBeganOnUi still holds on the frame a
  // touch ends.
  frame_[s.id] = {s.hit.get() != nullptr, s.pressed && s.beganOnUi};
}

// Hover covers the hit object and all its ancestors. Going from one button to its neighbour in the
// same panel exits the first and enters the second, while the panel, in both chains, gets neither
// event. A null hit exits everything.
void UiSystem::UpdateHover(PointerState& s, GameObject* hit) {
  std::vector<Ref<GameObject>> chain;
  for (GameObject* g = hit; g; g = g->parent()) chain.emplace_back(g);
  std::vector<Ref<GameObject>> before = std::move(s.hovered);
  // Stored before any callback runs, so the state already describes the new hover.
  s.hovered = chain;
  PointerEventData e = EventFor(s);
  for (const Ref<GameObject>& r : before)
    if (GameObject* g = r.get(); g && !Holds(chain, g))
      Deliver(g, kPointerExit, false, [&](PointerEventHandler& h) { h.OnPointerExit(e); });
  for (const Ref<GameObject>& r : chain)
    if (GameObject* g = r.get(); g && !Holds(before, g))
      Deliver(g, kPointerEnter, true, [&](PointerEventHandler& h) { h.OnPointerEnter(e); });
}

void UiSystem::Move(PointerState& s, Vector2 position) {
  Vector2 delta = position - s.position;
  s.position = position;
  s.hit = HitAt(position);
  UpdateHover(s, s.hit.get());
  if (!s.pressed) return;
  GameObject* drag = s.drag.get();
  if (drag && !s.dragging) {
    // The distance is measured from the press point, so slow movement adds up. With a threshold of
    // 10, a press at (100, 100) that reaches (106, 100) has gone 6 and waits; at (106, 108) it has
    // gone 10 and the drag starts. Without the threshold, the first movement starts it.
    bool start = UsesDragThreshold(*drag) ? glm::length(position - s.pressPosition) >= dragThreshold
                                          : delta != Vector2(0.0f);
    if (start) {
      s.dragging = true;
      PointerEventData e = EventFor(s, delta);
      Deliver(drag, kPointerBeginDrag, true, [&](PointerEventHandler& h) { h.OnBeginDrag(e); });
      // When one object handles both press and drag, the press goes on and a click remains
      // possible after the drag.
      if (GameObject* press = s.press.get(); press != drag) {
        // Another widget took the gesture: the press ends here, without a click.
        Deliver(press, kPointerUp, false, [&](PointerEventHandler& h) { h.OnPointerUp(e); });
        s.press.reset();
        s.eligibleForClick = false;
      }
    }
  }
  // Also runs in the step that began the drag, so the movement that crossed the threshold is
  // delivered too. The target is read again because OnBeginDrag may have destroyed it.
  if (s.dragging && delta != Vector2(0.0f)) {
    PointerEventData e = EventFor(s, delta);
    Deliver(s.drag.get(), kPointerDrag, true, [&](PointerEventHandler& h) { h.OnDrag(e); });
  }
}

// Relies on a preceding Move for the current position and hit.
void UiSystem::Press(PointerState& s) {
  GameObject* hit = s.hit.get();
  s.pressed = true;
  s.dragging = false;
  s.eligibleForClick = true;
  s.pressPosition = s.position;
  s.beganOnUi = hit != nullptr;
  // Press, click and drag are searched separately and may find different objects: a button can
  // take the first two while a scroll view above it takes the drag.
  s.press = FindHandler(hit, kPointerDown);
  s.click = FindHandler(hit, kPointerClick);
  s.drag = FindHandler(hit, kPointerBeginDrag | kPointerDrag);
  PointerEventData e = EventFor(s);
  Deliver(s.press.get(), kPointerDown, true, [&](PointerEventHandler& h) { h.OnPointerDown(e); });
}

// Sends up, then click, then end drag, and clears the gesture only afterwards, so pressedObject
// still answers during these callbacks.
void UiSystem::Release(PointerState& s, bool allowClick, bool keepHover) {
  if (s.pressed) {
    PointerEventData e = EventFor(s);
    Deliver(s.press.get(), kPointerUp, false, [&](PointerEventHandler& h) { h.OnPointerUp(e); });
    GameObject* click = s.click.get();
    // A click needs the pointer to be released over the same click handler it was pressed on.
    // Sliding off and back still clicks, unless another widget took the drag meanwhile.
    if (allowClick && s.eligibleForClick && click && FindHandler(s.hit.get(), kPointerClick) == click)
      Deliver(click, kPointerClick, true, [&](PointerEventHandler& h) { h.OnPointerClick(e); });
    if (s.dragging)
      Deliver(s.drag.get(), kPointerEndDrag, false, [&](PointerEventHandler& h) { h.OnEndDrag(e); });
    s.pressed = s.dragging = s.eligibleForClick = false;
    s.press.reset();
    s.click.reset();
    s.drag.reset();
  }
  if (!keepHover) UpdateHover(s, nullptr);
}

void UiSystem::ProcessTouches() {
  const std::vector<Touch> touches = world_.input().touches();  // a copy: callbacks may inject input
  std::vector<int> live;
  for (const Touch& t : touches) {
    live.push_back(t.fingerId);
    auto [it, fresh] = pointers_.try_emplace(t.fingerId);
    PointerState& s = it->second;
    // Starting at the touch's own position makes the first delta zero instead of a jump from the
    // default position.
    if (fresh) {
      s.id = t.fingerId;
      s.position = t.position;
    }
    switch (t.phase) {
      case TouchPhase::Began:
        // A new touch under an id that is still pressed means the old one never ended; it is
        // closed without a click.
        if (s.pressed) Release(s, false, false);
        Move(s, t.position);
        Press(s);
        Note(s);
        break;
      case TouchPhase::Moved:
      // A resting finger is processed too, since widgets can move or appear beneath it.
      case TouchPhase::Stationary:
        Move(s, t.position);
        Note(s);
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        // Moving first brings the hit up to date for the click test and delivers the last stretch
        // of a drag.
        Move(s, t.position);
        Note(s);
        Release(s, t.phase == TouchPhase::Ended, false);
        // Erased only after Release, because s refers into this map.
        pointers_.erase(t.fingerId);
        break;
    }
  }
  // Fingers gone without an end (input released wholesale): cancelled, no click.
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    // The mouse shares the map but never appears among the touches, so it is exempt.
    if (it->first != kMousePointerId && std::find(live.begin(), live.end(), it->first) == live.end()) {
      Release(it->second, false, false);
      it = pointers_.erase(it);
    } else {
      ++it;
    }
  }
}

void UiSystem::ProcessMouse() {
  InputState& in = world_.input();
  bool down = in.GetMouseButtonDown(0), up = in.GetMouseButtonUp(0), held = in.GetMouseButton(0);
  // Until the mouse first moves or a button is used, it gets no pointer, so an untouched mouse
  // hovers over nothing.
  if (!mouseSeen_) {
    if (in.mouseDelta() == Vector2(0.0f) && !down && !up && !held) return;
    mouseSeen_ = true;
  }
  auto [it, fresh] = pointers_.try_emplace(kMousePointerId);
  PointerState& s = it->second;
  if (fresh) {
    s.id = kMousePointerId;
    s.position = in.mousePosition();
  }
  Move(s, in.mousePosition());
  Note(s);
  // The hover is kept because, unlike a finger, the mouse stays on screen after its button is
  // released.
  if (up && s.pressed) Release(s, true, true);
  if (down) {
    Press(s);
    // Noted a second time so that PressBeganOnUi is already true on the frame of the press.
    Note(s);
  }
}

void UiSystem::PreUpdate() {
  // Must come before the input, which is hit-tested against this list.
  WalkCanvases(SortedCanvases(), entries_);
  frame_.clear();
  ProcessTouches();
  // On a frame with touches the mouse gets no entry in frame_, so the queries answer false for it.
  if (world_.input().touchCount() == 0) ProcessMouse();
}

}  // namespace sc
