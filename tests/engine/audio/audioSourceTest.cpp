// Sources advance with the clock: positions, ends, loops, delays, pauses, one-shots, the
// listener's pause and the rule that disabled sources ignore play.
#include <gtest/gtest.h>

#include "engine/audio/audioClip.h"
#include "engine/audio/audioListener.h"
#include "engine/audio/audioSource.h"
#include "engine/audio/audioSystem.h"
#include "engine/audio/headlessAudioBackend.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "tests/support/sceneFixture.h"

using namespace engine;

namespace {

// The tests put sources on scene objects, advance the clock in fixed frames with step() and
// compare position and playing state with values worked out by hand. clip() and source() supply
// the usual setup, a short clip on a new object that is already playing unless the test asks
// otherwise. Most checks therefore depend on how much time has been stepped since play was called.
// Listener pause and listener volume are set through static calls, so they reach beyond a single
// source.
class AudioSourceTest : public testing_support::SceneFixture {
  protected:
    // A one-second mono clip at 1000 Hz: time and samples are easy to read.
    AudioClip* clip(const std::string& name = "beep", int samples = 1000) {
        return AudioClip::create(name, samples, 1, 1000);
    }
    // Pass false for playNow when the source must be disabled, delayed or scheduled before
    // anything has started.
    AudioSource& source(AudioClip* c, bool playNow = true) {
        AudioSource& s = objectWith<AudioSource>("Speaker");
        s.setClip(c);
        if (playNow) s.play();
        return s;
    }
};

TEST_F(AudioSourceTest, TimeFollowsTheClockTimesPitchAndStopsAtTheEnd) {
    struct Case {
        float pitch;
        // The clip's 1 s divided by 0.25 s times the pitch: pitch 2 covers 0.5 s of clip per frame
        // and ends after 2 frames.
        int framesToEnd;  // 0.25 s frames
    };
    for (Case c : {Case{1.0f, 4}, Case{2.0f, 2}, Case{0.5f, 8}}) {
        AudioSource& s = source(clip());
        s.setPitch(c.pitch);
        step(1, 0.25f);
        EXPECT_FLOAT_EQ(s.time(), 0.25f * c.pitch) << "pitch " << c.pitch;
        EXPECT_EQ(s.timeSamples(), static_cast<int>(250 * c.pitch));
        // One frame has already run, so this stops one frame short of the end; for pitch 2 it asks
        // for no further frames.
        step(c.framesToEnd - 2, 0.25f);
        EXPECT_TRUE(s.isPlaying()) << "pitch " << c.pitch;
        // This frame lands exactly on the clip's length, which already counts as the end, and the
        // position goes back to 0.
        step(1, 0.25f);
        EXPECT_FALSE(s.isPlaying()) << "pitch " << c.pitch;
        EXPECT_EQ(s.time(), 0.0f);
    }
}

TEST_F(AudioSourceTest, ALoopingSourceWrapsAndKeepsPlaying) {
    AudioSource& s = source(clip());
    // Set after play() has been called, the flag still takes effect, because it matters only when
    // the end is reached.
    s.loop = true;
    step(5, 0.25f);  // 1.25 s into a 1 s clip
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.25f, 1e-6);
}

TEST_F(AudioSourceTest, AdvancesInRealTimeUnlessScaledTimeIsChosen) {
    AudioSource& s = source(clip());
    Time::setTimeScale(0.0f);
    step(1, 0.25f);
    EXPECT_FLOAT_EQ(s.time(), 0.25f);  // a paused game does not freeze sound by itself
    engine.system<AudioSystem>().setTimeSource(AudioSystem::TimeSource::Scaled);
    step(1, 0.25f);
    EXPECT_FLOAT_EQ(s.time(), 0.25f);
    Time::setTimeScale(0.5f);
    step(1, 0.25f);
    // Half speed adds 0.125 s to the 0.25 s already played.
    EXPECT_FLOAT_EQ(s.time(), 0.375f);
}

