/*
 * Keeps named object builders in one registry and runs them to create objects. Each Instantiate
 * overload ends in BuildPlaced, which runs the builder between BeginStaging and EndStaging, so
 * that parent, position and rotation are set before staging ends.
 */
#include "engine/core/prefab.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace sc {
namespace {
std::map<std::string, Prefab::Builder, std::less<>>& Registry() {
  static std::map<std::string, Prefab::Builder, std::less<>> r;
  return r;
}
}  // namespace

// A second Register under the same name replaces the builder; Prefab values handed out earlier
// keep their own copy.
void Prefab::Register(std::string name, Builder builder) { Registry()[std::move(name)] = std::move(builder); }

Prefab Prefab::Get(std::string_view name) {
  auto it = Registry().find(name);
  if (it == Registry().end()) {
    Log::Error("no prefab named '{}'", name);
    return {};
  }
  return Prefab(it->first, it->second);
}

namespace {
// Builds the copy under staging, places it, then switches it on.
GameObject* BuildPlaced(const Prefab& prefab, Transform* parent, const Vector3* position,
                        const Quaternion* rotation) {
  if (!prefab) {
    Log::Error("Instantiate of an empty prefab");
    return nullptr;
  }
  World& w = World::current();
  w.BeginStaging();
  GameObject* root = prefab.builder()();
  if (root) {
    // The parent comes first because SetPosition takes world coordinates: under an unrotated,
    // unscaled parent at x=10, position x=12 becomes local x=2.
    if (parent) root->transform().SetParent(parent, false);
    if (position) root->transform().SetPosition(*position);
    if (rotation) root->transform().SetRotation(*rotation);
  }
  // Runs for a null root too, so that BeginStaging is matched.
  w.EndStaging(root);
  if (!root) Log::Error("prefab '{}' built nothing", prefab.name());
  return root;
}
}  // namespace

GameObject* Instantiate(const Prefab& prefab) { return BuildPlaced(prefab, nullptr, nullptr, nullptr); }

GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
  return BuildPlaced(prefab, parent, &position, &rotation);
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
  return BuildPlaced(prefab, parent, nullptr, nullptr);
}

}  // namespace sc
