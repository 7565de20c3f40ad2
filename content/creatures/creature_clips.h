#pragma once
// Procedural clips of a species (idle, walk, run, eat, attack, hurt, die; the flyer flaps) and the
// animator controller that plays them by "AnimCount" 0..6.
//
// The controller also declares the body controllers' parameters: int "State" and "Idle", bool
// "Attack" and "Onground". "AnimCount" stays -1 until a behaviour writes it; until then "State"
// 1 walks, 2..4 run and "Attack" attacks, so a creature viewer can drive a model without the
// behaviour component. Clips of further named states (a body controller's "Rap|StandB", ...) are
// composed from the same motions by StateClip recipes.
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

// "AnimCount" before any behaviour writes it: the viewer's parameters drive the model.
inline constexpr int kAnimCountUndriven = -1;
// "AnimCount", "State", "Idle", "Attack" and "Onground".
void AddCreatureParameters(sc::AnimatorController& controller);
// "AnimCount" k plays states[k] from any state, k = 0..6.
void AddAnimCountTransitions(sc::AnimatorController& controller, const StateNames& states);

// The motions clips are composed from: the seven of "AnimCount", and poses and gestures that
// named states add to them.
enum class Motion {
  Idle, Walk, Run, Eat, Attack, Hurt, Die,
  Growl,   // jaw open, head and neck raised
  Sniff,   // head lowered, quick nods
  Look,    // neck and head turn to one side and back
  Crouch,  // legs bent, body lowered (amount 1: to the ground)
  Lie,     // lying on the belly, legs folded, head resting
  Tuck,    // legs drawn up under the body (in the air)
  StrafeLeft, StrafeRight,  // side steps
};
// How a motion is laid into a clip: its strength over the clip and where it reads its cycle.
enum class Envelope { Hold, In, Out, Pulse };
enum class Warp { Forward, Reverse, FirstHalf, SecondHalf, FirstHalfBack, SecondHalfBack };

struct MotionLayer {
  Motion motion = Motion::Idle;
  float amount = 1.0f;
  Envelope envelope = Envelope::Hold;
  Warp warp = Warp::Forward;
};

struct StateClip {
  std::string name;
  float length = 0.0f;  // seconds; 0 takes the first layer's motion length
  bool loop = true;
  std::vector<MotionLayer> layers;
};

// The clip of a recipe (its motions of the species, on the layout's bones).
sc::ClipPtr BuildStateClip(const SpeciesInfo& species, const CreatureLayout& layout, const StateClip& recipe);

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
  // Motions added from here on are read at warp(u) and scaled by gain(u).
  void SetLayer(Curve warp, Curve gain);
  sc::ClipPtr Build();

 private:
  struct Layer {
    Curve warp, gain;  // empty: u and 1
    float At(float u) const { return warp ? warp(u) : u; }
    float Gain(float u) const { return gain ? gain(u) : 1.0f; }
  };
  struct Turn {
    sc::Vector3 axisLocal;
    Curve degrees;
    Layer layer;
  };
  struct Move {
    std::function<sc::Vector3(float)> offset;
    Layer layer;
  };
  const CreatureLayout& layout_;
  std::string name_;
  float length_;
  bool loop_;
  int keys_;
  Layer layer_;
  std::vector<std::pair<int, Turn>> turns_;
  std::vector<std::pair<int, Move>> offsets_;
};

}  // namespace content
