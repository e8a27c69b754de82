/*
 * Drives audio once per frame. `beginFrame` completes queued clip requests; `render` picks the
 * clock for sources and calls `advance`, which steps the mixers, then the sources, and submits the
 * resulting voices to the backend. Sources add themselves when they start and are dropped when
 * idle, with their `registered_` flag mirroring membership of the list. Listeners are kept in the
 * order they were added, and the first one is the active one.
 */
#include "engine/audio/audioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audioClip.h"
#include "engine/audio/audioClipLoader.h"
#include "engine/audio/audioListener.h"
#include "engine/audio/audioMixer.h"
#include "engine/audio/audioSource.h"
#include "engine/audio/headlessAudioBackend.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"

namespace engine {

// The audio clock counts from the engine's start even when the system is made later.
AudioSystem::AudioSystem() : backend_(std::make_unique<HeadlessAudioBackend>()) {
    if (Engine* engine = Engine::current()) dspTime_ = engine->clock().unscaledTime;
}

// Sources leave the list in onDestroy, and the engine destroys every object before its systems.
AudioSystem::~AudioSystem() = default;

void AudioSystem::setListenerVolume(float volume) {
    if (std::isnan(volume)) return;
    listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

AudioListener* AudioSystem::activeListener() const {
    return listeners_.empty() ? nullptr : listeners_.front();
}

void AudioSystem::setBackend(std::unique_ptr<AudioBackend> backend) {
    // A null argument restores the headless backend, so `backend_` is never null and `advance` can
    // use it unchecked.
    backend_ = backend ? std::move(backend) : std::make_unique<HeadlessAudioBackend>();
}

bool AudioSystem::anythingPlaying() const {
    return std::any_of(sources_.begin(), sources_.end(),
                       [](const AudioSource* s) { return s->isPlaying(); });
}

void AudioSystem::addSource(AudioSource& source) {
    // The flag makes repeated starts harmless: a source is listed once, and so advances once per
    // frame.
    if (source.registered_) return;
    source.registered_ = true;
    sources_.push_back(&source);
}

void AudioSystem::removeSource(AudioSource& source) {
    if (!source.registered_) return;
    source.registered_ = false;
    std::erase(sources_, &source);
}

void AudioSystem::addListener(AudioListener& listener) {
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end())
        listeners_.push_back(&listener);
}

void AudioSystem::removeListener(AudioListener& listener) {
    std::erase(listeners_, &listener);
}

void AudioSystem::addMixer(AudioMixer& mixer) {
    mixers_.emplace_back(&mixer);
}

void AudioSystem::queueRequest(std::shared_ptr<AudioClipRequest> request) {
    requests_.push_back(std::move(request));
}

void AudioSystem::beginFrame() {
    // Requests made during the last frame complete now, on the main thread.
    std::vector<std::shared_ptr<AudioClipRequest>> due;
    // Swapping first means a request queued while these finish goes into the emptied list and
    // waits for the next frame, without disturbing the loop.
    due.swap(requests_);
    for (auto& r : due) r->finish();
}

void AudioSystem::render() {
    const Clock& clock = Engine::current()->clock();
    const double sourceSeconds =
        timeSource_ == TimeSource::Scaled ? clock.deltaTime : clock.unscaledDeltaTime;
    advance(sourceSeconds, clock.deltaTime, clock.unscaledDeltaTime);
}

void AudioSystem::advance(double sourceSeconds, double scaledSeconds, double unscaledSeconds) {
    // Written as a negation so that NaN, which fails every comparison, becomes 0 along with
    // negative times.
    if (!(sourceSeconds >= 0)) sourceSeconds = 0;
    dspTime_ += sourceSeconds;

    // Warns when the count changes, not every frame: two listeners warn once, a third warns again,
    // and falling back to one rearms the warning.
    if (static_cast<int>(listeners_.size()) > 1 &&
        static_cast<int>(listeners_.size()) != warnedListenerCount_) {
        Debug::logWarning("AudioSystem: " + std::to_string(listeners_.size()) +
                          " audio listeners are enabled; exactly one is expected (sources are "
                          "heard by the first)");
    }
    warnedListenerCount_ = std::max<int>(1, static_cast<int>(listeners_.size()));

    // Mixers that no longer exist are dropped before the loop dereferences them. Mixers step ahead
    // of sources so that the gains below are read after this frame's transition step.
    std::erase_if(mixers_, [](const Ref<AudioMixer>& m) { return !m; });
    for (auto& m : mixers_) m->advance(scaledSeconds, unscaledSeconds);

    std::vector<AudioVoice> voices;
    // Advancing never adds or removes sources (no game code runs), so plain iteration is safe;
    // idle sources leave the list afterwards.
    for (AudioSource* s : sources_) {
        s->advance(sourceSeconds);
        // Paused sources give no voices but stay listed, ready to resume.
        if (!s->isPlaying()) continue;
        const float gain = s->effectiveVolume();
        // A delayed source counts as playing, yet has no voice for its clip until the delay has
        // run out.
        if (s->state_ == AudioSource::State::Playing && s->clip())
            voices.push_back({s->clip(), s->position_, s->pitch(), gain, s->panStereo(), s->loop,
                              s->instanceId()});
        for (const auto& shot : s->oneShots_)
            if (shot.clip)
                voices.push_back({shot.clip.get(), shot.position, s->pitch(),
                                  gain * shot.volumeScale, s->panStereo(), false, s->instanceId()});
    }
    std::vector<AudioSource*> finished;
    std::erase_if(sources_, [&](AudioSource* s) {
        // Pausing does not change the state, so a paused source is not idle.
        const bool idle = s->state_ == AudioSource::State::Stopped && s->oneShots_.empty();
        if (idle) {
            // Clearing the flag lets a later `play` list the source again.
            s->registered_ = false;
            if (s->destroyWhenDone_) finished.push_back(s);
        }
        return idle;
    });
    // Destruction waits until the sweep is over, because a source being destroyed calls
    // `removeSource`, which works on the same list.
    for (AudioSource* s : finished) Object::destroy(&s->sceneObject());
    // Submitted even when there are no voices, so the backend also learns of silence and the
    // current clock.
    backend_->submit(voices, dspTime_);
}

}  // namespace engine
