#pragma once
// The glow behind a level button: drawn only while the button's highlight animation runs (a
// switched-off animator holds its pose, so the glow is hidden instead of frozen mid-pulse).
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/ui_image.h"

namespace content {

class HighlightGlow : public sc::Component {
 public:
  sc::Ref<sc::Animator> animator;

  void LateUpdate() override {
    if (auto* image = GetComponent<sc::UiImage>()) image->SetEnabled(animator && animator->enabled());
  }
};

}  // namespace content
