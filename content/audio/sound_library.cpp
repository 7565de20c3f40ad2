/*
 * Keeps one table that pairs each sound name with the recipe that synthesises it, and a cache of
 * the clips made so far. A request goes to the cache first, then to the table; the recipe runs on
 * a miss, and its buffer becomes a clip that is stored under the table's name. Asking whether a
 * sound exists, or listing the names, reads the table alone and synthesises nothing.
 */
#include "content/audio/sound_library.h"

#include <functional>
#include <map>

#include "content/audio/sound_recipes.h"
#include "engine/core/log.h"

namespace content {
namespace {

using Recipe = std::function<synth::Buffer()>;
namespace r = recipes;

struct Entry {
  const char* name;
  Recipe recipe;
};

// Names must be unique, since the lookup stops at the first match. Recipes that take an argument
// are wrapped in lambdas, because Recipe is called with none. FindEntry hands out pointers into
// this vector, which stay valid because it is const and static.
const std::vector<Entry>& Entries() {
  static const std::vector<Entry> entries = {
      {"rifle_shot", r::RifleShot},
      {"assault_shot", r::AssaultShot},
      {"bolt_click", r::BoltClick},
      {"mag_click", r::MagClick},
      {"mag_out", r::MagOut},
      {"mag_in", r::MagIn},
      {"charge_click", r::ChargeClick},
      {"empty_click", r::EmptyClick},
      {"shell_tinkle", r::ShellTinkle},
      {"reload", r::Reload},
      {"scope_zoom", r::ScopeZoom},
      {"bullet_whoosh", r::BulletWhoosh},
      {"growl", [] { return r::Growl(0); }},
      {"growl_2", [] { return r::Growl(1); }},
      {"roar", [] { return r::Roar(0); }},
      {"roar_2", [] { return r::Roar(1); }},
      {"roar_small", r::RoarSmall},
      {"chirp", r::Chirp},
      {"bite", r::Bite},
      {"sniff", r::Sniff},
      {"swallow", r::Swallow},
      {"dino_die", r::DinoDie},
      {"dino_attack", r::DinoAttack},
      {"pteranodon_screech", r::PteranodonScreech},
      {"deer_bleat", r::DeerBleat},
      {"lion_roar", r::LionRoar},
      {"zebra_bark", r::ZebraBark},
      {"hyena_whoop", r::HyenaWhoop},
      {"grunt", r::Grunt},
      {"snort", r::Snort},
      {"chest_beat", r::ChestBeat},
      {"camel_groan", r::CamelGroan},
      {"step_dirt", [] { return r::StepDirt(0); }},
      {"step_dirt_2", [] { return r::StepDirt(1); }},
      {"step_dirt_3", [] { return r::StepDirt(2); }},
      {"step_snow", r::StepSnow},
      {"step_splash", r::StepSplash},
      {"blood_splat", r::BloodSplat},
      {"heartbeat", r::Heartbeat},
      {"ui_click", r::UiClick},
      {"ui_swoosh", r::UiSwoosh},
      {"coin", r::Coin},
      {"unlock", r::Unlock},
      {"complete", r::Complete},
      {"failed", r::Failed},
      {"menu_theme", r::MenuTheme},
      {"ambience_forest", [] { return r::Ambience(r::Landscape::Forest); }},
      {"ambience_snow", [] { return r::Ambience(r::Landscape::Snow); }},
      {"ambience_desert", [] { return r::Ambience(r::Landscape::Desert); }},
  };
  return entries;
}

const Entry* FindEntry(std::string_view name) {
  for (const Entry& e : Entries())
    if (name == e.name) return &e;
  return nullptr;
}

// The transparent std::less<> lets find() take a string_view without building a std::string.
std::map<std::string, sc::AudioClipPtr, std::less<>>& Cache() {
  static std::map<std::string, sc::AudioClipPtr, std::less<>> cache;
  return cache;
}

}  // namespace

sc::AudioClipPtr Sound(std::string_view name) {
  auto& cache = Cache();
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  const Entry* e = FindEntry(name);
  // A failed name is not cached, so each further request for it logs again.
  if (!e) {
    sc::Log::Error("Sounds: no sound named '{}'", name);
    return nullptr;
  }
  sc::AudioClipPtr clip = synth::ToClip(e->name, e->recipe());
  cache.emplace(e->name, clip);
  return clip;
}

bool HasSound(std::string_view name) { return FindEntry(name) != nullptr; }

const std::vector<std::string>& SoundNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const Entry& e : Entries()) out.emplace_back(e.name);
    return out;
  }();
  return names;
}

// The returned clips can be dropped here because the cache keeps them; a sound already made costs
// one lookup.
void PreloadSounds() {
  for (const std::string& n : SoundNames()) Sound(n);
}

}  // namespace content
