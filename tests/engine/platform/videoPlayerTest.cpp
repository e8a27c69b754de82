// The video player keeps time against the clock: preparation, loop points, looping, frame drops.
#include <gtest/gtest.h>

#include "engine/platform/videoClip.h"
#include "engine/platform/videoPlayer.h"
#include "tests/support/sceneFixture.h"

using namespace engine;

namespace {

// Collects player events as text, so tests can check that preparation, start and loop point come
// in the right order.
class VideoPlayerTest : public testing_support::SceneFixture {
  protected:
    // The frame count is length times rate: the defaults of 1 s at 10 give 10 frames, numbered 0
    // to 9.
    VideoPlayer& player(double length = 1.0, double rate = 10) {
        VideoPlayer& p = objectWith<VideoPlayer>("Screen");
        p.playOnAwake = false;
        p.clip = VideoClip::create("intro", length, rate);
        p.prepareCompleted.addListener([this](VideoPlayer*) { events.push_back("prepared"); });
        p.started.addListener([this](VideoPlayer*) { events.push_back("started"); });
        // The time is read during the callback, which reveals whether the player stands at the end
        // or has already wrapped.
        p.loopPointReached.addListener([this](VideoPlayer* v) {
            events.push_back("loop point at " + std::to_string(v->time()));
        });
        return p;
    }
    std::vector<std::string> events;
};

// The first step only prepares and starts, leaving the time at 0. Three more steps reach 0.75 s,
// which is frame 7 (7.5 rounded down).
TEST_F(VideoPlayerTest, PlayPreparesThenReachesTheLoopPointAfterItsLength) {
    VideoPlayer& p = player();
    EXPECT_EQ(p.frameCount(), 10);
    p.play();
    EXPECT_TRUE(p.isPlaying());
    EXPECT_FALSE(p.isPrepared());
    step(1, 0.25f);
    EXPECT_TRUE(p.isPrepared());
    EXPECT_EQ(p.time(), 0.0);
    EXPECT_EQ(events, (std::vector<std::string>{"prepared", "started"}));
    step(3, 0.25f);
    EXPECT_DOUBLE_EQ(p.time(), 0.75);
    EXPECT_EQ(p.frame(), 7);
    step(1, 0.25f);
    EXPECT_FALSE(p.isPlaying());
    EXPECT_EQ(events.back(), "loop point at 1.000000");
    // At 1.0 s the formula would give frame 10, but the last valid frame is 9.
    EXPECT_EQ(p.frame(), 9);
    p.stop();
    EXPECT_EQ(p.time(), 0.0);
    EXPECT_FALSE(p.isPrepared());
}

TEST_F(VideoPlayerTest, LoopingWrapsAndSpeedScalesTime) {
    VideoPlayer& p = player();
    p.isLooping = true;
    p.playbackSpeed = 2.0f;
    p.play();
    step(1, 0.25f);  // prepared
    // Three steps of 0.25 s at double speed make 1.5 s; wrapping at 1 s leaves 0.5.
    step(3, 0.25f);  // 1.5 s of a 1 s clip
    EXPECT_TRUE(p.isPlaying());
    EXPECT_DOUBLE_EQ(p.time(), 0.5);
    EXPECT_EQ(events.back(), "loop point at 0.000000");  // reached at 1.0 s, wrapped to 0
}

// With skipOnDrop off, a step moves at most one video frame, 0.1 s here, so two steps of 0.5 s
// reach just 0.2.
TEST_F(VideoPlayerTest, PauseHoldsAndFramesAreNotSkippedWithoutSkipOnDrop) {
    VideoPlayer& p = player(2.0, 10);
    p.skipOnDrop = false;
    p.play();
    step(1, 0.25f);
    step(2, 0.5f);  // slow frames: one video frame each
    EXPECT_DOUBLE_EQ(p.time(), 0.2);
    p.pause();
    step(3, 0.5f);
    EXPECT_DOUBLE_EQ(p.time(), 0.2);
    // Seeking works while paused: frame 15 at 10 per second is 1.5 s.
    p.setFrame(15);
    EXPECT_DOUBLE_EQ(p.time(), 1.5);
    p.play();
    // This step is shorter than a video frame, so it counts in full.
    step(1, 0.05f);
    EXPECT_NEAR(p.time(), 1.55, 1e-9);
}

TEST_F(VideoPlayerTest, PrepareAloneAndPlayOnAwake) {
    VideoPlayer& p = player();
    // Preparation takes three steps here, and finishing it does not start playback.
    p.prepareFrames = 3;
    p.prepare();
    step(2);
    EXPECT_FALSE(p.isPrepared());
    step(1);
    EXPECT_TRUE(p.isPrepared());
    EXPECT_FALSE(p.isPlaying());

    SceneObject& o = object("Tv");
    // The object is inactive while the component is added, so the clip is in place before
    // activation triggers play on awake.
    o.setActive(false);
    VideoPlayer& onAwake = o.addComponent<VideoPlayer>();
    onAwake.clip = VideoClip::create("loop", 5.0);
    o.setActive(true);
    EXPECT_TRUE(onAwake.isPlaying());
    o.setActive(false);  // deactivating stops
    EXPECT_FALSE(onAwake.isPlaying());
    EXPECT_TRUE(log.entries().empty());
}

// Both errors arrive during the call itself, without a step, and each one also writes a log
// message.
TEST_F(VideoPlayerTest, ABadSourceReportsAnError) {
    VideoPlayer& p = player();
    std::string error;
    p.errorReceived.addListener([&](VideoPlayer*, std::string message) { error = message; });
    p.source = VideoSource::Url;
    p.url = "file:///no/such/video.mp4";
    p.play();
    EXPECT_FALSE(p.isPlaying());
    EXPECT_EQ(error, "cannot open 'file:///no/such/video.mp4'");
    p.url = "https://example.org/trailer.mp4";
    p.prepare();
    EXPECT_EQ(error, "only local files can be played: 'https://example.org/trailer.mp4'");
    EXPECT_EQ(log.messages().size(), 2u);
    // A clip needs a length above zero; otherwise create() returns null.
    EXPECT_EQ(VideoClip::create("bad", 0), nullptr);
}

}  // namespace
