#pragma once
// Draws a mesh at its object's transform.
#include "engine/render/renderer.h"

namespace sc {

class MeshRenderer : public Renderer {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(MeshPtr m, MaterialPtr mat = nullptr) : mesh(std::move(m)) {
    if (mat) sharedMaterials.push_back(std::move(mat));
  }

  MeshPtr mesh;

  const MeshPtr& drawnMesh() const override { return mesh; }
  Bounds worldBounds() const override;
};

}  // namespace sc
