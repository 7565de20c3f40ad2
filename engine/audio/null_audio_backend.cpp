#include "engine/audio/null_audio_backend.h"

#include <algorithm>

namespace sc {

NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId v) {
  if (v == kNoVoice || v > voices_.size() || !voices_[v - 1].inUse) return nullptr;
  return &voices_[v - 1];
}

const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId v) const {
  return const_cast<NullAudioBackend*>(this)->Find(v);
}

VoiceId NullAudioBackend::CreateVoice() {
  VoiceId id;
  if (!free_.empty()) {
    id = free_.back();
    free_.pop_back();
  } else {
    voices_.emplace_back();
    id = static_cast<VoiceId>(voices_.size());
  }
  voices_[id - 1] = Voice{};
  voices_[id - 1].inUse = true;
  return id;
}

void NullAudioBackend::DestroyVoice(VoiceId v) {
  if (Voice* voice = Find(v)) {
    voice->inUse = false;
    free_.push_back(v);
  }
}

void NullAudioBackend::SetClip(VoiceId v, std::shared_ptr<const AudioClip> clip) {
  if (Voice* voice = Find(v)) {
    voice->clock.Stop();
    voice->clock.length = clip ? clip->length() : 0.0;
  }
}

void NullAudioBackend::SetGain(VoiceId v, float gain) {
  if (Voice* voice = Find(v)) voice->gain = gain;
}

void NullAudioBackend::SetPitch(VoiceId v, float pitch) {
  if (Voice* voice = Find(v)) voice->clock.pitch = std::max(0.0f, pitch);
}

void NullAudioBackend::SetLooping(VoiceId v, bool loop) {
  if (Voice* voice = Find(v)) voice->clock.loop = loop;
}

void NullAudioBackend::Start(VoiceId v, float offset) {
  if (Voice* voice = Find(v)) voice->clock.Start(offset);
}

void NullAudioBackend::Pause(VoiceId v) {
  if (Voice* voice = Find(v)) voice->clock.Pause();
}

void NullAudioBackend::Resume(VoiceId v) {
  if (Voice* voice = Find(v)) voice->clock.Resume();
}

void NullAudioBackend::Stop(VoiceId v) {
  if (Voice* voice = Find(v)) voice->clock.Stop();
}

void NullAudioBackend::Seek(VoiceId v, float seconds) {
  if (Voice* voice = Find(v)) voice->clock.Seek(seconds);
}

VoiceState NullAudioBackend::State(VoiceId v) const {
  const Voice* voice = Find(v);
  return voice ? voice->clock.state : VoiceState::Stopped;
}

float NullAudioBackend::Time(VoiceId v) const {
  const Voice* voice = Find(v);
  return voice ? voice->clock.Time() : 0.0f;
}

float NullAudioBackend::Gain(VoiceId v) const {
  const Voice* voice = Find(v);
  return voice ? voice->gain : 0.0f;
}

void NullAudioBackend::Advance(double seconds) {
  for (Voice& voice : voices_)
    if (voice.inUse) voice.clock.Advance(seconds);
}

}  // namespace sc
