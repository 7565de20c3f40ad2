/*
 * Assembles animator controllers whose state names carry a species prefix. The StateGraph
 * constructor lays down the parameters, the species' own states and their AnimCount transitions;
 * further states and links are then added by unprefixed name.
 */
#include "content/creatures/body_state_controllers.h"

#include <memory>

namespace content {

sc::ControllerPtr BuildBodyStateController(const SpeciesInfo& species, const CreatureLayout& layout) {
  if (species.armature == "Rap") return BuildRaptorController(species, layout);
  if (species.armature == "Anky") return BuildAnkylosaurusController(species, layout);
  return nullptr;
}

StateGraph::StateGraph(const SpeciesInfo& species, const CreatureLayout& layout, std::string prefix)
    : species_(species), layout_(layout), prefix_(std::move(prefix)),
      controller_(std::make_shared<sc::AnimatorController>(species.name)) {
  AddCreatureParameters(*controller_);
  const std::vector<sc::ClipPtr> clips = BuildCreatureClips(species, layout);
  // Names and clips pair up by index, so species.states needs at least as many entries as there
  // are clips.
  for (size_t i = 0; i < clips.size(); ++i) controller_->AddState(species.states[i], clips[i]);
  AddAnimCountTransitions(*controller_, species.states);
}

// Works on a copy so that the clip builder also receives the prefixed name, while the caller's
// recipe stays as it was.
void StateGraph::Add(const StateClip& recipe) {
  StateClip named = recipe;
  named.name = Full(recipe.name);
  controller_->AddState(named.name, BuildStateClip(species_, layout_, named));
}

sc::AnimatorTransition& StateGraph::Go(std::string_view from, std::string_view to, float blend) {
  return controller_->AddTransition(Full(from), Full(to)).Equals("AnimCount", kAnimCountUndriven).Duration(blend);
}

sc::AnimatorTransition& StateGraph::AfterPass(std::string_view from, std::string_view to, float blend) {
  return Go(from, to, blend).ExitTime(1.0f);
}

}  // namespace content
