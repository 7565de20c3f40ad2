#pragma once
// What an Animator reports about its playing state or the state it blends into.
#include <cstdint>
#include <string>
#include <string_view>

namespace sc {

class AnimatorStateInfo {
 public:
  // Integer part: loops completed (it grows past 1 for clamped states too, whose pose holds at
  // the end); fractional part: progress through the clip.
  float normalizedTime = 0.0f;
  float length = 0.0f;  // seconds of the clip at speed 1
  float speed = 1.0f;   // the state's speed
  bool loop = false;
  uint32_t shortNameHash = 0;  // AnimatorHash of the name; 0 for no state

  // Matches "Rap|Walk", also written with the layer, "Base Layer.Rap|Walk".
  bool IsName(std::string_view name) const {
    if (!name_) return false;
    constexpr std::string_view kLayer = "Base Layer.";
    if (name.size() > kLayer.size() && name.substr(0, kLayer.size()) == kLayer)
      name.remove_prefix(kLayer.size());
    return *name_ == name;
  }
  bool valid() const { return name_ != nullptr; }
  std::string_view name() const { return name_ ? std::string_view(*name_) : std::string_view(); }

 private:
  friend class Animator;
  const std::string* name_ = nullptr;  // the controller's state name
};

}  // namespace sc
