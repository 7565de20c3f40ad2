/*
 * Enters each light in a registry from construction to destruction, so Sun can return the first
 * one, in the order All gives, that is active, enabled and directional.
 */
#include "engine/render/light.h"

#include "engine/core/transform.h"
#include "engine/render/component_registry.h"

namespace sc {

Light::Light() { ComponentRegistry<Light>::Add(this); }
Light::~Light() { ComponentRegistry<Light>::Remove(this); }

Vector3 Light::direction() const { return transform().forward(); }

const std::vector<Light*>& Light::All() { return ComponentRegistry<Light>::All(); }

Light* Light::Sun() {
  for (Light* l : All())
    if (l->isActiveAndEnabled() && l->type == LightType::Directional) return l;
  return nullptr;
}

}  // namespace sc
