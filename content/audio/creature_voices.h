#pragma once
// Which library sounds a species uses: its call, its attack, its death and its footstep.
#include <string_view>

namespace content {

struct CreatureVoice {
  std::string_view call, attack, die, step;
};

// By catalogue or armature name ("T-Rex" or "Rex"); unknown species get the growl set.
CreatureVoice VoiceFor(std::string_view species);

}  // namespace content
