#pragma once
// The numbered voice slots of a backend. Ids start at 1 (kNoVoice is 0); a destroyed voice's slot
// goes back to the pool and the next Create takes the most recently freed one. An id that names
// no live voice (0, never handed out, already destroyed) finds nothing, so every backend call on
// it does nothing.
#include <vector>

#include "engine/audio/audio_backend.h"

namespace sc {

template <class Voice>
class VoicePool {
 public:
  // A live voice in a fresh state (Voice{}).
  VoiceId Create() {
    VoiceId id;
    if (!free_.empty()) {
      id = free_.back();
      free_.pop_back();
    } else {
      slots_.emplace_back();
      id = static_cast<VoiceId>(slots_.size());
    }
    Slot& slot = slots_[id - 1];
    slot.voice = Voice{};
    slot.inUse = true;
    return id;
  }

  // Resets the voice (dropping what it holds) and frees its slot; false when `v` is not live.
  bool Destroy(VoiceId v) {
    if (!Find(v)) return false;
    Slot& slot = slots_[v - 1];
    slot.voice = Voice{};
    slot.inUse = false;
    free_.push_back(v);
    return true;
  }

  Voice* Find(VoiceId v) {
    if (v == kNoVoice || v > slots_.size() || !slots_[v - 1].inUse) return nullptr;
    return &slots_[v - 1].voice;
  }
  const Voice* Find(VoiceId v) const { return const_cast<VoicePool*>(this)->Find(v); }

  // fn(Voice&) for every live voice, in id order.
  template <class Fn>
  void ForEach(Fn&& fn) {
    for (Slot& slot : slots_)
      if (slot.inUse) fn(slot.voice);
  }

 private:
  struct Slot {
    Voice voice;
    bool inUse = false;
  };
  std::vector<Slot> slots_;
  std::vector<VoiceId> free_;
};

}  // namespace sc
