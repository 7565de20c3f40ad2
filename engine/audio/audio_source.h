#pragma once
// A 2D sound source: one main clip with volume, pitch, loop and a playback position, plus
// one-shots layered on top (PlayOneShot) that never cut the main clip.
//
// - Plays only while enabled on an object active in the hierarchy; Play / PlayOneShot do nothing
//   otherwise, and switching the object or the component off stops every sound of the source.
// - playOnAwake (default false) plays the clip each time the source is switched on; set it while
//   building an object (prefab or scene builder) so it is in place when the object goes live.
// - Play() starts the clip at the position last given to SetTime since the previous Play or Stop,
//   else at 0; it restarts a playing clip and resumes a paused one.
// - Assigning a different clip stops the main clip (one-shots play on).
// - isPlaying() is true while the main clip or any of the source's one-shots plays; a paused
//   source is not playing.
// - Playback runs on real (unscaled) time: a time scale of 0 does not stop sounds; pause them.
#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace sc {

class AudioSystem;

class AudioSource : public Component {
  SC_DECLARE_METHODS;

 public:
  AudioSource() = default;
  explicit AudioSource(AudioClipPtr clip) : clip_(std::move(clip)) {}
  ~AudioSource() override;

  const AudioClipPtr& clip() const { return clip_; }
  void SetClip(AudioClipPtr clip);
  float volume() const { return volume_; }
  void SetVolume(float v);  // clamped to [0, 1]
  float pitch() const { return pitch_; }
  void SetPitch(float p);  // playback rate; below 0 plays as 0 (stands still)
  bool loop() const { return loop_; }
  void SetLoop(bool on);
  bool mute() const { return mute_; }
  void SetMute(bool on);
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool on) { playOnAwake_ = on; }

  // Seconds into the main clip. Setting it moves a playing or paused clip at once and marks where
  // the next Play() starts.
  float time() const;
  void SetTime(float seconds);

  bool isPlaying() const;

  void Play();
  // Plays `clip` once at volume × volumeScale and the source's pitch, over whatever plays.
  void PlayOneShot(AudioClipPtr clip, float volumeScale = 1.0f);
  void Stop();     // the main clip and every one-shot
  void Pause();    // the main clip and every one-shot, keeping their positions
  void UnPause();  // resumes what Pause paused

  // volume × global volume, or 0 when muted: the gain the main clip plays at.
  float effectiveGain() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AudioSystem;

  bool CanPlay() const;
  AudioSystem& Attach();
  void Detach();
  VoiceId EnsureVoice();
  void PushGain();
  float ClampToClip(float seconds) const;
  bool SeekApplies() const;
  void ClearSeek() { seekPending_ = seekOnActiveVoice_ = false; }

  AudioClipPtr clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = false;

  float seekTime_ = 0.0f;
  bool seekPending_ = false;
  bool seekOnActiveVoice_ = false;  // the seek moved a playing or paused clip

  AudioSystem* system_ = nullptr;  // set while the source has voices in the system
  VoiceId voice_ = kNoVoice;
};

}  // namespace sc