TEST_F(AudioSourceTest, PlayDelayedWaitsThenPlays) {
    AudioSource& s = source(clip(), false);
    s.playDelayed(0.5f);
    EXPECT_TRUE(s.isPlaying());  // a pending start counts as playing
    step(1, 0.25f);
    EXPECT_EQ(s.time(), 0.0f);
    step(1, 0.5f);  // 0.25 s of delay left, then 0.25 s of sound
    EXPECT_FLOAT_EQ(s.time(), 0.25f);
    // The remaining 0.75 s of the clip takes exactly three frames.
    step(3, 0.25f);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, PlayScheduledStartsAtTheAudioClock) {
    AudioSource& s = source(clip(), false);
    // The audio clock runs even though no source is playing yet.
    step(2, 0.25f);
    const double now = engine.system<AudioSystem>().dspTime();
    EXPECT_DOUBLE_EQ(now, 0.5);
    s.playScheduled(now + 0.25);
    // The start falls due at 0.75 s, inside a frame that runs from 0.5 s to 1.0 s. Only the part
    // after it is played, so the position is 0.25 s and not 0.5 s.
    step(1, 0.5f);
    EXPECT_FLOAT_EQ(s.time(), 0.25f);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndUnPauseResumes) {
    AudioSource& s = source(clip());
    step(1, 0.25f);
    s.pause();
    EXPECT_FALSE(s.isPlaying());
    // The pause lasts 2.5 s, longer than the clip, so a source that ran on unseen would have
    // ended.
    step(10, 0.25f);
    EXPECT_FLOAT_EQ(s.time(), 0.25f);
    s.unPause();
    EXPECT_TRUE(s.isPlaying());
    step(1, 0.25f);
    EXPECT_FLOAT_EQ(s.time(), 0.5f);
    s.play();  // play restarts from the beginning
    EXPECT_EQ(s.time(), 0.0f);
}

