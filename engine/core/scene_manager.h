#pragma once
// The scene list in build order, and loading by name or index.
//
// A builder adds the scene's objects in stages; a synchronous load runs every stage at the end
// of the frame, an asynchronous one runs one stage per frame so a loading bar can move. The
// new scene's objects are created (Awake) when it is switched on, after the old scene is gone.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sc {

class Scene;
class World;

class SceneBuild {
 public:
  // Adds one stage of building; stages run in the order added.
  void Stage(std::function<void()> stage) { stages_.push_back(std::move(stage)); }
  size_t stageCount() const { return stages_.size(); }

 private:
  friend class SceneManager;
  std::vector<std::function<void()>> stages_;
};

using SceneBuilder = std::function<void(SceneBuild&)>;

class AsyncOperation {
 public:
  // Rises to 0.9 while the scene is built and is 1 once it is switched on.
  float progress() const { return progress_; }
  bool isDone() const { return done_; }

 private:
  friend class SceneManager;
  float progress_ = 0.0f;
  bool done_ = false;
};

class SceneManager {
 public:
  explicit SceneManager(World& world) : world_(world) {}

  // Registers a scene at the next build index.
  void Register(std::string name, SceneBuilder builder);
  int sceneCountInBuildSettings() const { return static_cast<int>(defs_.size()); }
  int IndexOf(std::string_view name) const;
  const std::string& NameAt(int index) const;

  // Replaces the active scene at the end of this frame. Unknown names are logged and ignored.
  bool LoadScene(std::string_view name);
  bool LoadScene(int buildIndex);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

  Scene& GetActiveScene();
  bool loading() const { return pendingIndex_ >= 0; }

  // The world calls this at the end of each frame.
  void EndOfFrame();

  // Static access to the running world's scenes.
  static SceneManager& Current();

 private:
  struct Definition {
    std::string name;
    SceneBuilder builder;
  };
  void Begin(int index, bool async);
  void RunStage();
  void Activate();

  World& world_;
  std::vector<Definition> defs_;
  int pendingIndex_ = -1;
  bool pendingAsync_ = false;
  bool builderRan_ = false;
  SceneBuild build_;
  size_t stagesDone_ = 0;
  std::shared_ptr<AsyncOperation> op_;
  Scene* building_ = nullptr;
};

}  // namespace sc
