#pragma once
// Procedural clips of a species (idle, walk, run, eat, attack, hurt, die; the flyer flaps) and the
// animator controller that plays them by "AnimCount" 0..6.
//
// The controller also declares the body controllers' parameters: int "State" and "Idle", bool
// "Attack" and "Onground". While "AnimCount" is 0, "State" 1 walks, 2..4 run and "Attack"
// attacks, so a creature viewer can drive a model without the behaviour component.
#include <functional>
#include <string>
#include <vector>

#include "content/creatures/creature_layout.h"
#include "content/creatures/species_catalogue.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_controller.h"

namespace content {

// Clips in "AnimCount" order, named by the species' state names.
std::vector<sc::ClipPtr> BuildCreatureClips(const SpeciesInfo& species, const CreatureLayout& layout);
sc::ControllerPtr BuildCreatureController(const SpeciesInfo& species, const CreatureLayout& layout);

// Composes a clip from per-bone motions given in model-space terms; each key is the bind pose
// times the motions' rotations (and the bind position plus the offsets).
class ClipComposer {
 public:
  using Curve = std::function<float(float u)>;  // degrees at u = 0..1 of the clip
  ClipComposer(const CreatureLayout& layout, std::string name, float length, bool loop, int keys = 25);

  // Turns the bone so its end moves toward `modelDir` by curve(u) degrees (negative: away).
  void Toward(int bone, const sc::Vector3& modelDir, Curve degrees);
  // Twists the bone about its own length.
  void Twist(int bone, Curve degrees);
  // Moves the bone by a model-space offset.
  void Offset(int bone, std::function<sc::Vector3(float u)> offset);
  sc::ClipPtr Build();

 private:
  struct Turn {
    sc::Vector3 axisLocal;
    Curve degrees;
  };
  const CreatureLayout& layout_;
  std::string name_;
  float length_;
  bool loop_;
  int keys_;
  std::vector<std::pair<int, Turn>> turns_;
  std::vector<std::pair<int, std::function<sc::Vector3(float)>>> offsets_;
};

}  // namespace content
