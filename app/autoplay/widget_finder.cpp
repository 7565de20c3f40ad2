/*
 * Looks up live widgets for the bot in two ways. Lookups by name go through All(), which builds
 * the index on first use and refreshes it when it has gone stale; Tappable() and Any() then pick
 * from its list. Lookups by click binding walk the hierarchy afresh and use no index. NewFrame()
 * drives the frame count and the scene check that the index relies on.
 */
#include "app/autoplay/widget_finder.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_pointer_driver.h"

namespace autoplay {
namespace {

constexpr int kRescanFrames = 10;

void Collect(sc::GameObject& obj, std::map<std::string, std::vector<sc::Ref<sc::RectTransform>>, std::less<>>& out) {
  if (auto* rt = obj.GetComponent<sc::RectTransform>()) out[obj.name()].emplace_back(rt);
  for (sc::Transform* child : obj.transform().children()) Collect(child->gameObject(), out);
}

template <class F>
void ForEachButton(sc::GameObject& obj, F&& f) {
  if (auto* b = obj.GetComponent<sc::Button>()) f(*b);
  for (sc::Transform* child : obj.transform().children()) ForEachButton(child->gameObject(), f);
}

// One matching binding is enough; an argument that does not convert to an int is passed over.
bool BoundTo(const sc::Button& b, std::string_view method, int arg) {
  for (const sc::UiBinding& binding : b.onClick.bindings) {
    int value = 0;
    if (binding.method == method && sc::detail::ConvertValue(binding.arg, value) && value == arg) return true;
  }
  return false;
}

}  // namespace

// Active scene roots come first, so its widgets win over persistent ones wherever the first match
// is taken.
std::vector<sc::GameObject*> WidgetFinder::Roots() const {
  std::vector<sc::GameObject*> roots = world_.activeScene().rootObjects();
  for (sc::GameObject* g : world_.persistentScene().rootObjects()) roots.push_back(g);
  return roots;
}

void WidgetFinder::Index() {
  index_.clear();
  // Widgets live under canvases; the rest of the scene (landscape, creatures) is not walked.
  for (sc::GameObject* root : Roots())
    if (root && root->GetComponent<sc::Canvas>()) Collect(*root, index_);
  indexed_ = true;
  indexedOnFrame_ = frame_;
  // All() compares this count later to tell whether objects have come or gone.
  indexedObjects_ = world_.objects().size();
}

void WidgetFinder::NewFrame() {
  ++frame_;
  const sc::Scene* scene = &world_.activeScene();
  // The name is compared too, since a new scene may sit at the old one's address. scene_ itself is
  // only compared, never dereferenced.
  if (scene != scene_ || scene->name() != sceneName_) {
    indexed_ = false;
    scene_ = scene;
    sceneName_ = scene->name();
  }
}

// The returned list belongs to the index, so a later call that rebuilds it invalidates the
// reference.
const std::vector<sc::Ref<sc::RectTransform>>& WidgetFinder::All(std::string_view name) {
  static const std::vector<sc::Ref<sc::RectTransform>> kNone;
  if (!indexed_) Index();
  auto it = index_.find(name);
  // A missing name is looked for again once objects have come or gone (a popup opened).
  bool stale = it == index_.end() && frame_ - indexedOnFrame_ >= kRescanFrames &&
               world_.objects().size() != indexedObjects_;
  // A single dead reference forces a rebuild at once, without the wait of kRescanFrames. With an
  // index from frame 5, a missing name waits until frame 15.
  if (it != index_.end())
    for (const auto& w : it->second) stale |= !w;
  if (stale) {
    Index();
    it = index_.find(name);
  }
  return it == index_.end() ? kNone : it->second;
}

bool WidgetFinder::CanTap(const sc::RectTransform& widget) const { return sc::UiTestInput::CanTap(world_, widget); }

sc::RectTransform* WidgetFinder::Tappable(std::string_view name) {
  for (const auto& w : All(name))
    if (w && CanTap(*w)) return w.get();
  return nullptr;
}

sc::RectTransform* WidgetFinder::Any(std::string_view name) {
  for (const auto& w : All(name))
    if (w) return w.get();
  return nullptr;
}

sc::RectTransform* WidgetFinder::TappableBoundTo(std::string_view method, int arg, sc::GameObject* root) {
  sc::RectTransform* found = nullptr;
  auto visit = [&](sc::Button& b) {
    // The walk cannot stop early, so once a button is found the remaining ones are skipped here.
    if (found || !BoundTo(b, method, arg)) return;
    if (auto* rt = b.gameObject().GetComponent<sc::RectTransform>(); rt && CanTap(*rt)) found = rt;
  };
  if (root) {
    ForEachButton(*root, visit);
  } else {
    for (sc::GameObject* r : Roots())
      if (r) ForEachButton(*r, visit);
  }
  return found;
}

}  // namespace autoplay
