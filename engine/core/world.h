#pragma once
// The running game: objects, scenes, time, input, schedulers and services.
// World::Step(dt) runs one frame in this order:
//   1 input sampled;  2 fixed steps (FixedUpdate, services' FixedStep: physics and triggers);
//   3 pending Starts, services' PreUpdate (UI events), then Update;  4 delayed calls, routines, services' AfterRoutines (tweens);
//   5 services' Animate;  6 LateUpdate, then OnGUI inside one GUI frame (only while a live
//   component has OnGUI);  7 services' BeforeRender (headless too), then Render (skipped headless);
//   8 destroys, services' EndOfFrame, then a requested scene change.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/gui_host.h"
#include "engine/core/input.h"
#include "engine/core/invoke_scheduler.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world_service.h"

namespace sc {

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world being run; there is one at a time.
  static World& current();
  static World* currentOrNull();

  // One frame of dt real seconds (scaled by Time::timeScale for game time).
  void Step(float dt);
  // Runs n frames of dt.
  void StepFrames(int n, float dt);
  bool headless() const { return headless_; }
  void SetHeadless(bool h) { headless_ = h; }

  GameObject* CreateGameObject(std::string name, GameObject* parent = nullptr);
  // Destroys an object (with its children) or a component at the end of the frame, or after delay.
  void Destroy(GameObject* obj, float delay = 0.0f);
  void Destroy(Component* c, float delay = 0.0f);
  // Destroys at once (scene teardown, tests).
  void DestroyImmediate(GameObject* obj);
  // Keeps a root object alive across scene loads.
  void DontDestroyOnLoad(GameObject* obj);

  // Every live object in creation order.
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (auto& o : objects_) {
      if (o->destroying_ || (!includeInactive && !o->activeInHierarchy_)) continue;
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (auto& o : objects_) {
      if (o->destroying_ || (!includeInactive && !o->activeInHierarchy_)) continue;
      for (T* t : o->GetComponents<T>()) out.push_back(t);
    }
    return out;
  }

  // Objects created between these calls stay dormant (no Awake) until the last EndStaging,
  // which switches them on from `root` down. Prefab instantiation uses this.
  void BeginStaging() { ++staging_; }
  void EndStaging(GameObject* root);

  InputState& input() { return input_; }
  SceneManager& scenes() { return scenes_; }
  InvokeScheduler& invokes() { return invokes_; }
  RoutineScheduler& routines() { return routines_; }
  Scene& activeScene() { return *active_; }
  Scene& persistentScene() { return *persistent_; }

  // The service of type T, created on first use. Services are stepped in creation order.
  template <class T>
  T& Service() {
    auto it = services_.find(std::type_index(typeid(T)));
    if (it != services_.end()) return static_cast<T&>(*it->second);
    auto s = std::make_unique<T>(*this);
    T& ref = *s;
    services_.emplace(std::type_index(typeid(T)), s.get());
    serviceOrder_.push_back(std::move(s));
    return ref;
  }
  // The immediate-mode GUI: the components that have OnGUI, in creation order, and the host
  // that opens and closes their frame. Without a live one no GUI frame runs at all.
  const std::vector<Component*>& guiComponents() const { return onGui_; }
  GuiHost* guiHost() const { return guiHost_; }
  void SetGuiHost(GuiHost* host) { guiHost_ = host; }
  // Set once by the GUI library: makes a world's host when it first needs one.
  static void SetGuiHostFactory(GuiHostFactory factory);

  template <class T>
  T* FindService() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second);
  }

 private:
  friend class GameObject;
  friend class Component;
  friend class SceneManager;

  void Register(Component* c);
  void QueueStart(Component* c);
  void RunFixedSteps();
  void RunStarts();
  void RunGui();
  template <class F>
  // Calls f on every live, started component of the list, in order.
  void ForEach(std::vector<Component*>& list, F&& f);
  void ProcessDestroys();
  void DestroyNow(GameObject* obj);
  void DestroyComponentNow(Component* c);
  void Compact();
  Scene* NewScene(std::string name, int buildIndex);
  void ClearScene(Scene& scene);

  bool headless_ = true;
  InputState input_;
  SceneManager scenes_;
  InvokeScheduler invokes_;
  RoutineScheduler routines_;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<std::unique_ptr<Scene>> sceneStore_;
  Scene* active_ = nullptr;
  Scene* persistent_ = nullptr;
  Scene* buildTarget_ = nullptr;  // scene receiving new objects while a scene is built
  int staging_ = 0;

  std::vector<Component*> update_, lateUpdate_, fixedUpdate_, onGui_, starts_;
  GuiHost* guiHost_ = nullptr;
  struct PendingDestroy {
    Ref<Object> target;
    double due;
    bool isComponent;
  };
  std::vector<PendingDestroy> destroys_;
  bool needsCompact_ = false;
  double fixedAccumulator_ = 0.0;

  std::unordered_map<std::type_index, WorldService*> services_;
  std::vector<std::unique_ptr<WorldService>> serviceOrder_;
};

// Free helpers in the style the game code uses.
inline void Destroy(GameObject* obj, float delay = 0.0f) {
  if (obj) World::current().Destroy(obj, delay);
}
inline void Destroy(Component* c, float delay = 0.0f) {
  if (c) World::current().Destroy(c, delay);
}
inline void DontDestroyOnLoad(GameObject* obj) { World::current().DontDestroyOnLoad(obj); }
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return World::current().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return World::current().FindObjectsOfType<T>(includeInactive);
}

}  // namespace sc
