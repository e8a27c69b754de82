/*
 * Runs a playback clock as a small state machine: unprepared, preparing, prepared, with playing or
 * paused on top. Enabling, preparing or playing registers the player with the video system, which
 * then calls advance once per frame; that call counts preparation down, moves time_ and raises the
 * callbacks. The frame number is not stored but worked out from time_ and the clip's rate, so
 * time_ is the one position to keep right. The system holds plain pointers, so a registered player
 * must be removed before it goes away.
 */
#include "engine/platform/videoPlayer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/platform/videoClip.h"
#include "engine/platform/videoSystem.h"

namespace engine {

namespace {

VideoSystem* videoSystem() {
    Engine* engine = Engine::current();
    return engine ? &engine->system<VideoSystem>() : nullptr;
}

}  // namespace

// Copies settings and callbacks but not play state or registration: a copy starts unprepared at
// time 0 and unlisted, even when taken from a player in mid-clip.
VideoPlayer::VideoPlayer(const VideoPlayer& other)
    : Behaviour(other),
      source(other.source),
      clip(other.clip),
      url(other.url),
      playOnAwake(other.playOnAwake),
      isLooping(other.isLooping),
      skipOnDrop(other.skipOnDrop),
      waitForFirstFrame(other.waitForFirstFrame),
      playbackSpeed(other.playbackSpeed),
      timeUpdateMode(other.timeUpdateMode),
      prepareFrames(other.prepareFrames),
      targetAudioSource(other.targetAudioSource),
      prepareCompleted(other.prepareCompleted),
      started(other.started),
      loopPointReached(other.loopPointReached),
      errorReceived(other.errorReceived) {}

VideoPlayer::~VideoPlayer() {
    if (registered_)
        if (VideoSystem* s = videoSystem()) s->remove(*this);
}

double VideoPlayer::length() const {
    if (source == VideoSource::VideoClip && clip) return clip->length();
    return 0;
}

double VideoPlayer::frameRate() const {
    if (source == VideoSource::VideoClip && clip) return clip->frameRate();
    return 0;
}

long VideoPlayer::frameCount() const {
    if (source == VideoSource::VideoClip && clip) return clip->frameCount();
    return 0;
}

long VideoPlayer::frame() const {
    const long count = frameCount();
    if (count <= 0) return 0;
    // The small tolerance stops a time set from frame n from rounding down to n - 1. At the very
    // end, 10 s at 30 fps gives 300, which the clamp brings to the last frame, 299.
    const long f = static_cast<long>(std::floor(time_ * frameRate() + 1e-9));
    return std::clamp(f, 0L, count - 1);
}

void VideoPlayer::setTime(double seconds) {
    if (!std::isfinite(seconds)) return;
    time_ = std::clamp(seconds, 0.0, length());
}

// Frame 45 at 30 fps becomes 1.5 s; without a known rate the position stays as it is.
void VideoPlayer::setFrame(long f) {
    const double rate = frameRate();
    if (rate > 0) setTime(static_cast<double>(std::max(0L, f)) / rate);
}

bool VideoPlayer::checkSource() {
    std::string problem;
    if (source == VideoSource::VideoClip) {
        if (!clip) problem = "no video clip is set";
    } else {
        std::string path = url;
        if (path.rfind("file://", 0) == 0) {
            path = path.substr(7);
        } else if (path.find("://") != std::string::npos) {
            problem = "only local files can be played: '" + url + "'";
        }
        std::error_code ec;
        if (problem.empty() && (path.empty() || !std::filesystem::exists(path, ec)))
            problem = "cannot open '" + url + "'";
    }
    if (problem.empty()) return true;
    Debug::logWarning("VideoPlayer: " + problem, this);
    // Both flags drop before the callback, so a handler sees an idle player, and play detects the
    // failure from preparing_.
    preparing_ = false;
    playing_ = false;
    errorReceived.invoke(this, problem);
    return false;
}

void VideoPlayer::prepare() {
    if (prepared_ || preparing_) return;
    if (!checkSource()) return;
    preparing_ = true;
    prepareCountdown_ = std::max(1, prepareFrames);
    if (VideoSystem* s = videoSystem()) {
        s->add(*this);
        registered_ = true;
    }
}

void VideoPlayer::play() {
    if (!isActiveAndEnabled()) return;
    if (playing_) return;
    paused_ = false;
    if (!prepared_) {
        prepare();
        if (!preparing_) return;  // the source failed
    }
    playing_ = true;
    if (VideoSystem* s = videoSystem()) {
        s->add(*this);
        registered_ = true;
    }
}

void VideoPlayer::pause() {
    if (!playing_) return;
    playing_ = false;
    paused_ = true;
}

// The player stays listed; with preparing_ and playing_ both false, advance does nothing until the
// next play or prepare.
void VideoPlayer::stop() {
    playing_ = false;
    paused_ = false;
    preparing_ = false;
    prepared_ = false;
    startedReported_ = false;
    time_ = 0;
}

void VideoPlayer::advance(double realSeconds, double gameSeconds, double unscaledSeconds) {
    if (preparing_) {
        // With prepareFrames 3, two advances return here and the third completes.
        if (--prepareCountdown_ > 0) return;
        preparing_ = false;
        // Set before the callback, so a handler that calls play does not prepare again, and
        // started follows in this same advance.
        prepared_ = true;
        prepareCompleted.invoke(this);
        // Preparation finishing is the first frame shown; time starts moving next frame.
        if (playing_ && !startedReported_) {
            startedReported_ = true;
            started.invoke(this);
        }
        return;
    }
    if (!playing_ || !prepared_) return;
    if (!startedReported_) {
        startedReported_ = true;
        started.invoke(this);
    }

    double dt = timeUpdateMode == VideoTimeUpdateMode::GameTime           ? gameSeconds
                : timeUpdateMode == VideoTimeUpdateMode::UnscaledGameTime ? unscaledSeconds
                                                                          : realSeconds;
    // A negative or non-finite speed counts as 0: time holds still and cannot run backwards.
    dt *= std::isfinite(playbackSpeed) ? std::max(0.0f, playbackSpeed) : 0.0f;
    const double rate = frameRate();
    // Without frame dropping every video frame is shown: at most one frame per engine frame.
    if (!skipOnDrop && rate > 0) dt = std::min(dt, 1.0 / rate);
    time_ += dt;

    const double end = length();
    if (time_ + 1e-9 >= end) {
        // A zero-length clip takes the other branch even when looping, since fmod by 0 gives NaN.
        // Otherwise the overshoot carries over: 10.02 s in a 10 s clip restarts at 0.02.
        if (isLooping && end > 0) {
            time_ = std::fmod(time_, end);
            loopPointReached.invoke(this);
        } else {
            time_ = end;
            playing_ = false;
            loopPointReached.invoke(this);
        }
    }
}

void VideoPlayer::onEnable() {
    if (VideoSystem* s = videoSystem()) {
        s->add(*this);
        registered_ = true;
    }
    // A player added in code before its clip is set has nothing to play yet: no error then.
    if (playOnAwake && (clip || !url.empty())) play();
}

void VideoPlayer::onDisable() {
    stop();
    if (VideoSystem* s = videoSystem()) s->remove(*this);
    registered_ = false;
}

void VideoPlayer::onDestroy() {
    if (VideoSystem* s = videoSystem()) s->remove(*this);
    registered_ = false;
}

}  // namespace engine
