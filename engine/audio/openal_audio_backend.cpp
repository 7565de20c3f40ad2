/*
 * Plays voices through OpenAL, either on a device or rendered into memory by a loopback device.
 * Open sets up the device and context and returns a ready object, or null with an error text. A
 * voice normally owns one AL source; when none could be made it keeps time on its clock instead,
 * so calls branch on voice->source. Clips are uploaded into buffers_, keyed by clip id, and shared
 * by the voices that play them. AL calls act on the current context, so Find and CreateVoice make
 * this one current first.
 */
#include "engine/audio/openal_audio_backend.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace sc {
namespace {

// A name that is not found gives null, which Open checks before use.
template <class Fn>
Fn AlcProc(const char* name) {
  return reinterpret_cast<Fn>(alcGetProcAddress(nullptr, name));
}

// AL_INITIAL, the state of a source not yet started, falls to the default and counts as Stopped.
VoiceState FromAlState(ALint state) {
  switch (state) {
    case AL_PLAYING: return VoiceState::Playing;
    case AL_PAUSED: return VoiceState::Paused;
    default: return VoiceState::Stopped;
  }
}

}  // namespace

std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::Open(Output output, std::string& error) {
  // Owned from the start, so each early return runs the destructor, which copes with a missing
  // context or device.
  std::unique_ptr<OpenAlAudioBackend> self(new OpenAlAudioBackend());
  const ALCint* attributes = nullptr;
  // Key and value pairs closed by a 0, as ALC expects; a real device gets a null list and so its
  // own defaults.
  const ALCint loopbackAttributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                       ALC_FORMAT_TYPE_SOFT,     ALC_FLOAT_SOFT,
                                       ALC_FREQUENCY,            kLoopbackRate,
                                       0};
  if (output == Output::Loopback) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
      error = "OpenAL has no loopback device (ALC_SOFT_loopback missing)";
      return nullptr;
    }
    auto openLoopback = AlcProc<LPALCLOOPBACKOPENDEVICESOFT>("alcLoopbackOpenDeviceSOFT");
    auto formatSupported =
        AlcProc<LPALCISRENDERFORMATSUPPORTEDSOFT>("alcIsRenderFormatSupportedSOFT");
    self->renderSamples_ = AlcProc<LPALCRENDERSAMPLESSOFT>("alcRenderSamplesSOFT");
    if (!openLoopback || !formatSupported || !self->renderSamples_) {
      error = "OpenAL loopback functions not found";
      return nullptr;
    }
    self->device_ = openLoopback(nullptr);
    if (self->device_ &&
        !formatSupported(self->device_, kLoopbackRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
      error = "OpenAL loopback device cannot render stereo float";
      return nullptr;  // the destructor closes the device
    }
    attributes = loopbackAttributes;
  } else {
    self->device_ = alcOpenDevice(nullptr);
  }
  if (!self->device_) {
    error = "no audio device could be opened";
    return nullptr;
  }
  self->context_ = alcCreateContext(self->device_, attributes);
  if (!self->context_ || !alcMakeContextCurrent(self->context_)) {
    error = "OpenAL context could not be created";
    return nullptr;
  }
  if (const ALCchar* name = alcGetString(self->device_, ALC_DEVICE_SPECIFIER)) self->deviceName_ = name;
  if (output == Output::Loopback) self->deviceName_ = "loopback";
  self->floatBuffers_ = alIsExtensionPresent("AL_EXT_FLOAT32");
  alGetError();
  return self;
}

