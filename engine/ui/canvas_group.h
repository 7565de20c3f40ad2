#pragma once
// Settings for a whole subtree: alpha multiplies the colour of every graphic below (a panel fade);
// interactable false makes every button and slider below inert; blocksRaycasts false lets touches
// pass through every graphic below. ignoreParentGroups starts afresh from this group.
#include "engine/core/component.h"

namespace sc {

class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  void SetAlpha(float a) { alpha = a; }
};

}  // namespace sc
