#pragma once
// Base of the components that draw a mesh: materials, world bounds, visibility switch
// (the component's enabled flag).
#include <vector>

#include "engine/core/component.h"
#include "engine/render/bounds.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace sc {

class Renderer : public Component {
 public:
  Renderer();
  ~Renderer() override;

  // One material per sub-mesh; the last one covers any further sub-meshes.
  std::vector<MaterialPtr> sharedMaterials;

  MaterialPtr sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials[0]; }
  void SetSharedMaterial(MaterialPtr m);
  // This renderer's own copy of its first material, made on first use, so changing it leaves
  // other renderers that shared the original alone.
  Material* material();

  virtual const MeshPtr& drawnMesh() const = 0;
  virtual Bounds worldBounds() const = 0;
  bool isVisible() const { return isActiveAndEnabled() && drawnMesh() && !sharedMaterials.empty(); }

  static const std::vector<Renderer*>& All();

 private:
  bool ownsMaterial_ = false;
};

}  // namespace sc