// Order matters: sources go before buffers, since a buffer attached to a source cannot be deleted,
// then the context, made non-current first, and last the device.
OpenAlAudioBackend::~OpenAlAudioBackend() {
  if (context_) {
    MakeCurrent();
    voices_.ForEach(&ReleaseSource);
    for (auto& [id, cached] : buffers_) alDeleteBuffers(1, &cached.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
  }
  if (device_) alcCloseDevice(device_);
}

void OpenAlAudioBackend::MakeCurrent() const {
  if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

OpenAlAudioBackend::Voice* OpenAlAudioBackend::Find(VoiceId v) {
  Voice* voice = voices_.Find(v);
  if (voice) MakeCurrent();
  return voice;
}

const OpenAlAudioBackend::Voice* OpenAlAudioBackend::Find(VoiceId v) const {
  return const_cast<OpenAlAudioBackend*>(this)->Find(v);
}

float OpenAlAudioBackend::MaxOffset(const AudioClip& clip) {
  // AL refuses an offset at or past the end; the last frame is the furthest seek.
  return std::max(0.0f, static_cast<float>(clip.samples() - 1) / clip.frequency());
}

VoiceId OpenAlAudioBackend::CreateVoice() {
  MakeCurrent();
  const VoiceId id = voices_.Create();
  Voice& voice = *voices_.Find(id);
  alGetError();
  alGenSources(1, &voice.source);
  if (alGetError() != AL_NO_ERROR) {
    // With source 0 the voice runs on its clock, so state and position still move as if it played.
    voice.source = 0;
    if (!warnedOutOfSources_) {
      warnedOutOfSources_ = true;
      Log::Warning("audio: OpenAL has no free source; further sounds are silent");
    }
    return id;
  }
  // Fixed at the listener with no rolloff, so distance does not change the gain given to SetGain.
  alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(voice.source, AL_POSITION, 0.0f, 0.0f, 0.0f);
  alSourcef(voice.source, AL_ROLLOFF_FACTOR, 0.0f);
  return id;
}

void OpenAlAudioBackend::ReleaseSource(Voice& voice) {
  if (!voice.source) return;
  alSourceStop(voice.source);
  alSourcei(voice.source, AL_BUFFER, 0);
  alDeleteSources(1, &voice.source);
  voice.source = 0;
}

void OpenAlAudioBackend::DestroyVoice(VoiceId v) {
  Voice* voice = Find(v);
  if (!voice) return;
  ReleaseSource(*voice);
  voices_.Destroy(v);
}

// The cache holds clips weakly. A voice keeps its clip alive, so an expired entry is attached to
// no source.
void OpenAlAudioBackend::PurgeExpiredBuffers() {
  for (auto it = buffers_.begin(); it != buffers_.end();) {
    if (it->second.clip.expired()) {
      alDeleteBuffers(1, &it->second.buffer);
      it = buffers_.erase(it);
    } else {
      ++it;
    }
  }
}

ALuint OpenAlAudioBackend::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
  auto it = buffers_.find(clip->id());
  if (it != buffers_.end()) return it->second.buffer;
  // Purged on a miss, just when memory is about to grow; a hit costs one lookup.
  PurgeExpiredBuffers();

  ALuint buffer = 0;
  // alGetError keeps an error until it is read, so an old one is cleared to make the check below
  // about this call.
  alGetError();
  alGenBuffers(1, &buffer);
  if (alGetError() != AL_NO_ERROR) return 0;
  const auto& data = clip->data();
  const bool stereo = clip->channels() == 2;
  if (floatBuffers_) {
    alBufferData(buffer, stereo ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32, data.data(),
                 static_cast<ALsizei>(data.size() * sizeof(float)), clip->frequency());
  } else {
    std::vector<int16_t> pcm(data.size());
    // Clamped before scaling so the value fits 16 bits: 0.5 gives 16384, 1.5 gives 32767.
    for (size_t i = 0; i < data.size(); ++i)
      pcm[i] = static_cast<int16_t>(std::lround(std::clamp(data[i], -1.0f, 1.0f) * 32767.0f));
    alBufferData(buffer, stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), clip->frequency());
  }
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &buffer);
    Log::Error("audio: clip '{}' could not be uploaded to OpenAL", clip->name());
    return 0;
  }
  buffers_.emplace(clip->id(), CachedBuffer{clip, buffer});
  return buffer;
}

void OpenAlAudioBackend::SetClip(VoiceId v, std::shared_ptr<const AudioClip> clip) {
  Voice* voice = Find(v);
  if (!voice) return;
  // An empty clip is treated as none, so MaxOffset sees clips with at least one frame.
  if (clip && clip->empty()) clip.reset();
  voice->clock.Stop();
  voice->clock.length = clip ? clip->length() : 0.0;
  if (voice->source) {
    // AL refuses a new buffer on a playing or paused source.
    alSourceStop(voice->source);
    alSourcei(voice->source, AL_BUFFER, clip ? static_cast<ALint>(BufferFor(clip)) : 0);
  }
  // Replaced last: BufferFor may purge expired clips while the old buffer is still attached, and
  // holding the old clip until here keeps that buffer out of the purge.
  voice->clip = std::move(clip);
}

void OpenAlAudioBackend::SetGain(VoiceId v, float gain) {
  Voice* voice = Find(v);
  if (!voice) return;
  voice->gain = std::max(0.0f, gain);
  if (voice->source) alSourcef(voice->source, AL_GAIN, voice->gain);
}

void OpenAlAudioBackend::SetPitch(VoiceId v, float pitch) {
  Voice* voice = Find(v);
  if (!voice) return;
  voice->clock.pitch = std::max(0.0f, pitch);
  if (voice->source) alSourcef(voice->source, AL_PITCH, voice->clock.pitch);
}

