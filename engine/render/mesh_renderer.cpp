/*
 * Transforms the mesh's local bounds into world space, or uses the object's position without one.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/transform.h"

namespace sc {

Bounds MeshRenderer::worldBounds() const {
  if (!mesh) return Bounds(transform().position(), Vector3(0.0f));
  return mesh->bounds.Transformed(transform().localToWorldMatrix());
}

}  // namespace sc
