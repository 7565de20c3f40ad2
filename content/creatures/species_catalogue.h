#pragma once
// The species every creature model is built from: names, hit tags, body plan, colours, features
// and motion, read from content/data/creatures.json so tuning a creature needs no C++ change.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace content {

enum class Stance { Biped, Quadruped, Sprawler, Flyer };

// How a leg's joints are laid out (see creature_layout.cpp).
enum class LegStyle { Theropod, Mammal, MammalFront, Column, Sprawl, Arm, Knuckle, Wing, Dangle };

enum class PatternKind { None, Stripes, Spots, Patches, Saddle };

enum class AttackStyle { Bite, Ram, Tail, Swipe, Peck };

enum class PartKind { Torso, Neck, Head, Jaw, Tail, HindLeg, FrontLeg };

enum class FeatureKind { Cone, Fin, Plates, Disc, Blob, Armor };

struct TorsoPlan {
  float length = 1.0f;  // hip joint to shoulder joint
  float width = 0.5f, height = 0.5f;
  float rise = 0.0f;   // shoulder line above the hip line (bipeds); quadrupeds use the front legs
  float rump = 0.25f;  // body behind the hip, as a fraction of the length
  float chest = 0.15f; // body before the shoulder, as a fraction of the length
  float lift = 0.1f;   // centre line above the hip joint, as a fraction of the height
  float hipScale = 1.0f, chestScale = 1.0f;  // cross-section at each end
  float belly = 0.06f;  // sag of the underside at the middle, as a fraction of the height
  float round = 0.45f;  // end shape: lower is blunter (0.25 a barrel, 0.6 an egg)
};

struct NeckPlan {
  int bones = 4;
  float length = 0.5f;
  float radius = 0.2f, endRadius = 0.12f;
  float basePitch = 20.0f, pitch = 20.0f;  // degrees above horizontal, at the base and at the head
};

struct HeadPlan {
  float length = 0.4f, height = 0.25f, width = 0.2f;
  float pitch = -10.0f;  // degrees above horizontal
  float snout = 0.5f;    // size of the tip relative to the widest ring
  float jaw = 1.0f;      // size of the lower jaw
  bool eyes = true;
};

struct TailPlan {
  int bones = 6;
  float length = 1.0f;
  float radius = 0.2f, tipRadius = 0.02f;
  float droop = 10.0f;  // degrees below horizontal at the base
  float curl = 0.0f;    // further bend down toward the tip, degrees over the whole tail
};

struct LegPlan {
  bool present = true;
  LegStyle style = LegStyle::Mammal;
  float length = 1.0f;     // hip (or shoulder) joint height; arm or wing reach for arms and wings
  float thickness = 0.1f;  // radius at the top
  float spread = 0.2f;     // distance of the joint from the centre line
  std::vector<float> radii;  // radius at top, knee, ankle, toe as fractions of thickness
};

struct Palette {
  sc::Color main{0.5f, 0.5f, 0.4f, 1.0f};
  sc::Color belly{0.8f, 0.75f, 0.6f, 1.0f};
  sc::Color dark{0.2f, 0.18f, 0.14f, 1.0f};
  sc::Color accent{0.7f, 0.3f, 0.2f, 1.0f};
  sc::Color feet{0.15f, 0.13f, 0.12f, 1.0f};
  sc::Color eye{0.05f, 0.04f, 0.03f, 1.0f};
};

struct PatternPlan {
  PatternKind kind = PatternKind::None;
  float scale = 0.5f;     // metres between stripes, spots or patches
  float coverage = 0.4f;  // fraction of the surface the marks take
  bool dorsal = false;    // only on the back and upper sides
  bool legs = false;      // also on the legs
};

struct FeaturePlan {
  FeatureKind kind = FeatureKind::Cone;
  PartKind part = PartKind::Head;
  float u = 0.5f;  // along the part, 0 at its start (back of the head, base of the neck, rump...)
  float from = 0.0f, to = 1.0f;   // span along the part for fins, plates and armour
  sc::Vector3 offset{0.0f};       // right, up, forward in the part's frame, metres
  sc::Vector3 dir{0.0f, 1.0f, 0.0f};  // direction in the part's frame
  sc::Vector3 size{0.1f};         // blob half-extents (right, up, forward)
  float length = 0.2f, radius = 0.05f, tipRadius = 0.0f;
  float height = 0.2f, thickness = 0.02f;
  float bend = 0.0f;  // cone bend in degrees, toward bendDir
  sc::Vector3 bendDir{0.0f, 1.0f, 0.0f};  // in the part's frame
  float flat = 1.0f;  // cone cross-section: width across / width along the bend
  int count = 1, rows = 1, segments = 6;
  bool mirror = false;   // also on the left side
  bool surface = false;  // offset.y counts from the part's top surface
  bool collider = false; // hit by shots (head tag on head parts, body tag elsewhere)
  sc::Color color{1, 1, 1, 1};
};

struct MotionPlan {
  float walkPeriod = 0.0f, runPeriod = 0.0f;  // seconds per stride; 0: from the hip height
  float stride = 22.0f;     // thigh swing while walking, degrees
  float tailSway = 20.0f;   // whole-tail sway while walking, degrees
  AttackStyle attack = AttackStyle::Bite;
};

// Animator states for AnimCount 0..6: idle, walk, run, eat, attack, hurt, die.
inline constexpr int kAnimStateCount = 7;
using StateNames = std::array<std::string, kAnimStateCount>;

struct SpeciesInfo {
  std::string name;      // catalogue key, "T-Rex"
  std::string label;     // cross-hair label, "[T-Rex]"
  std::string armature;  // first child of the creature and root of every bone path, "Rex"
  std::string bodyTag, headTag;
  bool dinosaur = true;
  float length = 1.0f, hipHeight = 1.0f;  // nominal size (metres) the model is held to
  float wingspan = 0.0f;
  Stance stance = Stance::Quadruped;
  int spineBones = 4;
  TorsoPlan torso;
  NeckPlan neck;
  HeadPlan head;
  TailPlan tail;
  LegPlan hind, front;
  Palette colors;
  PatternPlan pattern;
  std::vector<FeaturePlan> features;
  MotionPlan motion;
  StateNames states;

  bool flies() const { return stance == Stance::Flyer; }
};

class SpeciesCatalogue {
 public:
  static constexpr std::string_view kContentPath = "data/creatures.json";

  // The catalogue of kContentPath, loaded on first use (empty, with a logged error, when the
  // file is missing or malformed).
  static const SpeciesCatalogue& Default();
  // Parses a catalogue; on failure returns false and leaves `error` naming the file, the species
  // and the field ("creatures.json: species 'Moa': torso.length: must be from 0 to 50, not 80").
  static bool FromJson(std::string_view text, SpeciesCatalogue& out, std::string* error,
                       std::string_view fileName = "creatures.json");

  // By catalogue name or armature name ("T-Rex" or "Rex"); null when unknown.
  const SpeciesInfo* Find(std::string_view name) const;
  const std::vector<SpeciesInfo>& all() const { return species_; }
  std::vector<std::string> names() const;

 private:
  std::vector<SpeciesInfo> species_;
};

}  // namespace content
