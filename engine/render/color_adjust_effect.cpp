/*
 * Works on one colour in a fixed order: saturation, brightness, contrast around 0.5, tint.
 * Clamping comes last, and alpha passes through unchanged.
 */
#include "engine/render/color_adjust_effect.h"

namespace sc {

Color ColorAdjustEffect::Apply(const Color& c) const {
  const Vector3 rgb(c.r, c.g, c.b);
  const float luma = glm::dot(rgb, Vector3(0.299f, 0.587f, 0.114f));
  Vector3 v = glm::mix(Vector3(luma), rgb, saturation) * brightness;
  v = (v - Vector3(0.5f)) * contrast + Vector3(0.5f);
  v *= Vector3(tint.r, tint.g, tint.b);
  v = glm::clamp(v, Vector3(0.0f), Vector3(1.0f));
  return {v.x, v.y, v.z, c.a};
}

}  // namespace sc
