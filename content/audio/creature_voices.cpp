/*
 * Maps a species name to the names of its four sounds. VoiceFor scans a constant table in order
 * and returns a copy of the first match, or a fallback set. The views in the table and the
 * fallback point at string literals, so a returned voice stays valid for the whole run.
 */
#include "content/audio/creature_voices.h"

#include <array>

namespace content {
namespace {

struct Row {
  std::string_view name, armature;
  CreatureVoice voice;
};

// Each inner list follows CreatureVoice's order: call, attack, die, step. Change the count along
// with the rows: too many fail to compile, while too few leave blank rows that an empty species
// name would match.
constexpr std::array<Row, 24> kVoices{{
    {"T-Rex", "Rex", {"roar_2", "dino_attack", "dino_die", "step_dirt"}},
    {"Raptor", "Rap", {"roar_small", "dino_attack", "dino_die", "step_dirt"}},
    {"Compsognathus", "Comp", {"chirp", "bite", "chirp", "step_dirt"}},
    {"Dilophosaurus", "Dilo", {"roar", "dino_attack", "dino_die", "step_dirt"}},
    {"Spinosaurus", "Spino", {"roar_2", "dino_attack", "dino_die", "step_dirt"}},
    {"Oviraptor", "Ovi", {"roar_small", "bite", "dino_die", "step_dirt"}},
    {"Brachiosaurus", "Brach", {"growl_2", "growl_2", "dino_die", "step_dirt"}},
    {"Triceratops", "Tric", {"grunt", "growl", "dino_die", "step_dirt"}},
    {"Stegosaurus", "Steg", {"growl_2", "growl", "dino_die", "step_dirt"}},
    {"Ankylosaurus", "Anky", {"growl", "growl", "dino_die", "step_dirt"}},
    {"Parasaurolophus", "Para", {"roar", "growl", "dino_die", "step_dirt"}},
    {"Dimetrodon", "Dime", {"growl", "bite", "dino_die", "step_dirt"}},
    {"Pteranodon", "Ptera", {"pteranodon_screech", "pteranodon_screech", "pteranodon_screech", "step_dirt"}},
    {"Giraffe", "Giraffe", {"snort", "snort", "grunt", "step_dirt"}},
    {"Zebra", "Zebra", {"zebra_bark", "zebra_bark", "grunt", "step_dirt"}},
    {"Lion", "Lion", {"lion_roar", "growl", "grunt", "step_dirt"}},
    {"Buffalo", "Buffalo", {"grunt", "snort", "grunt", "step_dirt"}},
    {"Hyena", "Hyena", {"hyena_whoop", "growl", "grunt", "step_dirt"}},
    {"Cheetah", "Cheetah", {"chirp", "growl", "grunt", "step_dirt"}},
    {"Rhino", "Rhino", {"snort", "grunt", "grunt", "step_dirt"}},
    {"Gorilla", "Gorilla", {"chest_beat", "growl", "grunt", "step_dirt"}},
    {"Camel", "Camel", {"camel_groan", "grunt", "camel_groan", "step_dirt"}},
    {"Hippo", "Hippo", {"grunt", "grunt", "grunt", "step_splash"}},
    {"Deer", "Deer", {"deer_bleat", "snort", "deer_bleat", "step_dirt"}},
}};

}  // namespace

CreatureVoice VoiceFor(std::string_view species) {
  // Names must match whole and in case: "Rex" and "T-Rex" both find the first row, while "rex"
  // gets the fallback.
  for (const Row& r : kVoices)
    if (r.name == species || r.armature == species) return r.voice;
  return {"growl", "growl", "dino_die", "step_dirt"};
}

}  // namespace content
