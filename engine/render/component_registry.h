#pragma once
// Every live instance of a component type, in creation order, so the renderer walks cameras,
// lights and renderers without searching the scene.
#include <algorithm>
#include <vector>

namespace sc {

template <class T>
class ComponentRegistry {
 public:
  static const std::vector<T*>& All() { return Items(); }
  static void Add(T* item) { Items().push_back(item); }
  static void Remove(T* item) {
    auto& v = Items();
    v.erase(std::remove(v.begin(), v.end(), item), v.end());
  }

 private:
  static std::vector<T*>& Items() {
    static std::vector<T*> items;
    return items;
  }
};

}  // namespace sc