TEST_F(AudioSourceTest, DisabledOrInactiveSourcesIgnorePlayButObeyStop) {
    AudioSource& s = source(clip(), false);
    s.setEnabled(false);
    s.play();
    s.playOneShot(clip("shot"));
    s.playDelayed(0.1f);
    // A pending start or a lone one-shot would count as playing, so this one check covers all
    // three refused calls.
    EXPECT_FALSE(s.isPlaying());

    AudioSource& t = source(clip(), false);
    t.sceneObject().setActive(false);
    t.play();
    EXPECT_FALSE(t.isPlaying());
    EXPECT_TRUE(log.entries().empty());

    AudioSource& u = source(clip());
    u.setEnabled(false);  // disabling stops
    EXPECT_FALSE(u.isPlaying());
    u.setEnabled(true);
    u.play();
    u.sceneObject().setActive(false);  // so does deactivating
    EXPECT_FALSE(u.isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenEnabled) {
    AudioClip* c = clip();
    SceneObject& o = object("Ambience");
    // The object is inactive while it is put together. Otherwise the source would be enabled
    // before it had a clip to play.
    o.setActive(false);
    AudioSource& s = o.addComponent<AudioSource>();
    s.setClip(c);
    o.setActive(true);
    EXPECT_TRUE(s.isPlaying());
    s.setEnabled(false);
    // The flag is cleared while the source is disabled, and the next enabling then leaves it
    // silent.
    s.playOnAwake = false;
    s.setEnabled(true);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsSoundOverThePlayingClipAndEndAfterTheirLength) {
    AudioSource& s = source(clip("music", 4000));  // 4 s
    s.playOneShot(clip("shot", 500), 0.5f);        // 0.5 s
    s.playOneShot(clip("bang", 750));
    EXPECT_EQ(s.oneShotCount(), 2);
    // After 0.5 s the shorter one-shot has just ended, while the 0.75 s one has a frame left.
    step(2, 0.25f);
    EXPECT_EQ(s.oneShotCount(), 1);
    step(1, 0.25f);
    EXPECT_EQ(s.oneShotCount(), 0);
    EXPECT_TRUE(s.isPlaying());  // the clip itself goes on

    AudioSource& quiet = source(clip(), false);
    quiet.playOneShot(clip("shot", 500));
    EXPECT_TRUE(quiet.isPlaying());  // a one-shot alone counts as playing
    EXPECT_TRUE(engine.system<AudioSystem>().anythingPlaying());
    step(2, 0.25f);
    EXPECT_FALSE(quiet.isPlaying());
    quiet.playOneShot(clip("shot", 500));
    quiet.stop();  // stop silences one-shots too
    EXPECT_FALSE(quiet.isPlaying());
}

TEST_F(AudioSourceTest, ListenerPauseHoldsSourcesExceptThoseThatIgnoreIt) {
    objectWith<AudioListener>("Camera");
    AudioSource& game = source(clip());
    AudioSource& menu = source(clip());
    menu.ignoreListenerPause = true;
    AudioListener::setPause(true);
    step(1, 0.25f);
    EXPECT_FALSE(game.isPlaying());
    EXPECT_EQ(game.time(), 0.0f);
    EXPECT_TRUE(menu.isPlaying());
    EXPECT_FLOAT_EQ(menu.time(), 0.25f);
    AudioListener::setPause(false);
    step(1, 0.25f);
    // The source goes on without another play(), and the frame spent paused is not made up.
    EXPECT_FLOAT_EQ(game.time(), 0.25f);
}

TEST_F(AudioSourceTest, EffectiveVolumeCombinesMuteListenerVolumeAndDistance) {
    SceneObject& ears = object("Camera");
    ears.addComponent<AudioListener>();
    AudioSource& s = source(clip());
    s.setVolume(0.8f);
    AudioListener::setVolume(0.5f);
    // Volume times listener volume: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(s.effectiveVolume(), 0.4f);
    s.ignoreListenerVolume = true;
    EXPECT_FLOAT_EQ(s.effectiveVolume(), 0.8f);
    s.setSpatialBlend(1.0f);
    s.setMinDistance(2.0f);
    // The listener stays at the origin, so the distance is 8 and the logarithmic factor is 2 / 8 =
    // 0.25.
    s.transform().setPosition({8, 0, 0});
    EXPECT_FLOAT_EQ(s.effectiveVolume(), 0.8f * 0.25f);  // logarithmic: min / distance
    s.rolloffMode = AudioRolloffMode::Linear;
    s.setMaxDistance(14.0f);
    // Linear rolloff falls from full at the minimum distance to nothing at the maximum: (14 - 8) /
    // (14 - 2) = 0.5.
    EXPECT_FLOAT_EQ(s.effectiveVolume(), 0.8f * 0.5f);
    s.mute = true;
    EXPECT_EQ(s.effectiveVolume(), 0.0f);
    s.setVolume(std::nanf(""));  // ignored
    EXPECT_FLOAT_EQ(s.volume(), 0.8f);
}

TEST_F(AudioSourceTest, TwoListenersWarnOnce) {
    objectWith<AudioListener>("Camera A");
    objectWith<AudioListener>("Camera B");
    step(3);
    // Three frames ran with both listeners enabled, yet the whole log must hold this single
    // message.
    EXPECT_EQ(log.messages(),
              std::vector<std::string>{"AudioSystem: 2 audio listeners are enabled; exactly one is "
                                       "expected (sources are heard by the first)"});
}

TEST_F(AudioSourceTest, PlayClipAtPointDestroysItsObjectAfterTheClip) {
    AudioSource* s = AudioSource::playClipAtPoint(clip("blast", 500), {1, 2, 3}, 0.7f);
    ASSERT_NE(s, nullptr);
    // The Ref reads null once the object is gone. The raw pointer s must not be used after that,
    // as its component goes with the object.
    Ref<SceneObject> holder(&s->sceneObject());
    EXPECT_EQ(holder->name(), "One shot audio");
    EXPECT_EQ(holder->transform().position(), Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(s->volume(), 0.7f);
    EXPECT_EQ(s->spatialBlend(), 1.0f);
    step(1, 0.25f);
    EXPECT_TRUE(holder);
    // This frame completes the clip's 0.5 s, and the holder is destroyed by the time step()
    // returns.
    step(1, 0.25f);
    EXPECT_FALSE(holder);

    EXPECT_EQ(AudioSource::playClipAtPoint(nullptr, {}), nullptr);
    EXPECT_TRUE(log.contains("AudioSource::playClipAtPoint: no clip given"));
}

TEST_F(AudioSourceTest, TheBackendSeesTheVoicesOfEachFrame) {
    AudioSource& s = source(clip());
    s.playOneShot(clip("shot", 500), 0.5f);
    // The voices read below are those handed to the backend during this frame.
    step(1, 0.25f);
    // The cast is unchecked and relies on the fixture's engine running with the headless backend.
    auto& backend = static_cast<HeadlessAudioBackend&>(engine.system<AudioSystem>().backend());
    ASSERT_EQ(backend.lastVoices().size(), 2u);
    // The source's own clip comes first and its one-shot second; the one-shot's gain is its volume
    // scale of 0.5 on a source at full volume.
    EXPECT_EQ(backend.lastVoices()[0].clip, s.clip());
    EXPECT_DOUBLE_EQ(backend.lastVoices()[0].position, 0.25);
    EXPECT_FLOAT_EQ(backend.lastVoices()[1].gain, 0.5f);
}

TEST_F(AudioSourceTest, CopiesKeepSettingsAndStartSilent) {
    AudioSource& s = source(clip());
    s.setVolume(0.3f);
    s.loop = true;
    s.playOnAwake = false;
    // The original is playing at this point, so the copy has to drop the playing state while it
    // takes over clip, volume and loop.
    AudioSource copy(s);
    EXPECT_FLOAT_EQ(copy.volume(), 0.3f);
    EXPECT_TRUE(copy.loop);
    EXPECT_EQ(copy.clip(), s.clip());
    EXPECT_FALSE(copy.isPlaying());
}

TEST_F(AudioSourceTest, SeekingAndChangingTheClip) {
    AudioSource& s = source(clip());
    s.setTime(0.6f);
    EXPECT_EQ(s.timeSamples(), 600);
    s.setTimeSamples(5000);  // clamped to the last sample
    // With 1000 samples the last index is 999, so seeking too far doesn't put the position at the
    // end.
    EXPECT_EQ(s.timeSamples(), 999);
    s.setClip(clip("other"));
    // Giving a playing source another clip stops it; it needs a new play() to sound.
    EXPECT_FALSE(s.isPlaying());
}

}  // namespace
