/*
 * Turns the calls on one source into commands for its voice in the audio backend. Setters store
 * the value and forward it if a voice exists, so a source can be set up before it touches the
 * audio system. The first Play or PlayOneShot that passes its checks registers the source, and the
 * first such Play also creates the main voice from the stored settings. From then on playback
 * state is read from the backend, until Detach gives everything back.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace sc {

SC_DEFINE_METHODS(AudioSource, Component, SC_METHOD(AudioSource, Play),
                  SC_METHOD(AudioSource, Stop), SC_METHOD(AudioSource, Pause),
                  SC_METHOD(AudioSource, UnPause));

AudioSource::~AudioSource() { Detach(); }

bool AudioSource::CanPlay() const {
  return alive() && enabled() && gameObject().activeInHierarchy();
}

// Joins the system on first use. voice_ is set only after this, and both fields are cleared
// together, so a voice_ other than kNoVoice implies a non-null system_; SetClip and SetLoop rely
// on that.
AudioSystem& AudioSource::Attach() {
  if (!system_) {
    system_ = &world().Service<AudioSystem>();
    system_->Register(*this);
  }
  return *system_;
}

void AudioSource::Detach() {
  if (!system_) return;
  // Unregister reads voice_ to destroy the voice, so the fields are reset afterwards.
  system_->Unregister(*this);
  system_ = nullptr;
  voice_ = kNoVoice;
}

VoiceId AudioSource::EnsureVoice() {
  AudioSystem& audio = Attach();
  if (voice_ == kNoVoice) {
    AudioBackend& out = audio.output();
    voice_ = out.CreateVoice();
    out.SetClip(voice_, clip_);
    out.SetPitch(voice_, pitch_);
    out.SetLooping(voice_, loop_);
    out.SetGain(voice_, effectiveGain());
  }
  return voice_;
}

float AudioSource::effectiveGain() const {
  return mute_ ? 0.0f : volume_ * AudioListener::volume();
}

void AudioSource::PushGain() {
  if (!system_) return;
  if (voice_ != kNoVoice) system_->output().SetGain(voice_, effectiveGain());
  system_->UpdateOneShots(*this);
}

void AudioSource::SetClip(AudioClipPtr clip) {
  if (clip == clip_) return;
  clip_ = std::move(clip);
  if (voice_ != kNoVoice) system_->output().SetClip(voice_, clip_);
  seekOnActiveVoice_ = false;  // a pending seek now waits for the next Play
}

void AudioSource::SetVolume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
  PushGain();
}

void AudioSource::SetPitch(float p) {
  pitch_ = p;
  if (!system_) return;
  if (voice_ != kNoVoice) system_->output().SetPitch(voice_, pitch_);
  system_->UpdateOneShots(*this);
}

void AudioSource::SetLoop(bool on) {
  loop_ = on;
  if (voice_ != kNoVoice) system_->output().SetLooping(voice_, loop_);
}

void AudioSource::SetMute(bool on) {
  mute_ = on;
  PushGain();
}

// Keeps a seek on an existing frame: one second at 44100 Hz has its last frame at 44099 / 44100 s,
// so 5 s becomes about 0.99998 s. With no clip or an empty one, just the lower bound holds.
float AudioSource::ClampToClip(float seconds) const {
  seconds = std::max(0.0f, seconds);
  if (!clip_ || clip_->empty()) return seconds;
  const float last = static_cast<float>(clip_->samples() - 1) / clip_->frequency();
  return std::min(seconds, last);
}

bool AudioSource::SeekApplies() const {
  if (!seekPending_) return false;
  // A seek into a clip that has since run out is spent.
  const bool stopped =
      voice_ == kNoVoice || system_->output().State(voice_) == VoiceState::Stopped;
  // A seek made while stopped waits for Play; one that moved an active voice counts until that
  // voice stops.
  return !(seekOnActiveVoice_ && stopped);
}

float AudioSource::time() const {
  if (voice_ != kNoVoice && system_->output().State(voice_) != VoiceState::Stopped)
    return system_->output().Time(voice_);
  return SeekApplies() ? ClampToClip(seekTime_) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
  seekTime_ = std::max(0.0f, seconds);
  seekPending_ = true;
  seekOnActiveVoice_ = false;
  if (voice_ != kNoVoice && system_->output().State(voice_) != VoiceState::Stopped) {
    system_->output().Seek(voice_, ClampToClip(seekTime_));
    seekOnActiveVoice_ = true;
  }
}

bool AudioSource::isPlaying() const {
  if (!system_) return false;
  if (voice_ != kNoVoice && system_->output().State(voice_) == VoiceState::Playing) return true;
  return system_->AnyOneShotPlaying(*this);
}

void AudioSource::Play() {
  if (!CanPlay() || !clip_ || clip_->empty()) return;
  const VoiceId v = EnsureVoice();
  AudioBackend& out = system_->output();
  // The seek is tested before the paused state: after Pause and SetTime(1), Play goes through
  // Start at 1 s and not through UnPause, so paused one-shots stay paused.
  if (SeekApplies()) {
    out.Start(v, ClampToClip(seekTime_));
  } else if (out.State(v) == VoiceState::Paused) {
    UnPause();
  } else {
    out.Start(v, 0.0f);
  }
  ClearSeek();
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
  if (!CanPlay() || !clip || clip->empty()) return;
  Attach().PlayOneShot(*this, std::move(clip), volumeScale);
}

void AudioSource::Stop() {
  // Cleared even without a system, so a position set before the first Play is dropped too.
  ClearSeek();
  if (!system_) return;
  if (voice_ != kNoVoice) system_->output().Stop(voice_);
  system_->StopOneShots(*this);
}

void AudioSource::Pause() {
  if (!system_) return;
  if (voice_ != kNoVoice) system_->output().Pause(voice_);
  system_->PauseOneShots(*this);
}

void AudioSource::UnPause() {
  if (!system_) return;
  if (voice_ != kNoVoice) system_->output().Resume(voice_);
  system_->ResumeOneShots(*this);
}

void AudioSource::OnEnable() {
  if (playOnAwake_) Play();
}

// The voice and the registration are kept for the next enable; Detach releases them.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Detach(); }

}  // namespace sc
