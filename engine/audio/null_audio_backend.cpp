/*
 * Makes no sound and keeps time instead: calls look the voice up by id and act on its clock or its
 * gain, and Advance moves the clocks on by the seconds given. An id that finds no voice is
 * accepted: setters and commands do nothing, and queries answer Stopped or 0.
 */
#include "engine/audio/null_audio_backend.h"

#include <algorithm>

namespace sc {

VoiceId NullAudioBackend::CreateVoice() { return voices_.Create(); }

void NullAudioBackend::DestroyVoice(VoiceId v) { voices_.Destroy(v); }

void NullAudioBackend::SetClip(VoiceId v, std::shared_ptr<const AudioClip> clip) {
  if (Voice* voice = voices_.Find(v)) {
    // Stopped before the length changes, so no position in the old clip is measured against the
    // new one. A null clip has length 0.
    voice->clock.Stop();
    voice->clock.length = clip ? clip->length() : 0.0;
  }
}

void NullAudioBackend::SetGain(VoiceId v, float gain) {
  if (Voice* voice = voices_.Find(v)) voice->gain = gain;
}

void NullAudioBackend::SetPitch(VoiceId v, float pitch) {
  // A negative pitch is stored as 0, so -1 makes the clip stand still instead of running
  // backwards.
  if (Voice* voice = voices_.Find(v)) voice->clock.pitch = std::max(0.0f, pitch);
}

void NullAudioBackend::SetLooping(VoiceId v, bool loop) {
  if (Voice* voice = voices_.Find(v)) voice->clock.loop = loop;
}

void NullAudioBackend::Start(VoiceId v, float offset) {
  if (Voice* voice = voices_.Find(v)) voice->clock.Start(offset);
}

void NullAudioBackend::Pause(VoiceId v) {
  if (Voice* voice = voices_.Find(v)) voice->clock.Pause();
}

void NullAudioBackend::Resume(VoiceId v) {
  if (Voice* voice = voices_.Find(v)) voice->clock.Resume();
}

void NullAudioBackend::Stop(VoiceId v) {
  if (Voice* voice = voices_.Find(v)) voice->clock.Stop();
}

void NullAudioBackend::Seek(VoiceId v, float seconds) {
  if (Voice* voice = voices_.Find(v)) voice->clock.Seek(seconds);
}

VoiceState NullAudioBackend::State(VoiceId v) const {
  const Voice* voice = voices_.Find(v);
  return voice ? voice->clock.state : VoiceState::Stopped;
}

float NullAudioBackend::Time(VoiceId v) const {
  const Voice* voice = voices_.Find(v);
  return voice ? voice->clock.Time() : 0.0f;
}

float NullAudioBackend::Gain(VoiceId v) const {
  const Voice* voice = voices_.Find(v);
  return voice ? voice->gain : 0.0f;
}

void NullAudioBackend::Advance(double seconds) {
  voices_.ForEach([seconds](Voice& voice) { voice.clock.Advance(seconds); });
}

}  // namespace sc
