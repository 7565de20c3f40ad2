/*
 * Holds the preset names and turns the current level into an emission multiplier.
 */
#include "engine/render/quality_settings.h"

#include "engine/core/math.h"

namespace sc {

const std::vector<std::string>& QualitySettings::names() {
  static const std::vector<std::string> kNames = {"Fastest", "Fast", "Simple", "Good", "Beautiful", "Fantastic"};
  return kNames;
}

void QualitySettings::SetQualityLevel(int level, bool) {
  // The clamp keeps level_ a valid index into kBudget, which needs one entry per name.
  level_ = math::Clamp(level, 0, static_cast<int>(names().size()) - 1);
}

float QualitySettings::particleBudget() {
  static const float kBudget[] = {0.35f, 0.5f, 0.7f, 0.85f, 1.0f, 1.0f};
  return kBudget[level_];
}

}  // namespace sc
