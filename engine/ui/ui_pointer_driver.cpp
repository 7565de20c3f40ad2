/*
 * Finds widgets by name and injects touches at their centres. A press goes through CanTap first,
 * so a covered or inactive widget gets no touch; MoveFinger and Lift make no such check and
 * continue a press under the same finger id.
 */
#include "engine/ui/ui_pointer_driver.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace sc {
namespace {

// Depth first, each object before its children. A match without a RectTransform is left out, but
// its children are still searched.
void FindAll(GameObject* obj, std::string_view name, std::vector<RectTransform*>& out) {
  if (obj->name() == name)
    if (RectTransform* rt = obj->GetComponent<RectTransform>()) out.push_back(rt);
  for (Transform* c : obj->transform().children()) FindAll(&c->gameObject(), name, out);
}

}  // namespace

RectTransform* UiTestInput::Find(GameObject* root, std::string_view name) {
  if (!root) return nullptr;
  std::vector<RectTransform*> found;
  FindAll(root, name, found);
  return found.empty() ? nullptr : found.front();
}

bool UiTestInput::CanTap(World& world, const RectTransform& widget) {
  if (!widget.gameObject().activeInHierarchy()) return false;
  GameObject* hit = world.Service<UiSystem>().Raycast(widget.screenCentre());
  // The hit is the object of the topmost graphic, which may lie below the widget, as a slider's
  // handle does, so descendants count.
  return hit && hit->transform().IsChildOf(widget.transform());
}

bool UiTestInput::Press(World& world, const RectTransform& widget, int fingerId) {
  if (!CanTap(world, widget)) return false;
  world.input().TouchBegin(fingerId, widget.screenCentre());
  return true;
}

bool UiTestInput::TapWidget(World& world, const RectTransform& widget, int fingerId) {
  if (!Press(world, widget, fingerId)) return false;
  world.input().TouchEnd(fingerId, widget.screenCentre());
  return true;
}

bool UiTestInput::TapButton(World& world, GameObject* root, std::string_view name, int fingerId) {
  if (!root) return false;
  std::vector<RectTransform*> found;
  FindAll(root, name, found);
  // Several objects may share the name, for instance on a hidden panel; those that cannot be
  // tapped are passed over, and at most one tap is injected.
  for (RectTransform* rt : found)
    if (TapWidget(world, *rt, fingerId)) return true;
  return false;
}

void UiTestInput::MoveFinger(World& world, int fingerId, Vector2 to) { world.input().TouchMove(fingerId, to); }

void UiTestInput::Lift(World& world, int fingerId, Vector2 at) { world.input().TouchEnd(fingerId, at); }

}  // namespace sc
