#pragma once
// The sun: a directional light shining along its object's forward axis.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace sc {

enum class LightType { Directional };

class Light : public Component {
 public:
  Light();
  ~Light() override;

  LightType type = LightType::Directional;
  Color color = Color(1.0f, 0.96f, 0.88f, 1.0f);
  float intensity = 1.0f;

  // Direction the light travels, in world space.
  Vector3 direction() const;
  // The first active, enabled directional light; null when there is none.
  static Light* Sun();
  static const std::vector<Light*>& All();
};

}  // namespace sc
