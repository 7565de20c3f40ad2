/*
 * Replaces one scene with another at the end of a frame. The load calls only check the scene and
 * record the request through Begin; EndOfFrame then creates the new scene, fills it through
 * RunStage and swaps it in with Activate. A synchronous load does all of this in one EndOfFrame
 * call, an asynchronous one spreads it over several.
 */
#include "engine/core/scene_manager.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace sc {

SceneManager& SceneManager::Current() { return World::current().scenes(); }

// The build index is the position in defs_. With a repeated name, IndexOf finds the first, and the
// later one can be loaded only by index.
void SceneManager::Register(std::string name, SceneBuilder builder) {
  defs_.push_back({std::move(name), std::move(builder)});
}

int SceneManager::IndexOf(std::string_view name) const {
  for (size_t i = 0; i < defs_.size(); ++i)
    if (defs_[i].name == name) return static_cast<int>(i);
  return -1;
}

const std::string& SceneManager::NameAt(int index) const {
  static const std::string empty;
  return index >= 0 && index < sceneCountInBuildSettings() ? defs_[static_cast<size_t>(index)].name
                                                           : empty;
}

Scene& SceneManager::GetActiveScene() { return *world_.active_; }

bool SceneManager::LoadScene(std::string_view name) {
  int i = IndexOf(name);
  if (i < 0) {
    Log::Error("scene '{}' is not in the scene list; staying in '{}'", PrintableForLog(name), world_.active_->name());
    return false;
  }
  Begin(i, false);
  return true;
}

bool SceneManager::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
    Log::Error("scene index {} is not in the scene list; staying in '{}'", buildIndex,
               world_.active_->name());
    return false;
  }
  Begin(buildIndex, false);
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  int i = IndexOf(name);
  if (i < 0) {
    Log::Error("scene '{}' is not in the scene list; staying in '{}'", PrintableForLog(name), world_.active_->name());
    return nullptr;
  }
  return LoadSceneAsync(i);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
    Log::Error("scene index {} is not in the scene list", buildIndex);
    return nullptr;
  }
  Begin(buildIndex, true);
  return op_;
}

void SceneManager::Begin(int index, bool async) {
  if (building_) {
    // A newer request replaces one still being built.
    world_.ClearScene(*building_);
    building_ = nullptr;
  }
  pendingIndex_ = index;
  pendingAsync_ = async;
  builderRan_ = false;
  build_ = SceneBuild{};
  stagesDone_ = 0;
  // Each request gets a fresh handle; the caller of a replaced request keeps the old one, which is
  // no longer updated.
  op_ = std::make_shared<AsyncOperation>();
}

void SceneManager::RunStage() {
  // buildTarget_ points at the new scene only while the builder or a stage runs, then goes back to
  // what it was.
  Scene* saved = world_.buildTarget_;
  world_.buildTarget_ = building_;
  if (!builderRan_) {
    builderRan_ = true;
    defs_[static_cast<size_t>(pendingIndex_)].builder(build_);
  } else if (stagesDone_ < build_.stages_.size()) {
    build_.stages_[stagesDone_++]();
  }
  world_.buildTarget_ = saved;
  size_t total = build_.stages_.size();
  // With three stages, progress reads 0 after the builder, then 0.3, 0.6 and 0.9; with none it is
  // 0.9 straight away.
  op_->progress_ = total == 0 ? 0.9f : 0.9f * static_cast<float>(stagesDone_) / static_cast<float>(total);
}

void SceneManager::EndOfFrame() {
  if (pendingIndex_ < 0) return;
  if (!building_) {
    building_ = world_.NewScene(defs_[static_cast<size_t>(pendingIndex_)].name, pendingIndex_);
  }
  if (!pendingAsync_) {
    RunStage();
    while (stagesDone_ < build_.stages_.size()) RunStage();
    Activate();
    return;
  }
  // One stage per frame; switch on the frame after the last stage so 0.9 is seen.
  if (builderRan_ && stagesDone_ >= build_.stages_.size()) {
    Activate();
    return;
  }
  // With two stages, successive calls run the builder, stage one, stage two and then Activate:
  // four frames.
  RunStage();
}

void SceneManager::Activate() {
  Scene* old = world_.active_;
  Scene* next = building_;
  // Cleared before the new objects are switched on, so a load requested during activation does not
  // make Begin clear the scene going live.
  building_ = nullptr;
  pendingIndex_ = -1;
  world_.ClearScene(*old);
  world_.active_ = next;
  next->live_ = true;
  // A copy, because switching objects on may add or remove roots.
  std::vector<GameObject*> roots = next->roots_;
  for (GameObject* g : roots)
    if (!g->destroying()) g->RefreshActivation();
  op_->progress_ = 1.0f;
  op_->done_ = true;
  world_.needsCompact_ = true;
  world_.Compact();
  std::erase_if(world_.sceneStore_, [old](const std::unique_ptr<Scene>& s) { return s.get() == old; });
  Log::Debug("scene '{}' loaded", next->name());
}

}  // namespace sc
