/*
 * Checks the sounds the game makes for itself, from the finished clips down to the recipes behind
 * them. A table of expected lengths is matched against the library's own list of names, and each
 * clip's samples are then measured for level and loudness. Further tests look at the seam of the
 * looping clips, at whether synthesis repeats exactly, at unknown names and at the voices given to
 * the species. Clips come from the library by name and are shared, so a test must treat them as
 * read-only.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "content/audio/creature_voices.h"
#include "content/audio/sound_library.h"
#include "content/audio/sound_recipes.h"
#include "content/creatures/species_catalogue.h"
#include "engine/core/log.h"

namespace {

// Inclusive bounds on a clip's length in seconds, leaving room to retune a recipe without touching
// the table.
struct Expect {
  float minSeconds, maxSeconds;
};

// Every sound the game asks for by name, with the length it should have.
const std::map<std::string, Expect> kSounds = {
    {"rifle_shot", {1.2f, 2.0f}},    {"assault_shot", {0.4f, 0.9f}},  {"bolt_click", {0.25f, 0.6f}},
    {"mag_click", {0.15f, 0.4f}},    {"empty_click", {0.04f, 0.2f}},  {"shell_tinkle", {0.4f, 0.9f}},
    {"mag_out", {0.15f, 0.4f}},      {"mag_in", {0.15f, 0.4f}},       {"charge_click", {0.2f, 0.5f}},
    {"reload", {0.9f, 1.6f}},        {"scope_zoom", {0.15f, 0.4f}},   {"bullet_whoosh", {0.8f, 1.5f}},
    {"growl", {1.0f, 2.0f}},         {"growl_2", {1.0f, 2.2f}},       {"roar", {1.6f, 2.8f}},
    {"roar_2", {1.8f, 3.0f}},        {"roar_small", {0.5f, 1.2f}},    {"chirp", {0.2f, 0.6f}},
    {"bite", {0.12f, 0.35f}},        {"sniff", {0.3f, 0.7f}},         {"swallow", {0.2f, 0.5f}},
    {"dino_die", {1.5f, 2.8f}},      {"dino_attack", {0.9f, 1.8f}},   {"pteranodon_screech", {0.5f, 1.2f}},
    {"deer_bleat", {0.4f, 0.9f}},    {"lion_roar", {1.5f, 2.6f}},     {"zebra_bark", {0.6f, 1.2f}},
    {"hyena_whoop", {0.8f, 1.5f}},   {"grunt", {0.3f, 0.8f}},         {"snort", {0.3f, 0.7f}},
    {"chest_beat", {0.8f, 1.4f}},    {"camel_groan", {0.8f, 1.6f}},   {"step_dirt", {0.1f, 0.3f}},
    {"step_dirt_2", {0.1f, 0.3f}},   {"step_dirt_3", {0.1f, 0.3f}},
    {"step_snow", {0.15f, 0.35f}},   {"step_splash", {0.2f, 0.45f}},  {"blood_splat", {0.2f, 0.5f}},
    {"heartbeat", {0.5f, 1.0f}},     {"ui_click", {0.02f, 0.1f}},     {"ui_swoosh", {0.15f, 0.4f}},
    {"coin", {0.3f, 0.8f}},          {"unlock", {0.4f, 1.0f}},        {"complete", {1.5f, 2.5f}},
    {"failed", {1.5f, 2.5f}},        {"menu_theme", {19.0f, 21.0f}},  {"ambience_forest", {10.0f, 20.0f}},
    {"ambience_snow", {10.0f, 20.0f}}, {"ambience_desert", {10.0f, 20.0f}},
};

TEST(SoundLibraryTest, EveryNamedSoundIsAudibleAndAsLongAsExpected) {
  // Equal sizes, together with the lookup of each library name below, catch differences both ways:
  // a sound with no table entry and a table entry with no sound. Adding a sound means adding its
  // row.
  EXPECT_EQ(content::SoundNames().size(), kSounds.size());
  for (const std::string& name : content::SoundNames()) {
    SCOPED_TRACE(name);
    const auto it = kSounds.find(name);
    ASSERT_NE(it, kSounds.end()) << "a sound without an expected length";
    const sc::AudioClipPtr clip = content::Sound(name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), name);
    EXPECT_GE(clip->length(), it->second.minSeconds);
    EXPECT_LE(clip->length(), it->second.maxSeconds);
    float peak = 0.0f;
    // Summed in double, since a long clip adds up hundreds of thousands of small squares and a
    // float total would lose the later ones.
    double energy = 0.0;
    for (float x : clip->data()) {
      ASSERT_TRUE(std::isfinite(x));
      peak = std::max(peak, std::fabs(x));
      energy += static_cast<double>(x) * x;
    }
    EXPECT_GT(peak, 0.3f);
    EXPECT_LE(peak, 1.0f);
    // The root mean square catches a clip that is silent but for a click. One sample of 1.0 among
    // 10,000 zeros passes the peak check but gives only 0.01 here.
    EXPECT_GT(std::sqrt(energy / static_cast<double>(clip->samples())), 0.02) << "not silent";
    EXPECT_EQ(content::Sound(name), clip) << "made once and shared";
  }
}

TEST(SoundLibraryTest, LoopsJoinWithoutAClick) {
  for (const char* name : {"menu_theme", "ambience_forest", "ambience_snow", "ambience_desert"}) {
    SCOPED_TRACE(name);
    // The pointer returned by Sound() is gone after this line, so the reference stays valid only
    // because the library keeps the clip.
    const std::vector<float>& d = content::Sound(name)->data();
    // The step from the last sample to the first is no bigger than steps inside the loop.
    float biggest = 0.0f;
    for (size_t i = 1; i < d.size(); ++i) biggest = std::max(biggest, std::fabs(d[i] - d[i - 1]));
    // Playback jumps from the last sample to the first when it loops. If neighbours differ by at
    // most 0.05, a jump of 0.3 at the seam would be heard as a click and fails.
    EXPECT_LE(std::fabs(d.front() - d.back()), biggest);
    // An all-zero clip would pass the seam check with 0 against 0; sound at one of two points
    // inside rules that out.
    EXPECT_GT(std::fabs(d[d.size() / 2]) + std::fabs(d[d.size() / 3]), 0.0f);
  }
}

TEST(SoundLibraryTest, SynthesisIsDeterministic) {
  // Calls the recipe directly, because Sound() would hand back the same shared clip twice and the
  // comparison would prove nothing.
  const content::synth::Buffer a = content::recipes::RifleShot(), b = content::recipes::RifleShot();
  EXPECT_EQ(a.s, b.s);
  EXPECT_NE(content::recipes::Roar(0).s, content::recipes::Roar(1).s) << "variants differ";
}

TEST(SoundLibraryTest, UnknownNamesAreLoggedAndNull) {
  // Must exist before the lookups, so that their message is captured.
  sc::LogCapture log;
  EXPECT_EQ(content::Sound("kazoo"), nullptr);
  EXPECT_FALSE(content::HasSound("kazoo"));
  EXPECT_TRUE(log.Contains("kazoo"));
}

TEST(SoundLibraryTest, EverySpeciesSpeaksWithLibrarySounds) {
  for (const content::SpeciesInfo& s : content::SpeciesCatalogue::Default().all()) {
    const content::CreatureVoice v = content::VoiceFor(s.name);
    for (std::string_view n : {v.call, v.attack, v.die, v.step}) EXPECT_TRUE(content::HasSound(n)) << s.name << " " << n;
    // A voice can be found by species name or by armature name, and both must lead to the same
    // call.
    const content::CreatureVoice byArmature = content::VoiceFor(s.armature);
    EXPECT_EQ(byArmature.call, v.call) << s.name;
  }
}

}  // namespace
