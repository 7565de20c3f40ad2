#pragma once
// Animator controllers with every named state a body controller reacts to ("Rap|StandB",
// "Anky|Strafe2-", ...), for the species that have one: the seven "AnimCount" states a behaviour
// drives in missions, and the viewer's graph of further states and transitions on "State",
// "Idle", "Attack" and "Onground", taken only while nothing writes "AnimCount". Clips are 30
// frames to a pass, composed from the species' motions (creature_clips.h).
#include <string>
#include <string_view>

#include "content/creatures/creature_clips.h"

namespace content {

// The controller of a species with named states ("Rap", "Anky"); null for any other.
sc::ControllerPtr BuildBodyStateController(const SpeciesInfo& species, const CreatureLayout& layout);

// Builds one such controller: states are named without the species prefix ("StandB").
class StateGraph {
 public:
  StateGraph(const SpeciesInfo& species, const CreatureLayout& layout, std::string prefix);

  void Add(const StateClip& recipe);
  // A viewer transition, taken while its conditions hold.
  sc::AnimatorTransition& Go(std::string_view from, std::string_view to, float blend = 0.15f);
  // A viewer transition taken once `from` has played through.
  sc::AnimatorTransition& AfterPass(std::string_view from, std::string_view to, float blend = 0.15f);
  sc::ControllerPtr Finish() { return controller_; }

 private:
  std::string Full(std::string_view name) const { return prefix_ + std::string(name); }
  const SpeciesInfo& species_;
  const CreatureLayout& layout_;
  std::string prefix_;
  std::shared_ptr<sc::AnimatorController> controller_;
};

sc::ControllerPtr BuildRaptorController(const SpeciesInfo& species, const CreatureLayout& layout);
sc::ControllerPtr BuildAnkylosaurusController(const SpeciesInfo& species, const CreatureLayout& layout);

}  // namespace content
