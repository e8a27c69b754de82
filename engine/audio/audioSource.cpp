/*
 * Keeps the playing state of a sound emitter: a main clip that is stopped, delayed or playing, and
 * a list of one-shots that sound over it. Starting either one registers the source with
 * AudioSystem, which then calls `advance` to move the positions, reads `effectiveVolume` for the
 * mix and drops the source once it is idle. A single pause flag and a single pitch govern the main
 * clip and the one-shots together. Stopping only resets state here; the system notices it on its
 * next pass.
 */
#include "engine/audio/audioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audioClip.h"
#include "engine/audio/audioListener.h"
#include "engine/audio/audioMixerGroup.h"
#include "engine/audio/audioSystem.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"

namespace engine {

namespace {

// NaN needs its own test because std::clamp would return it unchanged. Infinities clamp to the
// nearer bound.
float clampOr(float value, float lo, float hi, float keep) {
    if (std::isnan(value)) return keep;
    return std::clamp(value, lo, hi);
}

AudioSystem* audioSystem() {
    Engine* engine = Engine::current();
    return engine ? &engine->system<AudioSystem>() : nullptr;
}

}  // namespace

// The run-time members keep their defaults, so a copy of a playing source is stopped, has no
// one-shots and is not marked as registered, which matches its absence from the system's list.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      loop(other.loop),
      mute(other.mute),
      playOnAwake(other.playOnAwake),
      ignoreListenerPause(other.ignoreListenerPause),
      ignoreListenerVolume(other.ignoreListenerVolume),
      bypassEffects(other.bypassEffects),
      rolloffMode(other.rolloffMode),
      dopplerLevel(other.dopplerLevel),
      spread(other.spread),
      reverbZoneMix(other.reverbZoneMix),
      outputAudioMixerGroup(other.outputAudioMixerGroup),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      spatialBlend_(other.spatialBlend_),
      panStereo_(other.panStereo_),
      priority_(other.priority_),
      minDistance_(other.minDistance_),
      maxDistance_(other.maxDistance_) {}

// The system's list holds raw pointers, so a source still registered here must leave it. After
// `onDestroy` the flag is already false and this does nothing.
AudioSource::~AudioSource() {
    if (registered_)
        if (AudioSystem* system = audioSystem()) system->removeSource(*this);
}

void AudioSource::setClip(AudioClip* clip) {
    // Setting the same clip again does not interrupt playback.
    if (clip_.get() == clip) return;
    clip_ = clip;
    state_ = State::Stopped;
    paused_ = false;
    position_ = 0;
    delay_ = 0;
}

void AudioSource::setVolume(float volume) {
    volume_ = clampOr(volume, 0.0f, 1.0f, volume_);
}
void AudioSource::setPitch(float pitch) {
    pitch_ = clampOr(pitch, -3.0f, 3.0f, pitch_);
}
void AudioSource::setSpatialBlend(float blend) {
    spatialBlend_ = clampOr(blend, 0.0f, 1.0f, spatialBlend_);
}
void AudioSource::setPanStereo(float pan) {
    panStereo_ = clampOr(pan, -1.0f, 1.0f, panStereo_);
}
void AudioSource::setPriority(int priority) {
    priority_ = std::clamp(priority, 0, 256);
}
void AudioSource::setMinDistance(float distance) {
    minDistance_ = clampOr(distance, 0.0f, 1e9f, minDistance_);
    // Keeps minDistance <= maxDistance, which the clamp in `setMaxDistance` needs for its bounds.
    // With the default maximum of 500, a minimum of 600 raises the maximum to 600.
    if (maxDistance_ < minDistance_) maxDistance_ = minDistance_;
}
void AudioSource::setMaxDistance(float distance) {
    maxDistance_ = clampOr(distance, minDistance_, 1e9f, maxDistance_);
}

bool AudioSource::canStart() const {
    return isActiveAndEnabled();
}

void AudioSource::startMain(double delay) {
    AudioClip* c = clip_.get();
    if (!c) return;
    state_ = delay > 0 ? State::Delayed : State::Playing;
    delay_ = delay > 0 ? delay : 0;
    paused_ = false;
    // At negative pitch `advance` moves the position down, so playback begins at the clip's end: 3
    // s at pitch -1 stands at 2.5 after half a second.
    position_ = pitch_ < 0 ? c->length() : 0;
    if (AudioSystem* system = audioSystem()) system->addSource(*this);
}

void AudioSource::play() {
    if (canStart()) startMain(0);
}

void AudioSource::playDelayed(float delaySeconds) {
    if (!canStart()) return;
    startMain(std::isfinite(delaySeconds) && delaySeconds > 0 ? delaySeconds : 0);
}

void AudioSource::playScheduled(double dspTime) {
    if (!canStart()) return;
    AudioSystem* system = audioSystem();
    const double now = system ? system->dspTime() : 0;
    // The absolute time becomes a delay: 12.5 with the clock at 10 waits 2.5 s. A time already
    // past starts at once.
    startMain(std::isfinite(dspTime) && dspTime > now ? dspTime - now : 0);
}

void AudioSource::playOneShot(AudioClip* clip, float volumeScale) {
    if (!canStart()) return;
    if (!clip) {
        Debug::logWarning("AudioSource::playOneShot: no clip given", this);
        return;
    }
    // A bad or negative scale gives a silent one-shot that still runs its course; scales above 1
    // are kept.
    if (!std::isfinite(volumeScale) || volumeScale < 0) volumeScale = 0;
    oneShots_.push_back({Ref<AudioClip>(clip), volumeScale, pitch_ < 0 ? clip->length() : 0.0});
    // The pause flag covers the whole source, so this also resumes a paused main clip.
    paused_ = false;
    if (AudioSystem* system = audioSystem()) system->addSource(*this);
}

void AudioSource::stop() {
    state_ = State::Stopped;
    paused_ = false;
    position_ = 0;
    delay_ = 0;
    oneShots_.clear();
}

void AudioSource::pause() {
    // An idle source cannot be paused, so `isPaused` stays false for it.
    if (state_ != State::Stopped || !oneShots_.empty()) paused_ = true;
}

void AudioSource::unPause() {
    paused_ = false;
}

bool AudioSource::isPlaying() const {
    if (paused_) return false;
    if (!ignoreListenerPause && AudioListener::pause()) return false;
    return state_ != State::Stopped || !oneShots_.empty();
}

void AudioSource::setTime(float seconds) {
    AudioClip* c = clip_.get();
    if (!c || !std::isfinite(seconds)) return;
    position_ = std::clamp<double>(seconds, 0.0, c->length());
    // The exact end would count as finished in `advance`, so a seek there lands on the last
    // sample: 100 samples at 50 Hz give 99 / 50 = 1.98 s.
    if (position_ >= c->length() && c->samples() > 0)
        position_ = static_cast<double>(c->samples() - 1) / c->frequency();
}

int AudioSource::timeSamples() const {
    AudioClip* c = clip_.get();
    if (!c) return 0;
    const int at = static_cast<int>(std::floor(position_ * c->frequency() + 1e-9));
    // The inner max keeps the clamp's bounds in order for a clip without samples, which yields 0.
    return std::clamp(at, 0, std::max(0, c->samples() - 1));
}

void AudioSource::setTimeSamples(int samples) {
    AudioClip* c = clip_.get();
    if (!c) return;
    setTime(static_cast<float>(static_cast<double>(std::clamp(samples, 0, c->samples())) /
                               c->frequency()));
}

void AudioSource::advance(double seconds) {
    if (paused_) return;
    if (!ignoreListenerPause && AudioListener::pause()) return;
    const double rate = pitch_;

    if (state_ == State::Delayed) {
        if (seconds < delay_) {
            delay_ -= seconds;
            seconds = 0;
        } else {
            // Only the time left after the delay reaches the clip: 0.010 s of delay in a 0.016 s
            // frame starts it 0.006 s in, times the pitch.
            seconds -= delay_;
            delay_ = 0;
            state_ = State::Playing;
        }
    }
    if (state_ == State::Playing) {
        AudioClip* c = clip_.get();
        const double length = c ? c->length() : 0;
        // A missing or empty clip stops here, which also keeps a zero length out of fmod.
        if (!c || length <= 0) {
            state_ = State::Stopped;
            position_ = 0;
        } else {
            position_ += seconds * rate;
            if (position_ >= length || position_ < 0) {
                if (loop) {
                    // fmod keeps the sign, so backward play needs the extra length. For a 2 s
                    // clip, 2.3 wraps to 0.3, and -0.3 becomes 1.7.
                    position_ = std::fmod(position_, length);
                    if (position_ < 0) position_ += length;
                } else {
                    state_ = State::Stopped;
                    position_ = 0;
                }
            }
        }
    }
    // One-shots follow the source's pitch and end after their clip has played once.
    std::erase_if(oneShots_, [&](OneShot& shot) {
        // The predicate both moves the shot and decides whether it goes; a shot whose clip no
        // longer exists is dropped.
        AudioClip* c = shot.clip.get();
        if (!c) return true;
        shot.position += seconds * rate;
        return shot.position >= c->length() || shot.position < 0;
    });
}

float AudioSource::distanceGain(const Vector3& listenerPosition) const {
    if (spatialBlend_ <= 0) return 1.0f;
    const float distance = (transform().position() - listenerPosition).magnitude();
    float gain = 1.0f;
    const float lo = std::max(minDistance_, 1e-6f);
    if (rolloffMode == AudioRolloffMode::Logarithmic) {
        // Full gain up to the minimum distance, then inverse to distance: minimum 1 at distance 4
        // gives 0.25. Beyond the maximum distance the gain stops falling but does not reach zero.
        gain = distance <= lo ? 1.0f : lo / std::min(distance, maxDistance_);
    } else {
        // Linear (and custom curves, which this layer treats as linear).
        const float span = maxDistance_ - minDistance_;
        // Equal distances give a hard cut-off instead of a division by zero. Otherwise minimum 10
        // and maximum 110 at distance 60 give 0.5.
        gain = span <= 0 ? (distance <= minDistance_ ? 1.0f : 0.0f)
                         : 1.0f - std::clamp((distance - minDistance_) / span, 0.0f, 1.0f);
    }
    // A blend of 0.5 with a distance gain of 0.25 gives 0.5 + 0.125 = 0.625.
    return (1.0f - spatialBlend_) + spatialBlend_ * gain;
}

float AudioSource::effectiveVolume() const {
    if (mute) return 0.0f;
    float gain = volume_;
    if (AudioMixerGroup* group = outputAudioMixerGroup.get()) gain *= group->gain();
    if (!ignoreListenerVolume) gain *= AudioListener::volume();
    // Without an active listener no distance attenuation applies.
    if (AudioListener* listener = AudioListener::active()) {
        gain *= distanceGain(listener->transform().position());
    }
    return gain;
}

AudioSource* AudioSource::playClipAtPoint(AudioClip* clip, const Vector3& position, float volume) {
    if (!clip) {
        Debug::logWarning("AudioSource::playClipAtPoint: no clip given");
        return nullptr;
    }
    SceneObject& object = SceneObject::create("One shot audio");
    object.transform().setPosition(position);
    AudioSource& source = object.addComponent<AudioSource>();
    source.playOnAwake = false;
    source.setClip(clip);
    source.setSpatialBlend(1.0f);
    source.setVolume(volume);
    // AudioSystem::advance destroys the scene object of a source with this flag once it is idle.
    // The clip must be set before `play`, which does nothing without one.
    source.destroyWhenDone_ = true;
    source.play();
    return &source;
}

void AudioSource::onEnable() {
    if (playOnAwake && clip_) play();
}

void AudioSource::onDisable() {
    // The source stays in the system's list until the next advance finds it idle and removes it.
    stop();
}

void AudioSource::onDestroy() {
    stop();
    // Removal cannot wait for the idle sweep, because the list would then point at a destroyed
    // source.
    if (AudioSystem* system = audioSystem()) system->removeSource(*this);
}

}  // namespace engine
