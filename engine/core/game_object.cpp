/*
 * Keeps each object's cached active flag in step with its own switch, its parent and its scene,
 * and runs the component callbacks that follow from a change. SetActive and reparenting both end
 * in RefreshActivation, which settles an object before its children because they read the parent's
 * cached flag. Callbacks can change components, children or activity while a loop runs, so the
 * loops here index, copy or check again. Messages and lookups by name or tag skip whatever is
 * being destroyed.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace sc {

GameObject::GameObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
  // Components go first; they may still look at their object.
  components_.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  return World::current().CreateGameObject(std::move(name), parent);
}

GameObject* GameObject::parent() const {
  Transform* p = transform_.parent();
  return p ? &p->gameObject() : nullptr;
}

void GameObject::SetLayer(int l) {
  if (l == layer_) return;
  layer_ = l;
  // Relaxed order is enough because the counter only signals that some layer changed; it does not
  // publish other data to the reader.
  layerChanges_.fetch_add(1, std::memory_order_relaxed);
}

void GameObject::SetLayerRecursively(int l) {
  SetLayer(l);
  for (Transform* c : transform_.children()) c->gameObject().SetLayerRecursively(l);
}

void GameObject::SetActive(bool on) {
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  RefreshActivation();
}

// Looks one level up only, relying on the parent's cached flag being current. A root follows its
// scene instead, and a root without a scene counts as inactive.
bool GameObject::ParentChainActive() const {
  if (GameObject* p = parent()) return p->activeInHierarchy_;
  return scene_ && scene_->live_;
}

void GameObject::RefreshActivation() {
  bool now = activeSelf_ && !staged_ && !destroying_ && ParentChainActive();
  // Stopping here also skips the subtree: children depend on this object only through
  // activeInHierarchy_, which has not changed.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (now) {
    // Indexed, with the size read again each turn, because Awake or OnEnable may add components
    // and reallocate the vector. The loop also ends if a callback switches the object off, as the
    // nested refresh has then already run the way back.
    for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
      Component* c = components_[i].get();
      if (c->destroying_) continue;
      if (!c->awakened_) {
        c->awakened_ = true;
        c->Awake();
      }
      // Everything is tested again after Awake, which may have disabled the component or
      // deactivated the object. It may also have toggled SetEnabled, which has then already called
      // OnEnable and set live_.
      if (activeInHierarchy_ && c->enabled_ && !c->live_ && !c->destroying_) {
        c->live_ = true;
        c->OnEnable();
        if (!c->started_) world_->QueueStart(c);
      }
    }
  } else {
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (c->live_) {
        c->live_ = false;
        c->OnDisable();
      }
      // Done for components that were not live too, since StartCoroutine does not require the
      // component to be enabled.
      world_->routines().StopAll(c);
    }
  }
  std::vector<Transform*> kids = transform_.children();
  for (Transform* k : kids) k->gameObject().RefreshActivation();
}

void GameObject::Attach(std::unique_ptr<Component> c, uint32_t callPoints) {
  Component* raw = c.get();
  raw->owner_ = this;
  raw->callPoints_ = callPoints;
  // Owned and registered before Awake, so Awake can already find the component on its object. On
  // an inactive object Awake waits for RefreshActivation.
  components_.push_back(std::move(c));
  world_->Register(raw);
  if (activeInHierarchy_) {
    raw->awakened_ = true;
    raw->Awake();
    if (activeInHierarchy_ && raw->enabled_ && !raw->live_ && !raw->destroying_) {
      raw->live_ = true;
      raw->OnEnable();
      if (!raw->started_) world_->QueueStart(raw);
    }
  }
}

// Has to run while the old parent link is still in place: a null parent is what shows that the
// object sits in its scene's root list.
void GameObject::BeforeReparent() {
  if (!transform_.parent() && scene_) {
    auto& roots = scene_->roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), this), roots.end());
  }
}

namespace {
// The setter is passed in because scene_ is private to GameObject; the lambda written inside
// AfterReparent has the access that this free function lacks.
void AssignScene(GameObject& g, Scene* s, void (*setter)(GameObject&, Scene*)) {
  setter(g, s);
  for (Transform* c : g.transform().children()) AssignScene(c->gameObject(), s, setter);
}
}  // namespace

void GameObject::AfterReparent() {
  if (GameObject* p = parent()) {
    if (p->scene_ != scene_)
      AssignScene(*this, p->scene_, [](GameObject& g, Scene* s) { g.scene_ = s; });
  } else if (scene_) {
    // An object that loses its parent stays in its current scene and goes to the end of the root
    // list.
    scene_->roots_.push_back(this);
  }
  RefreshActivation();
}

int GameObject::SiblingIndexAtRoot() const {
  if (!scene_) return 0;
  auto& r = scene_->roots_;
  return static_cast<int>(std::find(r.begin(), r.end(), this) - r.begin());
}

void GameObject::SendMessage(std::string_view method, const Value& arg) {
  // Copy: a receiver may add components.
  std::vector<Component*> list;
  for (auto& c : components_)
    if (!c->destroying_) list.push_back(c.get());
  // A receiver may destroy this object, so the handle is tested before each call rather than
  // touching members through a dangling this.
  Ref<GameObject> self(this);
  for (Component* c : list) {
    if (!self) return;
    if (c->HasMethod(method)) c->CallMethod(method, arg);
  }
}

void GameObject::BroadcastMessage(std::string_view method, const Value& arg) {
  SendMessage(method, arg);
  std::vector<Transform*> kids = transform_.children();
  for (Transform* k : kids) k->gameObject().BroadcastMessage(method, arg);
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  World& w = World::current();
  size_t slash = nameOrPath.find('/');
  std::string_view first = nameOrPath.substr(0, slash);
  for (auto& o : w.objects()) {
    if (o->destroying_ || !o->activeInHierarchy_) continue;
    if (slash == std::string_view::npos) {
      if (o->name_ == nameOrPath) return o.get();
    } else if (!o->parent() && o->name_ == first) {
      // For "Level/Door/Handle" the root must be named "Level" and its transform is asked for
      // "Door/Handle". If that fails the loop goes on, so another root of the same name can still
      // match.
      Transform* t = o->transform_.Find(nameOrPath.substr(slash + 1));
      if (t && t->gameObject().activeInHierarchy_) return &t->gameObject();
    }
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  for (auto& o : World::current().objects())
    if (!o->destroying_ && o->activeInHierarchy_ && o->tag_ == tag) return o.get();
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (auto& o : World::current().objects())
    if (!o->destroying_ && o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o.get());
  return out;
}

}  // namespace sc
