// A sound emitter on a scene object. Its playing state and position advance with the clock in
// the audio system's frame hook (see audioSystem.h): by the frame's time × pitch, stopping at the
// clip's end or wrapping when looping.
//
// Contracts the game relies on:
// - `play`, `playDelayed`, `playScheduled` and `playOneShot` are ignored (silently) while the
//   source is disabled or its object is inactive; `stop`, `pause` and `unPause` always work.
// - Disabling the source or deactivating its object stops it; enabling it plays the clip again
//   when `playOnAwake` is set.
// - `isPlaying` is true while the clip plays (also while a delayed start is pending) or any
//   one-shot is still sounding; false while paused, by `pause` or by a paused listener.
// - `play` always starts the clip from the beginning (from its end at negative pitch).
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {

class AudioClip;
class AudioMixerGroup;

enum class AudioRolloffMode { Logarithmic, Linear, Custom };

class AudioSource : public Behaviour {
  public:
    AudioSource() = default;
    // A copy (instantiation) keeps the settings and starts silent.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    // Settings (plain data).
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    bool ignoreListenerPause = false;
    bool ignoreListenerVolume = false;
    bool bypassEffects = false;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float dopplerLevel = 1.0f;
    float spread = 0.0f;
    float reverbZoneMix = 1.0f;
    Ref<AudioMixerGroup> outputAudioMixerGroup;

    // Properties with ranges: values outside are clamped, NaN is ignored.
    AudioClip* clip() const { return clip_.get(); }
    // Changing the clip stops what is playing (one-shots go on).
    void setClip(AudioClip* clip);
    float volume() const { return volume_; }
    void setVolume(float volume);  // 0..1
    float pitch() const { return pitch_; }
    void setPitch(float pitch);  // -3..3
    float spatialBlend() const { return spatialBlend_; }
    void setSpatialBlend(float blend);  // 0 (2D) .. 1 (3D)
    float panStereo() const { return panStereo_; }
    void setPanStereo(float pan);  // -1..1
    int priority() const { return priority_; }
    void setPriority(int priority);  // 0 (highest) .. 256
    float minDistance() const { return minDistance_; }
    void setMinDistance(float distance);  // >= 0
    float maxDistance() const { return maxDistance_; }
    void setMaxDistance(float distance);  // >= minDistance

    // Playback.
    void play();
    void playDelayed(float delaySeconds);
    // Starts when the audio clock (`AudioSystem::dspTime`) reaches `dspTime`.
    void playScheduled(double dspTime);
    // Plays `clip` once over whatever is playing, at volume × `volumeScale`.
    void playOneShot(AudioClip* clip, float volumeScale = 1.0f);
    void stop();
    void pause();
    void unPause();

    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Number of one-shots still sounding.
    int oneShotCount() const { return static_cast<int>(oneShots_.size()); }

    // Position of the clip in seconds and in sample frames; setting seeks (clamped to the clip).
    float time() const { return static_cast<float>(position_); }
    void setTime(float seconds);
    int timeSamples() const;
    void setTimeSamples(int samples);

    // The gain the mixer would apply now: volume, mute, mixer group attenuation, listener volume
    // and distance rolloff to the listener blended by spatialBlend.
    float effectiveVolume() const;
    // Distance attenuation alone (1 with no listener or at spatialBlend 0).
    float distanceGain(const Vector3& listenerPosition) const;

    // Creates an object "One shot audio" at `position` playing `clip` in 3D; the object destroys
    // itself when the clip has played (null, with a warning, without a clip).
    static AudioSource* playClipAtPoint(AudioClip* clip, const Vector3& position,
                                        float volume = 1.0f);

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    friend class AudioSystem;

    enum class State { Stopped, Delayed, Playing };
    struct OneShot {
        Ref<AudioClip> clip;
        float volumeScale = 1.0f;
        double position = 0;
    };

    bool canStart() const;
    void startMain(double delay);
    // One frame of `seconds` of audio clock; returns false when this source is idle afterwards.
    void advance(double seconds);

    Ref<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    float spatialBlend_ = 0.0f;
    float panStereo_ = 0.0f;
    int priority_ = 128;
    float minDistance_ = 1.0f;
    float maxDistance_ = 500.0f;

    // Run-time state; never copied.
    State state_ = State::Stopped;
    bool paused_ = false;
    double position_ = 0;  // seconds into the clip
    double delay_ = 0;     // seconds left before a delayed start
    std::vector<OneShot> oneShots_;
    bool destroyWhenDone_ = false;
    bool registered_ = false;
};

}  // namespace engine
