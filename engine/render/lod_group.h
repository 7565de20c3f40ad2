#pragma once
// Levels of detail: one object drawn by a different set of renderers depending on how tall it
// stands on screen. The group owns the enabled flags of its renderers: once per frame (frame
// step 7, BeforeRender, headless too; see LodSystem) it switches the chosen level's renderers on
// and every other level's off.
//
// Level i is drawn while the object's screen-relative height is at least
// lods[i].screenRelativeHeight (levels from the most detailed down, heights decreasing); below
// the last level's height nothing is drawn, so a last height of 0 never culls. The height is the
// largest side of the box around every level's meshes divided by the height a camera sees at the
// box's centre (2 × distance × tan(fov / 2)). Every enabled camera whose culling mask has the
// group's layer counts and the most detailed level any of them asks for is drawn: in play that is
// the main camera, except while a second camera (the bullet chase) flies close to the object.
// With no such camera, level 0.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/bounds.h"
#include "engine/render/renderer.h"

namespace sc {

class Camera;

struct LOD {
  float screenRelativeHeight = 0.0f;
  std::vector<Ref<Renderer>> renderers;
};

class LODGroup : public Component {
 public:
  using LOD = sc::LOD;
  static constexpr int kAutomatic = -1;

  // Replaces the levels and applies the level the group is on (clamped to the new count).
  void SetLODs(std::vector<LOD> lods);
  const std::vector<LOD>& lods() const { return lods_; }
  int lodCount() const { return static_cast<int>(lods_.size()); }

  // Holds the group on one level from now on (out-of-range indexes clamp to the first or last
  // level); kAutomatic (-1 or below) chooses by screen height again from the next evaluation.
  void ForceLOD(int index);
  // The forced level after clamping, or kAutomatic.
  int forcedLOD() const;
  // The level drawn since the last evaluation; -1 when none is (culled, or no levels).
  int currentLOD() const { return current_; }
  // Triangles of the drawn level's visible renderers.
  int visibleTriangleCount() const;

  // The box around every level's meshes, in world space (rest pose for skinned meshes).
  Bounds worldBounds() const;
  float ScreenRelativeHeight(const Camera& camera) const { return ScreenRelativeHeight(worldBounds(), camera); }
  static float ScreenRelativeHeight(const Bounds& box, const Camera& camera);
  // The level for a screen-relative height; -1 below the last level's height.
  int LevelForHeight(float screenRelativeHeight) const;
  // Chooses the level for these cameras, or the forced one, and applies it.
  void Evaluate(const std::vector<Camera*>& cameras);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Apply(int level);

  std::vector<LOD> lods_;
  int forced_ = kAutomatic;
  int current_ = -1;
};

}  // namespace sc