void OpenAlAudioBackend::SetLooping(VoiceId v, bool loop) {
  Voice* voice = Find(v);
  if (!voice) return;
  voice->clock.loop = loop;
  if (voice->source) alSourcei(voice->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenAlAudioBackend::Start(VoiceId v, float offset) {
  Voice* voice = Find(v);
  if (!voice || !voice->clip) return;
  offset = std::clamp(offset, 0.0f, MaxOffset(*voice->clip));
  if (!voice->source) {
    voice->clock.Start(offset);
    return;
  }
  // A stopped source keeps the offset and applies it when it starts.
  alSourceStop(voice->source);
#ifdef __EMSCRIPTEN__
  // The browser's OpenAL cannot seek a stopped source (its queue counts as played through):
  // rewound to the initial state, it can.
  alSourceRewind(voice->source);
#endif
  alSourcef(voice->source, AL_SEC_OFFSET, offset);
  alSourcePlay(voice->source);
}

void OpenAlAudioBackend::Pause(VoiceId v) {
  Voice* voice = Find(v);
  if (!voice) return;
  if (!voice->source)
    voice->clock.Pause();
  else if (State(v) == VoiceState::Playing)
    alSourcePause(voice->source);
}

// alSourcePlay restarts a playing source from the beginning and starts a stopped one, so it is
// called just for a paused one.
void OpenAlAudioBackend::Resume(VoiceId v) {
  Voice* voice = Find(v);
  if (!voice) return;
  if (!voice->source)
    voice->clock.Resume();
  else if (State(v) == VoiceState::Paused)
    alSourcePlay(voice->source);
}

void OpenAlAudioBackend::Stop(VoiceId v) {
  Voice* voice = Find(v);
  if (!voice) return;
  voice->clock.Stop();
  if (voice->source) alSourceStop(voice->source);
}

// A stopped source would keep the offset for its next start, so the seek is skipped there; Start
// takes its own offset.
void OpenAlAudioBackend::Seek(VoiceId v, float seconds) {
  Voice* voice = Find(v);
  if (!voice || !voice->clip) return;
  seconds = std::clamp(seconds, 0.0f, MaxOffset(*voice->clip));
  if (!voice->source)
    voice->clock.Seek(seconds);
  else if (State(v) != VoiceState::Stopped)
    alSourcef(voice->source, AL_SEC_OFFSET, seconds);
}

// Asked from AL each time, since a source that runs out stops by itself.
VoiceState OpenAlAudioBackend::State(VoiceId v) const {
  const Voice* voice = Find(v);
  if (!voice) return VoiceState::Stopped;
  if (!voice->source) return voice->clock.state;
  ALint state = AL_STOPPED;
  alGetSourcei(voice->source, AL_SOURCE_STATE, &state);
  return FromAlState(state);
}

float OpenAlAudioBackend::Time(VoiceId v) const {
  const Voice* voice = Find(v);
  if (!voice) return 0.0f;
  if (!voice->source) return voice->clock.Time();
  if (State(v) == VoiceState::Stopped) return 0.0f;
  ALfloat seconds = 0.0f;
  alGetSourcef(voice->source, AL_SEC_OFFSET, &seconds);
  return seconds;
}

float OpenAlAudioBackend::Gain(VoiceId v) const {
  const Voice* voice = Find(v);
  if (!voice) return 0.0f;
  if (!voice->source) return voice->gain;
  ALfloat gain = 0.0f;
  alGetSourcef(voice->source, AL_GAIN, &gain);
  return gain;
}

// AL moves real sources on, by itself on a device or as samples are rendered in loopback, so just
// the voices without a source are advanced by clock here.
void OpenAlAudioBackend::Advance(double seconds) {
  voices_.ForEach([seconds](Voice& voice) {
    if (!voice.source) voice.clock.Advance(seconds);
  });
  if (!renderSamples_ || seconds <= 0.0) return;
  MakeCurrent();
  // The fraction of a sample frame is carried over: 735.4 frames render 735 and leave 0.4, the
  // next 735.4 make 735.8 and render 735, and the third reach 736.2 and render 736.
  double frames = seconds * kLoopbackRate + renderCarry_;
  // The small addition counts 799.9999999 as 800; the remainder is then just below 0 and is
  // clamped.
  auto whole = static_cast<long long>(std::floor(frames + 1e-6));
  renderCarry_ = std::max(0.0, frames - static_cast<double>(whole));
  constexpr long long kChunk = 4096;
  // Two floats per stereo frame. Larger amounts go in pieces that reuse the buffer: 10000 frames
  // run as 4096, 4096 and 1808.
  renderScratch_.resize(kChunk * 2);
  while (whole > 0) {
    const auto n = static_cast<ALCsizei>(std::min(whole, kChunk));
    renderSamples_(device_, renderScratch_.data(), n);
    whole -= n;
  }
}

}  // namespace sc
