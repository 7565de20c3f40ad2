/*
 * Stores keyframes per bone path and samples them at a given time. Keys go in through ClipBuilder
 * or the Add functions, which create a track on first use and keep each channel sorted by time
 * with no two keys at the same time. Bracket depends on that order to find the pair of keys around
 * a time, and SampleTrack blends between them. Build fixes the length and gives the clip out as
 * const.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>

#include "engine/core/log.h"

namespace sc {
namespace {

// Finds the first key not earlier than `time`, so keys may be added in any order: 0.5 added to
// keys at 0 and 1 lands between them, and a second key at 0.5 overwrites the value. The match is
// exact, so times that differ by rounding stay separate keys.
template <class T>
void InsertKey(std::vector<Keyframe<T>>& keys, float time, const T& value) {
  auto it = std::lower_bound(keys.begin(), keys.end(), time,
                             [](const Keyframe<T>& k, float t) { return k.time < t; });
  if (it != keys.end() && it->time == time)
    it->value = value;
  else
    keys.insert(it, Keyframe<T>{time, value});
}

// The keys around `time` and the fraction between them; a single index when outside the keys.
template <class T>
bool Bracket(const std::vector<Keyframe<T>>& keys, float time, size_t& i0, size_t& i1, float& u) {
  // The keys must not be empty, as front() and back() are read unchecked; SampleTrack tests for
  // that first. On a false return `u` is left as it was.
  if (time <= keys.front().time) {
    i0 = i1 = 0;
    return false;
  }
  if (time >= keys.back().time) {
    i0 = i1 = keys.size() - 1;
    return false;
  }
  // The two returns above ensure that a later key exists and is not the first, so i1 - 1 is valid.
  // Keys at 0, 0.5 and 1 with time 0.6 give i0 = 1, i1 = 2 and u = 0.2.
  auto it = std::upper_bound(keys.begin(), keys.end(), time,
                             [](float t, const Keyframe<T>& k) { return t < k.time; });
  i1 = static_cast<size_t>(it - keys.begin());
  i0 = i1 - 1;
  float span = keys[i1].time - keys[i0].time;
  u = span > 0.0f ? (time - keys[i0].time) / span : 0.0f;
  return true;
}

Vector3 SampleVector(const std::vector<Keyframe<Vector3>>& keys, float time) {
  size_t a, b;
  float u = 0.0f;
  if (!Bracket(keys, time, a, b, u)) return keys[a].value;
  return keys[a].value + (keys[b].value - keys[a].value) * u;
}

}  // namespace

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(length), loop_(loop) {}

const BoneTrack* AnimationClip::FindTrack(std::string_view path) const {
  for (const BoneTrack& t : tracks_)
    if (t.path == path) return &t;
  return nullptr;
}

// The reference holds until another track is added, because growing the vector may move the
// tracks.
BoneTrack& AnimationClip::TrackFor(std::string_view path) {
  for (BoneTrack& t : tracks_)
    if (t.path == path) return t;
  tracks_.push_back(BoneTrack{std::string(path), {}, {}, {}});
  return tracks_.back();
}

void AnimationClip::AddPositionKey(std::string_view path, float time, const Vector3& v) {
  InsertKey(TrackFor(path).positions, time, v);
}

void AnimationClip::AddRotationKey(std::string_view path, float time, const Quaternion& q) {
  InsertKey(TrackFor(path).rotations, time, glm::normalize(q));
}

void AnimationClip::AddScaleKey(std::string_view path, float time, const Vector3& s) {
  InsertKey(TrackFor(path).scales, time, s);
}

void AnimationClip::FitLengthToKeys() {
  // A length set by hand stands even when keys lie beyond it. Otherwise the last key of each
  // channel is enough to look at, as the keys are sorted.
  if (length_ > 0.0f) return;
  float last = 0.0f;
  for (const BoneTrack& t : tracks_) {
    if (!t.positions.empty()) last = std::max(last, t.positions.back().time);
    if (!t.rotations.empty()) last = std::max(last, t.rotations.back().time);
    if (!t.scales.empty()) last = std::max(last, t.scales.back().time);
  }
  length_ = last;
}

void AnimationClip::SampleTrack(size_t track, float time, BonePose& pose) const {
  const BoneTrack& t = tracks_[track];
  // A channel without keys leaves its part of `pose` untouched, so the caller must fill the pose
  // beforehand, as the players do with the bind pose.
  if (!t.positions.empty()) pose.position = SampleVector(t.positions, time);
  if (!t.scales.empty()) pose.scale = SampleVector(t.scales, time);
  if (!t.rotations.empty()) {
    size_t a, b;
    float u = 0.0f;
    if (!Bracket(t.rotations, time, a, b, u))
      pose.rotation = t.rotations[a].value;
    else if (rotationMode_ == RotationInterpolation::Slerp)
      pose.rotation = math::Slerp(t.rotations[a].value, t.rotations[b].value, u);
    else
      pose.rotation = math::Lerp(t.rotations[a].value, t.rotations[b].value, u);
  }
}

ClipBuilder::ClipBuilder(std::string name, float length)
    : clip_(std::make_shared<AnimationClip>(std::move(name), length, false)) {}

ClipBuilder& ClipBuilder::Loop(bool loop) {
  clip_->SetLoop(loop);
  return *this;
}

ClipBuilder& ClipBuilder::Slerp() {
  clip_->SetRotationInterpolation(RotationInterpolation::Slerp);
  return *this;
}

ClipBuilder& ClipBuilder::Position(std::string_view path, float time, const Vector3& v) {
  clip_->AddPositionKey(path, time, v);
  return *this;
}

ClipBuilder& ClipBuilder::Rotation(std::string_view path, float time, const Quaternion& q) {
  clip_->AddRotationKey(path, time, q);
  return *this;
}

ClipBuilder& ClipBuilder::Euler(std::string_view path, float time, const Vector3& degrees) {
  clip_->AddRotationKey(path, time, math::Euler(degrees));
  return *this;
}

ClipBuilder& ClipBuilder::Scale(std::string_view path, float time, const Vector3& s) {
  clip_->AddScaleKey(path, time, s);
  return *this;
}

ClipBuilder& ClipBuilder::SampledPosition(std::string_view path, int keys,
                                          const std::function<Vector3(float)>& f) {
  if (keys < 2 || clip_->length() <= 0.0f) {
    Log::Error("Clip '{}': sampled track '{}' needs two keys and a length", clip_->name(), path);
    return *this;
  }
  for (int i = 0; i < keys; ++i) {
    // Dividing by keys - 1 puts the last key on the clip's end: 5 keys over 2 seconds fall at 0,
    // 0.5, 1, 1.5 and 2. Fewer than two keys would divide by zero, hence the check above.
    float u = static_cast<float>(i) / static_cast<float>(keys - 1);
    clip_->AddPositionKey(path, u * clip_->length(), f(u));
  }
  return *this;
}

ClipBuilder& ClipBuilder::SampledEuler(std::string_view path, int keys,
                                       const std::function<Vector3(float)>& f) {
  if (keys < 2 || clip_->length() <= 0.0f) {
    Log::Error("Clip '{}': sampled track '{}' needs two keys and a length", clip_->name(), path);
    return *this;
  }
  for (int i = 0; i < keys; ++i) {
    float u = static_cast<float>(i) / static_cast<float>(keys - 1);
    clip_->AddRotationKey(path, u * clip_->length(), math::Euler(f(u)));
  }
  return *this;
}

ClipPtr ClipBuilder::Build() {
  // The length is fitted while the clip can still be changed. The move then leaves clip_ null, so
  // no other builder call may follow.
  clip_->FitLengthToKeys();
  return std::move(clip_);
}

}  // namespace sc
