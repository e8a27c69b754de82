// Sound behaviours: the impact threshold, trigger sounds that never overlap, and the random
// sound bank's gate and category lookup.
#include <gtest/gtest.h>

#include "engine/audio/audioClip.h"
#include "engine/audio/audioSource.h"
#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/math/random.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/collision.h"
#include "src/core/audio/AudioElementHolder.h"
#include "src/core/behaviours/sound/playSoundOnCollision.h"
#include "src/core/behaviours/sound/playSoundOnTriggerEnter.h"
#include "src/core/behaviours/sound/simpleAudioPlay.h"
#include "src/core/behaviours/sound/simpleSoundSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

class SoundTest : public testing_support::SceneFixture {
  protected:
    // The tests tell clips apart by name alone, since the other numbers are the same each time.
    AudioClip* clip(const char* name) { return AudioClip::create(name, 44100, 1, 44100); }
};

TEST_F(SoundTest, ImpactAtTheThresholdIsSilent) {
    SceneObject& crate = object("Crate");
    AudioSource& source = crate.addComponent<AudioSource>();
    source.setClip(clip("thud"));
    crate.addComponent<Trelvik::Audio::AudioElementHolder>();
    playSoundOnCollision& p = crate.addComponent<playSoundOnCollision>();
    p.useMinSpeedForSound = true;
    p.minSpeedForSound = 2;
    // The step lets start work run before the handler is called by hand. PlayOnStart below relies
    // on the same effect.
    step();
    engine::Collision hit;
    // The speed equals the limit of 2 and stays silent, so the comparison is strict. The velocity
    // points down, yet 2.5 passes below, so the length counts and not the signed value.
    hit.relativeVelocity = {0, -2, 0};
    p.onCollisionEnter(hit);
    EXPECT_FALSE(source.isPlaying());
    hit.relativeVelocity = {0, -2.5f, 0};
    p.onCollisionEnter(hit);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(SoundTest, TriggerSoundPlaysOnceUntilItHasEnded) {
    SceneObject& zone = object("Zone");
    AudioSource& source = zone.addComponent<AudioSource>();
    playSoundOnTriggerEnter& p = zone.addComponent<playSoundOnTriggerEnter>();
    p.soundToPlay = clip("chime");
    p.mainAudioSource = &source;
    // Only the player object is given this tag, so the rock's entry must leave both the flag and
    // the source untouched.
    p.tagListToCheck = {"Player"};
    SceneObject& player = object("Player");
    player.setTag("Player");
    Collider& playerCollider = player.addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
    SceneObject& rock = object("Rock");
    Collider& rockCollider = rock.addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
    step();

    p.onTriggerEnter(rockCollider);
    EXPECT_FALSE(p.playingSound);
    p.onTriggerEnter(playerCollider);
    EXPECT_TRUE(p.playingSound);
    EXPECT_TRUE(source.isPlaying());
    // Stopping by hand makes the next check telling: a replay would set the source playing again.
    // The flag is still set here because no frame has run since the stop.
    source.stop();  // a second entry during the play would overlap; it is ignored
    p.onTriggerEnter(playerCollider);
    EXPECT_FALSE(source.isPlaying());
    // A frame is needed for the behaviour to see that the source has ended and to clear its flag.
    // Until then each entry is ignored.
    step();
    EXPECT_FALSE(p.playingSound);
    p.onTriggerEnter(playerCollider);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(SoundTest, RandomBankGateAppliesOnlyToTheRandomCategory) {
    // A fixed seed makes the twenty picks at the end the same on every run.
    engine::Random::initState(11);
    SceneObject& speaker = object("Speaker");
    AudioSource& source = speaker.addComponent<AudioSource>();
    simpleSoundSystem& s = speaker.addComponent<simpleSoundSystem>();
    s.mainAudioSource = &source;
    s.soundCategoryInfoList.resize(2);
    s.soundCategoryInfoList[0].categoryName = "empty";
    s.soundCategoryInfoList[1].categoryName = "steps";
    s.soundCategoryInfoList[1].soundInfoList.resize(2);
    s.soundCategoryInfoList[1].soundInfoList[0].soundClip = clip("step 1");
    s.soundCategoryInfoList[1].soundInfoList[1].soundClip = clip("step 2");
    step();

    // The switch blocks only the fully random pick. It is still off when "steps" is asked for by
    // name further down, and that call plays.
    s.soundsEnabled = false;
    s.playRandomSound();
    EXPECT_FALSE(source.isPlaying());
    // An unknown name and a category without sounds both have to return quietly. They run before
    // "steps" so that the source is still silent when checked.
    s.playRandomSoundFromCategoryByName("missing");
    s.playRandomSoundFromCategoryByName("empty");
    EXPECT_FALSE(source.isPlaying());
    s.playRandomSoundFromCategoryByName("steps");
    EXPECT_TRUE(source.isPlaying());

    // Enabled, random picks land in either category; the empty one stays silent.
    source.stop();
    s.soundsEnabled = true;
    // Counting needs the stop after each pick, or one playing clip would be counted again. A total
    // strictly between 0 and 20 shows that both the empty and the filled category were picked.
    int played = 0;
    for (int i = 0; i < 20; ++i) {
        s.playRandomSound();
        if (source.isPlaying()) ++played;
        source.stop();
    }
    EXPECT_GT(played, 0);
    EXPECT_LT(played, 20);
}

TEST_F(SoundTest, PlayOnStart) {
    SceneObject& radio = object("Radio");
    AudioSource& source = radio.addComponent<AudioSource>();
    source.setClip(clip("song"));
    // The source is assigned before the first step, because that step is when the sound starts.
    radio.addComponent<simpleAudioPlay>().mainAudioSource = &source;
    step();
    EXPECT_TRUE(source.isPlaying());
}

}  // namespace
