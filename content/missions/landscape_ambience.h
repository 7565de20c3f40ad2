#pragma once
// The landscape's wind-and-birds bed: a looping sound fetched from the sound library when the
// scene starts (not while it is built, so the loading bar never waits on synthesis).
#include <string>

#include "engine/core/component.h"

namespace content {

class LandscapeAmbience : public sc::Component {
 public:
  std::string sound = "ambience_forest";
  float volume = 0.45f;

  void Start() override;
};

}  // namespace content
