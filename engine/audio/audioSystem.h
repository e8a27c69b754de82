// The audio service of one engine. It advances every source's playing state in its `render`
// hook (frame step 8, after the late updates), by the frame's clock time × each source's pitch,
// so that game code reads positions and `isPlaying` that follow the clock exactly, and so that
// "One shot audio" objects that finished this frame are destroyed at this frame's end.
//
// Clock: sources advance by the frame's real (unscaled) time by default. The game matches pitch
// to the time scale itself where it wants slowed sound (bullet time), and pauses the listener
// while paused; advancing by scaled time as well would slow such sounds twice. `setTimeSource`
// switches to scaled time. Mixer transitions follow their mixer's update mode.
//
// It also holds the listener's global volume and pause, and completes asynchronous clip
// requests at the start of the frame after they were made.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/engineSystem.h"
#include "engine/core/ref.h"

namespace engine {

class AudioSource;
class AudioListener;
class AudioMixer;
class AudioBackend;
class AudioClipRequest;

class AudioSystem : public EngineSystem {
  public:
    enum class TimeSource { Unscaled, Scaled };

    AudioSystem();
    ~AudioSystem() override;

    TimeSource timeSource() const { return timeSource_; }
    void setTimeSource(TimeSource source) { timeSource_ = source; }
    // Seconds of audio clock advanced since the engine started (the time base of playScheduled).
    double dspTime() const { return dspTime_; }

    float listenerVolume() const { return listenerVolume_; }
    void setListenerVolume(float volume);
    bool listenerPaused() const { return listenerPaused_; }
    void setListenerPaused(bool paused) { listenerPaused_ = paused; }
    AudioListener* activeListener() const;
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    // The headless backend unless replaced.
    AudioBackend& backend() { return *backend_; }
    void setBackend(std::unique_ptr<AudioBackend> backend);

    // Sources with something to advance (playing, delayed, paused or with one-shots).
    int activeSourceCount() const { return static_cast<int>(sources_.size()); }
    // True when any source is audible or waiting to be: the "is anything playing" question.
    bool anythingPlaying() const;

    void beginFrame() override;
    void render() override;
    int order() const override { return 100; }

    // Bookkeeping for sources, listeners, mixers and requests.
    void addSource(AudioSource& source);
    void removeSource(AudioSource& source);
    void addListener(AudioListener& listener);
    void removeListener(AudioListener& listener);
    void addMixer(AudioMixer& mixer);
    void queueRequest(std::shared_ptr<AudioClipRequest> request);

    // Advances every source and mixer by the given seconds (what render does with the frame's
    // time); exposed for tools that drive audio without a frame.
    void advance(double sourceSeconds, double scaledSeconds, double unscaledSeconds);

  private:
    TimeSource timeSource_ = TimeSource::Unscaled;
    double dspTime_ = 0;
    float listenerVolume_ = 1.0f;
    bool listenerPaused_ = false;
    int warnedListenerCount_ = 1;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioSource*> sources_;  // removed in onDisable/onDestroy, never dangling
    std::vector<AudioListener*> listeners_;
    std::vector<Ref<AudioMixer>> mixers_;
    std::vector<std::shared_ptr<AudioClipRequest>> requests_;
};

}  // namespace engine
