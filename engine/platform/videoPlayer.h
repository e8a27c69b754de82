// Plays a video clip against the clock. Nothing is decoded: time, frame and the callbacks follow
// the clip's length and frame rate exactly, advanced by the video system at frame step 8.
//
// - `prepare` completes after `prepareFrames` advances of the video system (1 by default: at step
//   8 of the frame of the call, or of the next frame when called between frames) and then calls
//   `prepareCompleted`; time starts moving on the advance after that. `play` on an unprepared
//   player prepares first and starts when ready; `isPlaying` is true from the `play` call.
// - Time advances by the frame's real time × playbackSpeed (`timeUpdateMode` can choose game
//   time). With skipOnDrop off, a slow frame still advances at most one video frame.
// - At the clip's end `loopPointReached` is called; a looping player wraps, another stops with
//   time at the end. `stop` rewinds and releases the preparation.
// - A URL source must be a local file ("file://" or a path); its length is unknown without a
//   decoder, so it plays as a zero-length clip. A missing file calls `errorReceived`.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine {

class VideoClip;

enum class VideoSource { VideoClip, Url };
enum class VideoTimeUpdateMode { DSPTime, GameTime, UnscaledGameTime };

class VideoPlayer : public Behaviour {
  public:
    VideoPlayer() = default;
    VideoPlayer(const VideoPlayer& other);
    ~VideoPlayer() override;

    VideoSource source = VideoSource::VideoClip;
    Ref<VideoClip> clip;
    std::string url;
    bool playOnAwake = true;
    bool isLooping = false;
    bool skipOnDrop = true;
    bool waitForFirstFrame = true;
    float playbackSpeed = 1.0f;
    VideoTimeUpdateMode timeUpdateMode = VideoTimeUpdateMode::DSPTime;
    // Frames from `prepare` to `prepareCompleted` (at least 1).
    int prepareFrames = 1;
    // The component that takes the audio of track 0 (an audio source); kept for the game.
    Ref<Component> targetAudioSource;

    Event<VideoPlayer*> prepareCompleted;
    Event<VideoPlayer*> started;
    Event<VideoPlayer*> loopPointReached;
    Event<VideoPlayer*, std::string> errorReceived;

    void prepare();
    void play();
    void pause();
    void stop();

    bool isPrepared() const { return prepared_; }
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }

    double length() const;
    double frameRate() const;
    long frameCount() const;
    double time() const { return time_; }
    void setTime(double seconds);
    // The frame shown now: floor(time × frame rate), at most frameCount - 1.
    long frame() const;
    void setFrame(long frame);

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    friend class VideoSystem;
    void advance(double realSeconds, double gameSeconds, double unscaledSeconds);
    bool checkSource();

    bool preparing_ = false;
    int prepareCountdown_ = 0;
    bool prepared_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool startedReported_ = false;
    double time_ = 0;
    bool registered_ = false;
};

}  // namespace engine
