#pragma once
// Plays the page animation of its object in on the frame after the object is switched on (the
// elements reset themselves to hidden when switched on, so they are played in from there). For
// panels that are switched on and off rather than scaled: the level lists, the armoury frame.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/hud/page_anim_handler.h"

namespace content {

class TweenInOnEnable : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  void OnEnable() override { Invoke("PlayIn", 0.0f); }
  void PlayIn() {
    if (auto* page = GetComponent<game::PageAnimHandler>()) page->Call_TweenIn();
  }
};

}  // namespace content
