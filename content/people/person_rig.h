#pragma once
// The bystanders' skeleton: eleven bones under "Armature", in metres, standing on the origin
// facing +Z with every bone unrotated in the bind pose. Paths are relative to the person's root
// (the object carrying the Animator).
#include <array>
#include <string_view>

#include "engine/core/math.h"

namespace content::person {

enum Bone { Hips, Spine, Head, ArmL, ForearmL, ArmR, ForearmR, ThighL, ShinL, ThighR, ShinR, kBoneCount };

struct BoneDef {
  std::string_view name;
  std::string_view path;
  int parent;            // -1: the armature
  sc::Vector3 position;  // local, bind pose
};

inline constexpr std::string_view kArmature = "Armature";

// Left is -X. Joint heights: hips 0.95, shoulders 1.53, elbows 1.25, knees 0.5.
inline const std::array<BoneDef, kBoneCount> kBones{{
    {"hips", "Armature/hips", -1, {0.0f, 0.95f, 0.0f}},
    {"spine", "Armature/hips/spine", Hips, {0.0f, 0.1f, 0.0f}},
    {"head", "Armature/hips/spine/head", Spine, {0.0f, 0.56f, 0.0f}},
    {"armL", "Armature/hips/spine/armL", Spine, {-0.26f, 0.48f, 0.0f}},
    {"forearmL", "Armature/hips/spine/armL/forearmL", ArmL, {0.0f, -0.28f, 0.0f}},
    {"armR", "Armature/hips/spine/armR", Spine, {0.26f, 0.48f, 0.0f}},
    {"forearmR", "Armature/hips/spine/armR/forearmR", ArmR, {0.0f, -0.28f, 0.0f}},
    {"thighL", "Armature/hips/thighL", Hips, {-0.1f, -0.02f, 0.0f}},
    {"shinL", "Armature/hips/thighL/shinL", ThighL, {0.0f, -0.43f, 0.0f}},
    {"thighR", "Armature/hips/thighR", Hips, {0.1f, -0.02f, 0.0f}},
    {"shinR", "Armature/hips/thighR/shinR", ThighR, {0.0f, -0.43f, 0.0f}},
}};

// The hips' height when standing, and when seated on a log or chair about 0.45 m high.
inline constexpr float kHipHeight = 0.95f;
inline constexpr float kSeatHeight = 0.45f;

}  // namespace content::person
