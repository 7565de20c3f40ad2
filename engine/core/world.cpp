/*
 * Runs the game frame by frame and owns its objects, scenes and services. New objects join
 * objects_ and a scene, and registered components sit in one list for each call point they have,
 * which Step walks in a fixed order. Destruction first runs the callbacks and sets flags; the
 * memory stays until Compact sweeps it at the end of Step. That delay keeps the raw pointers in
 * the call lists valid while callbacks destroy things in mid-frame.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <cassert>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace sc {
namespace {
World* gCurrent = nullptr;
GuiHostFactory gGuiHostFactory = nullptr;
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

World::World() : scenes_(*this) {
  gCurrent = this;
  Time::Reset();
  persistent_ = NewScene("DontDestroyOnLoad", -1);
  persistent_->live_ = true;
  active_ = NewScene("", -1);
  active_->live_ = true;
}

World::~World() {
  // Tear down in creation order with the usual call points, then free everything.
  routines_.Clear();
  invokes_.Clear();
  for (auto& o : objects_)
    if (!o->parent() && !o->destroying_) DestroyNow(o.get());
  objects_.clear();
  // Services go after the objects, so component teardown can still reach them. serviceOrder_ owns
  // them; services_ holds plain pointers.
  serviceOrder_.clear();
  services_.clear();
  if (gCurrent == this) gCurrent = nullptr;
}

World& World::current() {
  assert(gCurrent && "no world is running");
  return *gCurrent;
}

World* World::currentOrNull() { return gCurrent; }

Scene* World::NewScene(std::string name, int buildIndex) {
  auto s = std::make_unique<Scene>();
  s->name_ = std::move(name);
  s->buildIndex_ = buildIndex;
  // The store holds scenes by unique_ptr, so this pointer survives growth of the vector.
  Scene* raw = s.get();
  sceneStore_.push_back(std::move(s));
  return raw;
}

GameObject* World::CreateGameObject(std::string name, GameObject* parent) {
  auto obj = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* raw = obj.get();
  objects_.push_back(std::move(obj));
  raw->staged_ = staging_ > 0;
  if (parent) {
    raw->scene_ = parent->scene_;
    // Linked directly rather than through SetParent, so the local values stay untouched and no
    // world position is preserved.
    raw->transform_.parent_ = &parent->transform_;
    parent->transform_.children_.push_back(&raw->transform_);
  } else {
    raw->scene_ = buildTarget_ ? buildTarget_ : active_;
    raw->scene_->roots_.push_back(raw);
  }
  raw->RefreshActivation();
  return raw;
}

// Only the outermost call does the work: at a depth of 2 the inner call just lowers the count to
// 1, and its root is ignored.
void World::EndStaging(GameObject* root) {
  if (--staging_ > 0) return;
  // Unstage everything built under this staging, then switch the tree on from the top.
  std::vector<GameObject*> staged;
  for (auto& o : objects_)
    if (o->staged_) {
      // All flags are cleared before the first refresh. Collecting into a separate vector matters
      // because waking objects may create more and so grow objects_.
      o->staged_ = false;
      staged.push_back(o.get());
    }
  if (root) root->RefreshActivation();
  // Covers staged objects outside root's tree, and the case of a null root.
  for (GameObject* g : staged) g->RefreshActivation();
}

void World::Register(Component* c) {
  if (c->callPoints_ & kCallUpdate) update_.push_back(c);
  if (c->callPoints_ & kCallLateUpdate) lateUpdate_.push_back(c);
  if (c->callPoints_ & kCallFixedUpdate) fixedUpdate_.push_back(c);
  if (c->callPoints_ & kCallOnGUI) onGui_.push_back(c);
}

void World::SetGuiHostFactory(GuiHostFactory factory) { gGuiHostFactory = factory; }

void World::QueueStart(Component* c) {
  // A component switched off and on again before its Start is therefore queued once.
  if (c->startQueued_ || c->started_) return;
  c->startQueued_ = true;
  starts_.push_back(c);
}

void World::RunStarts() {
  // Starts queued by a Start run in the same pass.
  for (int guard = 0; !starts_.empty() && guard < 64; ++guard) {
    std::vector<Component*> batch;
    // Swapping leaves starts_ empty, so a Start can queue others without disturbing this loop.
    // After 64 passes the remainder waits for the next call.
    batch.swap(starts_);
    for (Component* c : batch) {
      c->startQueued_ = false;
      if (c->destroying_ || c->started_) continue;
      if (!c->live_) continue;  // queued again when it is switched on
      // Set even without a Start method, since ForEach skips components that are not started.
      // Setting it before the call also stops Start from queueing itself again.
      c->started_ = true;
      if (c->callPoints_ & kCallStart) c->Start();
    }
  }
}

template <class F>
void World::ForEach(std::vector<Component*>& list, F&& f) {
  // The size is fixed up front, so components registered by f wait for the next walk. Indexing
  // stays valid if the list reallocates, and the flags are tested just before each call, so one
  // switched off by an earlier component is skipped.
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (c->live_ && c->started_ && !c->destroying_) f(c);
  }
}

void World::RunFixedSteps() {
  const float fixedDt = Time::fixedDeltaTime;
  if (fixedDt <= 0.0f) return;
  // Adds scaled time, so a time scale of 0 brings no steps. With a step of 0.02 and a frame of
  // 0.05, two steps run and 0.01 carries over.
  fixedAccumulator_ += Time::deltaTime;
  int steps = 0;
  const float savedDelta = Time::deltaTime;
  // The small tolerance keeps rounding from putting off a step that is due.
  while (fixedAccumulator_ >= fixedDt - 1e-7 && steps < kMaxFixedStepsPerFrame) {
    fixedAccumulator_ -= fixedDt;
    ++steps;
    Time::inFixedStep = true;
    // FixedUpdate and FixedStep read the fixed step as deltaTime; the frame's value is put back
    // before Update.
    Time::deltaTime = fixedDt;
    ForEach(fixedUpdate_, [](Component* c) { c->FixedUpdate(); });
    for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->FixedStep(fixedDt);
    Time::inFixedStep = false;
    Time::deltaTime = savedDelta;
  }
  // With a step of 0.02, a frame of 0.5 would need 25 steps; 8 run and the other 0.34 is
  // forgotten, so slow frames can't pile up work.
  if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = 0.0;  // drop a backlog
}

void World::RunGui() {
  const auto drawing = [](const Component* c) { return c->live_ && c->started_ && !c->destroying_; };
  if (std::none_of(onGui_.begin(), onGui_.end(), drawing)) return;
  if (!guiHost_ && gGuiHostFactory) guiHost_ = gGuiHostFactory(*this);
  if (!guiHost_) return;
  guiHost_->BeginGuiFrame();
  ForEach(onGui_, [](Component* c) { c->OnGUI(); });
  guiHost_->EndGuiFrame();
}

void World::Step(float dt) {
  gCurrent = this;
  if (dt < 0.0f) dt = 0.0f;
  Time::frameCount += 1;
  Time::unscaledDeltaTime = dt;
  Time::deltaTime = dt * Time::timeScale;
  // Totals build up in double and are copied to float, so small frames still count after a long
  // run.
  Time::unscaledTimeAsDouble += dt;
  Time::timeAsDouble += Time::deltaTime;
  Time::unscaledTime = static_cast<float>(Time::unscaledTimeAsDouble);
  Time::time = static_cast<float>(Time::timeAsDouble);

  input_.Sample();                                                        // 1
  // Runs before the fixed steps so that new components have started by their first FixedUpdate;
  // the later pass catches those the steps added.
  RunStarts();
  RunFixedSteps();                                                        // 2
  RunStarts();                                                            // 3
  // The size is read again each time round, so a service created during this loop is also called
  // in it.
  for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->PreUpdate();
  ForEach(update_, [](Component* c) { c->Update(); });
  invokes_.RunDue();                                                      // 4
  routines_.ResumeDue();
  for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->AfterRoutines();
  for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->Animate();  // 5
  ForEach(lateUpdate_, [](Component* c) { c->LateUpdate(); });         // 6
  RunGui();
  for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->BeforeRender();  // 7
  if (!headless_)
    for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->Render();
  ProcessDestroys();                                                      // 8
  for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->EndOfFrame();
  // Frees this frame's destroyed objects before a scene change; the second call sweeps what that
  // change destroyed.
  Compact();
  scenes_.EndOfFrame();
  Compact();
}

void World::StepFrames(int n, float dt) {
  for (int i = 0; i < n; ++i) Step(dt);
}

void World::Destroy(GameObject* obj, float delay) {
  if (!obj || obj->destroying_) return;
  // The delay counts game time, and a negative one becomes 0. A due time equal to now still
  // passes, so undelayed requests go through even at a time scale of 0.
  destroys_.push_back({Ref<Object>(obj), Time::timeAsDouble + std::max(0.0f, delay), false});
}

void World::Destroy(Component* c, float delay) {
  if (!c || c->destroying_) return;
  destroys_.push_back({Ref<Object>(c), Time::timeAsDouble + std::max(0.0f, delay), true});
}

void World::DestroyImmediate(GameObject* obj) {
  if (obj && !obj->destroying_) DestroyNow(obj);
}

void World::ProcessDestroys() {
  if (destroys_.empty()) return;
  const double now = Time::timeAsDouble + 1e-9;
  std::vector<PendingDestroy> due;
  std::vector<PendingDestroy> later;
  for (auto& d : destroys_) (d.due <= now ? due : later).push_back(std::move(d));
  // The queue is replaced before any callback runs, so a Destroy called from OnDestroy waits for
  // the next frame's pass.
  destroys_ = std::move(later);
  for (auto& d : due) {
    Object* o = d.target.get();
    if (!o) continue;
    if (d.isComponent)
      DestroyComponentNow(static_cast<Component*>(o));
    else
      DestroyNow(static_cast<GameObject*>(o));
  }
}

void World::DestroyComponentNow(Component* c) {
  if (c->destroying_) return;
  if (c->live_) {
    c->live_ = false;
    c->OnDisable();
  }
  c->destroying_ = true;
  // OnDestroy is paired with Awake: a component that was never awakened gets none.
  if (c->awakened_) c->OnDestroy();
  invokes_.Cancel(*c);
  routines_.StopAll(c);
  c->MarkDead();
  needsCompact_ = true;
}

void World::DestroyNow(GameObject* obj) {
  if (obj->destroying_) return;
  // Switch the subtree off first (OnDisable, routines stop), then OnDestroy depth first.
  std::vector<GameObject*> subtree;
  std::vector<GameObject*> stack{obj};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    subtree.push_back(g);
    const auto& kids = g->transform_.children();
    // Children are pushed in reverse so they pop in sibling order. If A has children B and C, and
    // B has D, the order is A, B, D, C.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(&(*it)->gameObject());
  }
  obj->destroying_ = true;
  obj->RefreshActivation();
  for (GameObject* g : subtree) {
    // The whole subtree is marked before any OnDestroy, so a callback that destroys one of these
    // objects again has no effect.
    g->destroying_ = true;
    g->activeInHierarchy_ = false;
  }
  for (GameObject* g : subtree) {
    for (auto& c : g->components_) {
      if (c->destroying_) continue;
      c->live_ = false;
      c->destroying_ = true;
      if (c->awakened_) c->OnDestroy();
      invokes_.Cancel(*c);
      routines_.StopAll(c.get());
      c->MarkDead();
    }
    g->MarkDead();
  }
  // Detach from the hierarchy.
  if (Transform* p = obj->transform_.parent_) {
    // Only the top object is unlinked; links inside the subtree stay until Compact frees it.
    p->DetachChild(&obj->transform_);
    obj->transform_.parent_ = nullptr;
  } else if (obj->scene_) {
    auto& roots = obj->scene_->roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), obj), roots.end());
  }
  needsCompact_ = true;
}

void World::Compact() {
  if (!needsCompact_) return;
  needsCompact_ = false;
  auto dead = [](Component* c) { return c->destroying_; };
  // The lists must be swept before the owners below, because the test reads destroying_ through
  // their raw pointers.
  std::erase_if(update_, dead);
  std::erase_if(lateUpdate_, dead);
  std::erase_if(fixedUpdate_, dead);
  std::erase_if(onGui_, dead);
  std::erase_if(starts_, dead);
  for (auto& o : objects_) {
    // A destroyed object is freed whole, components included, by the last erase.
    if (o->destroying_) continue;
    std::erase_if(o->components_, [](const std::unique_ptr<Component>& c) { return c->destroying_; });
  }
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroying_; });
}

void World::DontDestroyOnLoad(GameObject* obj) {
  if (!obj) return;
  while (obj->parent()) obj = obj->parent();
  if (obj->scene_ == persistent_) return;
  obj->BeforeReparent();
  std::vector<GameObject*> stack{obj};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    // The scene is stored on each object, so the whole tree has to be walked.
    g->scene_ = persistent_;
    for (Transform* c : g->transform_.children()) stack.push_back(&c->gameObject());
  }
  persistent_->roots_.push_back(obj);
}

void World::ClearScene(Scene& scene) {
  // Works on a copy because DestroyNow erases from scene.roots_.
  std::vector<GameObject*> roots = scene.roots_;
  for (GameObject* g : roots)
    if (!g->destroying_) DestroyNow(g);
  scene.live_ = false;
}

}  // namespace sc
