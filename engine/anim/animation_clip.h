#pragma once
// A keyframed clip: per-bone position, rotation and scale tracks addressed by a path relative to
// the animated root ("Root/Spine1/Neck"). Clips are shared, immutable assets once built.
//
//   auto walk = ClipBuilder("Rap|Walk", 1.0f).Loop()
//                   .Euler("Rap/root/spine0", 0.0f, {0, -5, 0})
//                   .Euler("Rap/root/spine0", 0.5f, {0, 5, 0})
//                   .Euler("Rap/root/spine0", 1.0f, {0, -5, 0})
//                   .Build();
//
// Between keys positions and scales interpolate linearly and rotations by normalised lerp (or
// slerp). Before the first key a track holds its first value, after the last key its last value:
// a looping clip that should join smoothly repeats its first key at the clip's length.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/bone_pose.h"
#include "engine/core/math.h"

namespace sc {

template <class T>
struct Keyframe {
  float time;
  T value;
};

struct BoneTrack {
  std::string path;
  std::vector<Keyframe<Vector3>> positions;
  std::vector<Keyframe<Quaternion>> rotations;
  std::vector<Keyframe<Vector3>> scales;

  uint8_t channels() const {
    return static_cast<uint8_t>((positions.empty() ? 0 : kChannelPosition) |
                                (rotations.empty() ? 0 : kChannelRotation) |
                                (scales.empty() ? 0 : kChannelScale));
  }
};

enum class RotationInterpolation { Nlerp, Slerp };

class AnimationClip {
 public:
  // A length of 0 takes the time of the last key.
  AnimationClip(std::string name, float length, bool loop);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  // Length used to advance time: a clip of one pose (length 0) counts as one second.
  float playbackLength() const { return length_ > 0.0f ? length_ : 1.0f; }
  bool loop() const { return loop_; }
  RotationInterpolation rotationInterpolation() const { return rotationMode_; }
  const std::vector<BoneTrack>& tracks() const { return tracks_; }
  const BoneTrack* FindTrack(std::string_view path) const;

  void SetLength(float length) { length_ = length; }
  void SetLoop(bool loop) { loop_ = loop; }
  void SetRotationInterpolation(RotationInterpolation m) { rotationMode_ = m; }
  // Keys are kept in time order; a key at the time of an existing one replaces it.
  void AddPositionKey(std::string_view path, float time, const Vector3& v);
  void AddRotationKey(std::string_view path, float time, const Quaternion& q);
  void AddScaleKey(std::string_view path, float time, const Vector3& s);
  // Extends the length to the last key when it was left at 0.
  void FitLengthToKeys();

  // Writes the channels the track has into `pose`, at `time` seconds (not wrapped).
  void SampleTrack(size_t track, float time, BonePose& pose) const;

 private:
  BoneTrack& TrackFor(std::string_view path);

  std::string name_;
  float length_;
  bool loop_;
  RotationInterpolation rotationMode_ = RotationInterpolation::Nlerp;
  std::vector<BoneTrack> tracks_;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

// Fluent construction of a clip in code.
class ClipBuilder {
 public:
  explicit ClipBuilder(std::string name, float length = 0.0f);

  ClipBuilder& Loop(bool loop = true);
  ClipBuilder& Slerp();
  ClipBuilder& Position(std::string_view path, float time, const Vector3& v);
  ClipBuilder& Rotation(std::string_view path, float time, const Quaternion& q);
  // Euler angles in degrees (Z, then X, then Y).
  ClipBuilder& Euler(std::string_view path, float time, const Vector3& degrees);
  ClipBuilder& Scale(std::string_view path, float time, const Vector3& s);
  // `keys` evenly spaced keys from 0 to the clip length, inclusive, from a function of the
  // normalised time u in [0, 1]. Needs the length set.
  ClipBuilder& SampledPosition(std::string_view path, int keys, const std::function<Vector3(float)>& f);
  ClipBuilder& SampledEuler(std::string_view path, int keys, const std::function<Vector3(float)>& f);

  // Hands the clip over; the builder is spent.
  ClipPtr Build();

 private:
  std::shared_ptr<AnimationClip> clip_;
};

}  // namespace sc
