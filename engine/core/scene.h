#pragma once
// A scene: a set of root objects built by one registered builder.
#include <string>
#include <vector>

namespace sc {

class GameObject;

class Scene {
 public:
  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  bool isLoaded() const { return live_; }
  const std::vector<GameObject*>& rootObjects() const { return roots_; }

 private:
  friend class World;
  friend class SceneManager;
  friend class GameObject;
  std::string name_;
  int buildIndex_ = -1;
  bool live_ = false;
  std::vector<GameObject*> roots_;
};

}  // namespace sc
