/*
 * Builds materials and settles their draw order: a renderQueue of 0 or more wins, otherwise the
 * shader kind decides, with alpha for lit and unlit ones.
 */
#include "engine/render/material.h"

namespace sc {

int Material::queue() const {
  if (renderQueue >= 0) return renderQueue;
  switch (shader) {
    case ShaderKind::Lit:
    case ShaderKind::Unlit:
      return color.a < 1.0f ? render_queue::kTransparent : render_queue::kGeometry;
    case ShaderKind::Decal:
      // At 2450 decals follow default geometry but still count as opaque.
      return render_queue::kGeometry + 450;
    case ShaderKind::XRay:
    case ShaderKind::Particle:
      return render_queue::kTransparent;
  }
  return render_queue::kGeometry;
}

std::shared_ptr<Material> Material::Make(ShaderKind kind, const Color& color) {
  auto m = std::make_shared<Material>();
  m->shader = kind;
  m->color = color;
  return m;
}

}  // namespace sc
