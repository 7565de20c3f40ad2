/*
 * Keeps renderers listed in a registry for their lifetime and manages the first material slot,
 * which is either shared or a private copy.
 */
#include "engine/render/renderer.h"

#include "engine/render/component_registry.h"

namespace sc {

Renderer::Renderer() { ComponentRegistry<Renderer>::Add(this); }
Renderer::~Renderer() { ComponentRegistry<Renderer>::Remove(this); }

const std::vector<Renderer*>& Renderer::All() { return ComponentRegistry<Renderer>::All(); }

void Renderer::SetSharedMaterial(MaterialPtr m) {
  if (sharedMaterials.empty())
    sharedMaterials.push_back(std::move(m));
  else
    sharedMaterials[0] = std::move(m);
  // The new material may be shared, so the next material() call must copy it again.
  ownsMaterial_ = false;
}

Material* Renderer::material() {
  if (sharedMaterials.empty()) sharedMaterials.push_back(std::make_shared<Material>());
  if (!ownsMaterial_) {
    sharedMaterials[0] = std::make_shared<Material>(*sharedMaterials[0]);
    ownsMaterial_ = true;
  }
  return sharedMaterials[0].get();
}

}  // namespace sc
