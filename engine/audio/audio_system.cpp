/*
 * Owns the audio backend and the pool of one-shot voices that sources borrow from. A source
 * registers, drives its main voice through output() and comes here for one-shots; each pool slot
 * records its current owner, which is how stop, pause, resume and gain changes reach the right
 * voices. A global volume change runs through ApplyGains to each registered source, which pushes
 * its main gain and then calls back UpdateOneShots.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/audio/openal_audio_backend.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace sc {
namespace {
AudioSystem::Backend gPreferred = AudioSystem::Backend::Null;
}  // namespace

void AudioSystem::SetPreferredBackend(Backend b) { gPreferred = b; }
AudioSystem::Backend AudioSystem::preferredBackend() { return gPreferred; }

AudioSystem::AudioSystem(World&) {
  if (gPreferred != Backend::Null) {
    std::string error;
    const auto output = gPreferred == Backend::OpenALLoopback
                            ? OpenAlAudioBackend::Output::Loopback
                            : OpenAlAudioBackend::Output::Device;
    if (auto openal = OpenAlAudioBackend::Open(output, error)) {
      Log::Debug("audio: OpenAL Soft on '{}'", openal->deviceName());
      backend_ = std::move(openal);
      active_ = gPreferred;
    } else {
      Log::Warning("audio: {}; sound is off", error);
    }
  }
  // Still null when Null was asked for or OpenAL failed to open. backend_ is set from here on,
  // which output() relies on.
  if (!backend_) {
    backend_ = std::make_unique<NullAudioBackend>();
    active_ = Backend::Null;
  }
}

AudioSystem::~AudioSystem() {
  // Sources normally leave with their objects before the services go; cut any that remain.
  for (AudioSource* s : sources_) {
    // A later Detach sees a null system_ and returns instead of calling into the destroyed system.
    s->system_ = nullptr;
    s->voice_ = kNoVoice;
  }
}

void AudioSystem::EndOfFrame() { backend_->Advance(Time::unscaledDeltaTime); }

void AudioSystem::Register(AudioSource& source) {
  if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end())
    sources_.push_back(&source);
}

void AudioSystem::Unregister(AudioSource& source) {
  StopOneShots(source);
  for (OneShot& shot : oneShots_)
    if (shot.owner == &source) shot.owner = nullptr;
  // Pool voices stay for reuse, but the main voice belongs to the source and goes with it.
  if (source.voice_ != kNoVoice) backend_->DestroyVoice(source.voice_);
  std::erase(sources_, &source);
}

template <class F>
void AudioSystem::ForOneShotsOf(const AudioSource& owner, F&& f) {
  for (OneShot& shot : oneShots_)
    if (shot.owner == &owner) f(shot);
}

// Takes a slot in three steps: a free or stopped one, then a new one while the pool has room, then
// the oldest. With 16 shots of serials 1 to 16 still playing or paused, the next takes the voice
// of serial 1 and gets serial 17; the source that owned it loses that sound.
void AudioSystem::PlayOneShot(AudioSource& owner, AudioClipPtr clip, float volumeScale) {
  OneShot* slot = nullptr;
  for (OneShot& shot : oneShots_)
    if (!shot.owner || backend_->State(shot.voice) == VoiceState::Stopped) {
      slot = &shot;
      break;
    }
  if (!slot && oneShots_.size() < static_cast<size_t>(kOneShotVoices)) {
    oneShots_.push_back(OneShot{backend_->CreateVoice()});
    slot = &oneShots_.back();
  }
  if (!slot)
    slot = &*std::min_element(oneShots_.begin(), oneShots_.end(),
                              [](const OneShot& a, const OneShot& b) { return a.serial < b.serial; });
  slot->owner = &owner;
  slot->volumeScale = std::max(0.0f, volumeScale);
  slot->serial = ++oneShotSerial_;
  // The voice may still hold the previous sound and its settings, so each setting is written again
  // before Start.
  backend_->SetClip(slot->voice, std::move(clip));
  backend_->SetLooping(slot->voice, false);
  backend_->SetPitch(slot->voice, owner.pitch());
  // Volume 0.5 at global volume 0.8 with scale 0.5 plays at 0.2.
  backend_->SetGain(slot->voice, owner.effectiveGain() * slot->volumeScale);
  backend_->Start(slot->voice, 0.0f);
}

void AudioSystem::StopOneShots(const AudioSource& owner) {
  ForOneShotsOf(owner, [&](OneShot& shot) {
    backend_->Stop(shot.voice);
    shot.owner = nullptr;
  });
}

void AudioSystem::PauseOneShots(const AudioSource& owner) {
  ForOneShotsOf(owner, [&](OneShot& shot) { backend_->Pause(shot.voice); });
}

void AudioSystem::ResumeOneShots(const AudioSource& owner) {
  ForOneShotsOf(owner, [&](OneShot& shot) { backend_->Resume(shot.voice); });
}

void AudioSystem::UpdateOneShots(const AudioSource& owner) {
  ForOneShotsOf(owner, [&](OneShot& shot) {
    backend_->SetPitch(shot.voice, owner.pitch());
    backend_->SetGain(shot.voice, owner.effectiveGain() * shot.volumeScale);
  });
}

// A finished shot keeps its owner until the slot is reused or stopped, so the voice state is
// checked as well.
bool AudioSystem::AnyOneShotPlaying(const AudioSource& owner) const {
  for (const OneShot& shot : oneShots_)
    if (shot.owner == &owner && backend_->State(shot.voice) == VoiceState::Playing) return true;
  return false;
}

void AudioSystem::ApplyGains() {
  for (AudioSource* s : sources_) s->PushGain();
}

float AudioSystem::MainVoiceGain(const AudioSource& source) const {
  return source.voice_ != kNoVoice ? backend_->Gain(source.voice_) : 0.0f;
}

std::vector<float> AudioSystem::OneShotGains(const AudioSource& source) const {
  std::vector<float> gains;
  for (const OneShot& shot : oneShots_)
    if (shot.owner == &source && backend_->State(shot.voice) != VoiceState::Stopped)
      gains.push_back(backend_->Gain(shot.voice));
  return gains;
}

}  // namespace sc
